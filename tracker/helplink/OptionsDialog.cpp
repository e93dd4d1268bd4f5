#include "helplink/OptionsDialog.h"

#include "helplink/DisplayOptionValues.h"
#include "helplink/ItemColour.h"
#include "outline/TOutlineWindow.h"
#include "profile/PrivateProfile.h"
#include "profile/WinIni.h"
#include "project/ColourText.h"
#include "project/WinHelpColours.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "window/Application.h"
#include "window/CommonDialogs.h"
#include "window/ListBox.h"
#include "window/MessageBox.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control {
    IndentBar = 201,
    IndentField = 202,
    LineSpaceBar = 203,
    LineSpaceField = 204,
    ItemList = 205,
    WinHelpColoursButton = 206,
    ChangeColourButton = 207,
};

// What a read of "JumpColor" takes: at most 24 characters.
constexpr std::size_t kColourTextSize = 25;

} // namespace

OptionsDialog::OptionsDialog(TOutlineWindow& outline)
    : Dialog(outline.app(), *loadDialogTemplate("OptionsDlg"), outline.hwnd()), outline_(outline),
      project_(outline.TheData()) {}

bool OptionsDialog::onInitDialog() {
    FillItems();
    const DisplaySettings& display = project_.Display;
    (void)sendItem(IndentBar, SBM_SETRANGE, kIndentRange.low, kIndentRange.high);
    (void)sendItem(LineSpaceBar, SBM_SETRANGE, kLineSpaceRange.low, kLineSpaceRange.high);
    ShowValue(IndentBar, IndentField, display.IndentPoints);
    ShowValue(LineSpaceBar, LineSpaceField, display.LineSpace);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(hwnd());
    return false; // the focus is set
}

// "Selection Bar", then "Level %d" for each level of the project.
void OptionsDialog::FillItems() {
    ListBox* items = control<ListBox>(ItemList);
    if (items == nullptr)
        return;
    (void)items->addString("Selection Bar");
    for (int level = 1; level <= project_.Table.NumLevels; ++level)
        (void)items->addString("Level " + std::to_string(level));
    (void)items->setCurrentSelection(0);
    item(ItemList)->invalidate();
}

// The scroll bar at the value and the field beside it in digits.
void OptionsDialog::ShowValue(int bar, int field, int value) {
    (void)sendItem(bar, SBM_SETPOS, static_cast<std::uint32_t>(value));
    setItemText(field, std::to_string(value));
}

void OptionsDialog::onScroll(MessageId bar, int code, int position, int controlId) {
    if (bar != WM_HSCROLL)
        return;
    DisplaySettings& display = project_.Display;
    if (controlId == IndentBar) {
        display.IndentPoints = static_cast<std::int16_t>(
            ScrolledValue(code, display.IndentPoints, position, kIndentRange));
        ShowValue(IndentBar, IndentField, display.IndentPoints);
    } else if (controlId == LineSpaceBar) {
        display.LineSpace = static_cast<std::int16_t>(
            ScrolledValue(code, display.LineSpace, position, kLineSpaceRange));
        ShowValue(LineSpaceBar, LineSpaceField, display.LineSpace);
    }
    outline_.invalidate(); // the outline shows the new indent and spacing now
}

// A typed value goes to the scroll bar; the digits stay as typed.
void OptionsDialog::IndentTyped() {
    project_.Display.IndentPoints =
        static_cast<std::int16_t>(TypedValue(itemText(IndentField), kIndentRange));
    (void)sendItem(IndentBar, SBM_SETPOS,
                   static_cast<std::uint32_t>(project_.Display.IndentPoints));
}

void OptionsDialog::LineSpaceTyped() {
    project_.Display.LineSpace =
        static_cast<std::int16_t>(TypedValue(itemText(LineSpaceField), kLineSpaceRange));
    (void)sendItem(LineSpaceBar, SBM_SETPOS,
                   static_cast<std::uint32_t>(project_.Display.LineSpace));
}

void OptionsDialog::onCommand(int id, int code) {
    switch (id) {
    case IndentField:
        if (code == EN_CHANGE)
            IndentTyped();
        return;
    case LineSpaceField:
        if (code == EN_CHANGE)
            LineSpaceTyped();
        return;
    case ItemList:
        if (code == LBN_DBLCLK)
            ChangeItemColour();
        return;
    case ChangeColourButton:
        ChangeItemColour();
        return;
    case WinHelpColoursButton:
        SetWinHelpColours();
        return;
    case IDOK:
    case IDCANCEL:
        end(IDOK); // every change made stays, however the dialog ends
        return;
    default:
        return;
    }
}

// The colour of the selected item, written to the project file at once; a
// cancelled choice writes the colour unchanged. With no item selected there
// is no colour to change.
void OptionsDialog::ChangeItemColour() {
    const ListBox* items = control<ListBox>(ItemList);
    const int selected = items != nullptr ? items->currentSelection() : LB_ERR;
    if (selected < 0)
        return;
    const ItemColour item = ItemColourOf(project_.Display, selected);
    *item.colour = PickColour(*item.colour);
    (void)outline_.State().Settings.write("LODESTAR", item.key, FormatColourText(*item.colour),
                                          project_.Files.SettingsFile);
    outline_.invalidate();
}

// One colour for every kind of hot spot of the help viewer, starting from
// the jump colour; the viewer is started again so that it takes them.
void OptionsDialog::SetWinHelpColours() {
    std::string jump = profile::getProfileString(kWinHelpColourSection, kWinHelpColourKeys[0], "",
                                                 kColourTextSize);
    if (jump.find(',') == std::string::npos)
        jump = kDefaultWinHelpColourText;
    const std::string chosen = FormatColourText(PickColour(ParseColourText(jump)));
    for (const char* key : kWinHelpColourKeys)
        (void)outline_.State().Settings.write(kWinHelpColourSection, key, chosen);
    outline_.RestartHelpViewer();
    end(IDOK);
}

RgbColour OptionsDialog::PickColour(RgbColour current) {
    ColorRequest request{.owner = hwnd(), .initial = Color{current}, .fullOpen = true};
    request.customColors.fill(Color::rgb(255, 255, 255));
    request.customColors[0] = Color{current};
    const ColorResult result = chooseColor(app(), request);
    if (result.errorCode != 0) {
        (void)messageBox(app(), hwnd(), "Error in dialog box", "ERROR", MB_OK);
        return current;
    }
    return result.ok ? result.color.packed : current;
}

} // namespace pathwise::tracker
