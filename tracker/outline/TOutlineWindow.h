#pragma once

// The tracker's main window: every shown topic of the topic table, one per
// row, indented by level, with a node picture and a selection bar. Its menu
// bar and the application's accelerator table carry every command.

#include "outline/StartModes.h"
#include "project/LoaderUi.h"
#include "project/Project.h"
#include "window/Dialog.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pathwise::tracker {

inline constexpr const char* kOutlineClass = "TrackerMain";

class TOutlineWindow : public window::Responds<TOutlineWindow, window::Window>, public LoaderUi {
public:
    TOutlineWindow(window::Application& app, Project& project, StartModes modes);
    ~TOutlineWindow() override;

    // Places the window, chooses its menu and makes it; false when the
    // desktop refuses it.
    bool Create();

    static const window::ResponseTable<TOutlineWindow>& responseTable();

    // ---- operations the commands call after changing the navigation state
    void ScrollToCurrent();
    void SelectionChanged();
    virtual void ShowCurrent();
    void RefreshView();

    void paint(window::PaintContext& context, window::Rect invalid) override;

    // ---- fields
    window::Rect ClientRect;
    window::Hwnd ResultsWindow = 0;
    std::int16_t CurrentRow = 0;
    std::array<std::int16_t, TopicTable::Capacity> HiddenBefore{};
    bool ShowContext = false;
    bool KeepFocus = false;
    bool DragActive = false;
    std::string LastOpenFile;

    const StartModes& Modes() const { return modes_; }
    Project& TheData() { return project_; }

    // ---- what a load asks of the window
    void showMessage(std::string_view text, std::string_view caption) override;
    void showWaitDialog() override;
    void hideWaitDialog() override;
    TopicNumber monitorSelect(TopicNumber current) override;
    void refreshView() override { RefreshView(); }
    void reloadTopicGroups() override {}
    void setVerticalScrollUnit(int pixels) override;
    void endProgram(int exitCode) override;

protected:
    // Shows a topic in the help viewer (when the viewer link is there).
    virtual void ShowTopic(TopicNumber topic);

private:
    window::MessageResult wmSize(const window::Message& m);
    void ReadColours();
    void PaintRow(window::PaintContext& context, TopicNumber t, int x, int y);
    const char* NodePicture(TopicNumber t) const;

    Project& project_;
    StartModes modes_;
    std::unique_ptr<window::Dialog> waitDialog_;
};

} // namespace pathwise::tracker
