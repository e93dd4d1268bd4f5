#pragma once

// A small window to look at the Qt host with: a menu bar with popups, a check
// mark, a grayed item, items on the bar itself and a right-aligned popup; both
// scroll bars; rows of coloured text with node pictures and a selection bar.

#include "window/ResponseTable.h"
#include "window/Window.h"

#include <string>
#include <vector>

namespace pathwise::qt::sample {

enum SampleCommand {
    cmOpen = 3,
    cmQuit = 4,
    cmKeepFocus = 11,
    cmCollapse = 12,
    cmExpand = 13,
    cmTopMost = 24,
    cmAbout = 122,
};

struct SampleRow {
    int level = 0;
    std::string title;
};

class SampleWindow : public window::Responds<SampleWindow, window::Window> {
public:
    explicit SampleWindow(window::Application& app);

    static const window::ResponseTable<SampleWindow>& responseTable();
    static window::Menu sampleMenu();

    void paint(window::PaintContext& context, window::Rect invalid) override;
    [[nodiscard]] int selection() const { return selection_; }

private:
    void cmKeepFocusToggled();
    void cmTopMostToggled();
    void cmQuitChosen();
    void cmAboutChosen();
    void cmUp();
    void cmDown();
    window::MessageResult wmVScroll(const window::Message& m);
    window::MessageResult wmHScroll(const window::Message& m);
    window::MessageResult wmKeyDown(const window::Message& m);
    window::MessageResult wmLButtonDown(const window::Message& m);

    void toggleCheck(int command);
    void select(int row);
    void scroll(window::ScrollAxis axis, const window::Message& m);
    void paintRow(window::PaintContext& context, int row, int y);

    std::vector<SampleRow> rows_;
    int selection_ = 1;
    int rowHeight_ = 18;
};

} // namespace pathwise::qt::sample
