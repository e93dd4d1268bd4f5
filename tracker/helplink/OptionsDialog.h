#pragma once

// "OptionsDlg": how the outline and results windows draw the topics (the
// indent per level, the spacing of the rows, the colour of the selection bar
// and of each level's text) and the colours the help viewer draws its hot
// spots in. Scroll bar moves and colour choices show in the outline at once;
// the colours are written to their files at once. However it ends (OK,
// Escape, the close box), every change made in it stays.

#include "project/DisplaySettings.h"
#include "window/Dialog.h"

#include <string>

namespace pathwise::tracker {

class TOutlineWindow;
struct Project;

class OptionsDialog : public window::Dialog {
public:
    explicit OptionsDialog(TOutlineWindow& outline);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;
    void onScroll(window::MessageId bar, int code, int position, int controlId) override;

private:
    void FillItems();
    void ShowValue(int bar, int field, int value);
    void IndentTyped();
    void LineSpaceTyped();
    void ChangeItemColour();
    void SetWinHelpColours();
    // The colour dialog, owned by this dialog, starting from `current`; the
    // colour picked, else `current`.
    RgbColour PickColour(RgbColour current);

    TOutlineWindow& outline_;
    Project& project_;
};

} // namespace pathwise::tracker
