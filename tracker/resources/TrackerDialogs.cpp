/*
 * Describes each of the tracker's dialog boxes as a window::DialogTemplate built by value in its
 * own function, and loadDialogTemplate returns the one whose resource name matches, so every load
 * yields a new copy the caller may alter. Each control row gives its kind, a number, its text, a
 * rectangle and, for most, a style. Labels nothing refers to carry -1, and within any one template
 * the other numbers are all distinct. In each template the default push button carries 1, and the
 * Cancel or Close button, where there is one, carries 2.
 */
#include "TrackerDialogs.h"

namespace pathwise::tracker {

namespace {

using window::ControlKind;

// Shown while a project loads: a captioned pop-up with a modal frame, no buttons.
window::DialogTemplate waitMessage() {
    // The only template with WS_VISIBLE and without WS_SYSMENU: it shows as soon as it is created,
    // and with no button and no close box it offers the user no way to dismiss it.
    return window::DialogTemplate{
        .name = "WaitMessageDlg",
        .caption = "Pathwise",
        .rect = {0, 0, 101, 33},
        .style = window::WS_POPUP | window::WS_CAPTION | window::WS_VISIBLE | window::DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Loading data files.....", {10, 5, 85, 9}},
            {ControlKind::staticText, -1, "Please wait.", {10, 17, 85, 9}},
        }};
}

// The About box; its picture "PWS_LOGO" is drawn by the box itself.
window::DialogTemplate aboutBox() {
    // The only template with a font of its own; the others pass nullopt. Its single button, 1, is
    // the default push button, so Enter presses it.
    return window::DialogTemplate{
        .name = "AboutDlg",
        .caption = "About Pathwise",
        .rect = {0, 0, 156, 141},
        .style = window::WS_POPUP | window::WS_CAPTION | window::WS_SYSMENU | window::DS_MODALFRAME,
        .font = window::DialogFont{12, "Times New Roman"},
        .controls = {
            {ControlKind::staticText,
             -1,
             "Ushering a new generation for WinHelp hypertext",
             {5, 52, 146, 10}},
            {ControlKind::staticText, -1, "Release 4.0 -- December 1993", {30, 77, 110, 10}},
            {ControlKind::staticText,
             -1,
             "Press [F1] or [H] in program for help...",
             {22, 130, 130, 10}},
            {ControlKind::defaultPushButton,
             1,
             "OK",
             {56, 113, 40, 14},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP},
        }};
}

// The comment of a results entry.
window::DialogTemplate commentBox() {
    // Styles are spelled out in full here; from searchBox on, the same combinations come from
    // kControl and kTabStop. The label carries 102 instead of -1, and its "&t" mnemonic moves
    // focus to the next tab stop, the edit 101.
    return window::DialogTemplate{
        .name = "CommentDlg",
        .caption = "Comment Text",
        .rect = {0, 0, 170, 62},
        .style = window::WS_POPUP | window::WS_CAPTION | window::WS_SYSMENU | window::DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, 102, "Enter &text as comment:", {8, 6, 154, 9}},
            {ControlKind::edit,
             101,
             "",
             {8, 18, 154, 12},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP | window::WS_BORDER},
            {ControlKind::defaultPushButton,
             1,
             "&OK",
             {36, 40, 40, 14},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP},
            {ControlKind::pushButton,
             2,
             "&Cancel",
             {94, 40, 40, 14},
             window::WS_CHILD | window::WS_VISIBLE | window::WS_TABSTOP},
        }};
}

// Style of a visible child control; the group box in searchBox uses it alone, so Tab passes over
// it.
constexpr window::Style kControl = window::WS_CHILD | window::WS_VISIBLE;
// kControl plus WS_TABSTOP, the base style of the interactive controls in the later templates.
constexpr window::Style kTabStop = kControl | window::WS_TABSTOP;

// The word search. The radio buttons are of the kind the program checks.
window::DialogTemplate searchBox() {
    using namespace window;
    // WS_GROUP on 111 but not on 112 puts the OR and AND buttons in one group, while 106 and 113
    // each start a group of their own. The criteria list 105 lacks LBS_SORT, so its entries keep
    // the order they are added in, unlike the sorted list 102. The last control is a row of 75
    // hyphens drawn as a rule across the 234-unit-wide bottom strip.
    return DialogTemplate{
        .name = "SearchDlg",
        .caption = "Search Dialog",
        .rect = {0, 0, 250, 196},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "&Word to search for:", {8, 6, 110, 9}},
            {ControlKind::edit, 101, "", {8, 16, 110, 12}, kTabStop | WS_BORDER | ES_AUTOHSCROLL},
            {ControlKind::listBox,
             102,
             "",
             {8, 32, 110, 100},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY},
            {ControlKind::pushButton, 103, "&Add to Criteria", {126, 15, 116, 14}, kTabStop},
            {ControlKind::pushButton, 104, "&Remove from Criteria", {126, 32, 116, 14}, kTabStop},
            {ControlKind::groupBox, 110, "Search Criteria", {126, 50, 116, 34}, kControl},
            {ControlKind::radioButton,
             111,
             "&OR Condition",
             {132, 60, 100, 10},
             kTabStop | WS_GROUP},
            {ControlKind::radioButton, 112, "A&ND Condition", {132, 71, 100, 10}, kTabStop},
            {ControlKind::listBox,
             105,
             "",
             {126, 90, 116, 42},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::defaultPushButton, 1, "&Show Results", {8, 138, 60, 14}, kTabStop},
            {ControlKind::pushButton, 107, "Rese&t", {72, 138, 46, 14}, kTabStop},
            {ControlKind::pushButton,
             108,
             "Search on Title &Headings",
             {126, 138, 116, 14},
             kTabStop},
            {ControlKind::radioButton,
             106,
             "Clear &Previous Search Results",
             {8, 157, 150, 10},
             kTabStop | WS_GROUP},
            {ControlKind::pushButton, 109, "&Help", {162, 156, 38, 14}, kTabStop},
            {ControlKind::pushButton, 2, "&Close", {204, 156, 38, 14}, kTabStop},
            {ControlKind::radioButton,
             113,
             "&Keep this Dialog Box Visible",
             {8, 172, 150, 10},
             kTabStop | WS_GROUP},
            {ControlKind::staticText, -1, std::string(75, '-'), {8, 184, 234, 8}},
        }};
}

// The name of a topic group to save, with the groups there are.
window::DialogTemplate groupNameBox() {
    using namespace window;
    // Pairs an edit for the new name with a list of existing groups. ES_AUTOHSCROLL lets edit 101
    // scroll, so a name may be longer than the 104-unit field.
    return DialogTemplate{
        .name = "GroupNameDlg",
        .caption = "Save Topic Group",
        .rect = {0, 0, 170, 120},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Group &name:", {8, 6, 100, 9}},
            {ControlKind::edit, 101, "", {8, 16, 104, 12}, kTabStop | WS_BORDER | ES_AUTOHSCROLL},
            {ControlKind::staticText, -1, "&Groups:", {8, 32, 100, 9}},
            {ControlKind::listBox,
             102,
             "",
             {8, 42, 104, 72},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::defaultPushButton, 1, "&OK", {120, 16, 42, 14}, kTabStop},
            {ControlKind::pushButton, 2, "&Cancel", {120, 34, 42, 14}, kTabStop},
        }};
}

// The topic groups of the project: show, define, delete.
window::DialogTemplate topicGroupBox() {
    using namespace window;
    return DialogTemplate{
        .name = "TopicGroupDlg",
        .caption = "Topic Groupings",
        .rect = {0, 0, 220, 130},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText,
             104,
             "The current help topic does not match any of the groups.",
             {8, 6, 204, 9}},
            {ControlKind::listBox,
             101,
             "",
             {8, 18, 120, 104},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL},
            {ControlKind::defaultPushButton,
             1,
             "&Show Selected Group",
             {134, 18, 78, 14},
             kTabStop},
            {ControlKind::pushButton, 102, "Define &New Group", {134, 36, 78, 14}, kTabStop},
            {ControlKind::pushButton, 103, "&Delete", {134, 54, 78, 14}, kTabStop},
            {ControlKind::pushButton, 2, "&Close", {134, 108, 78, 14}, kTabStop},
        }};
}

// A help macro for the viewer, and whether it runs at every start.
window::DialogTemplate helpCommandBox() {
    using namespace window;
    // The edit 101 spans nearly the whole 220-unit width (8 + 204 = 212) and scrolls horizontally
    // for long macros; the checkbox 102 sits beside the OK and Cancel buttons on their row.
    return DialogTemplate{
        .name = "HelpCommandDlg",
        .caption = "Windows Help Control",
        .rect = {0, 0, 220, 62},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Enter Help Command &Macro:", {8, 6, 204, 9}},
            {ControlKind::edit, 101, "", {8, 16, 204, 12}, kTabStop | WS_BORDER | ES_AUTOHSCROLL},
            {ControlKind::checkBox, 102, "&Save for Auto Execute", {8, 36, 100, 10}, kTabStop},
            {ControlKind::defaultPushButton, 1, "&OK", {120, 34, 44, 14}, kTabStop},
            {ControlKind::pushButton, 2, "&Cancel", {168, 34, 44, 14}, kTabStop},
        }};
}

// The range of topic numbers to print.
window::DialogTemplate printSelectBox() {
    using namespace window;
    // Edits 101 and 102 lack ES_AUTOHSCROLL, so input is limited to what fits in 36 units. The
    // empty labels 104 and 105 sit just right of them (60 + 36 = 96, before 100) and carry
    // numbers. Radio buttons 106 and 107 form one group, and WS_GROUP makes the checkbox 103 start
    // the next.
    return DialogTemplate{
        .name = "PrintSelectDlg",
        .caption = "Select Print Topics",
        .rect = {0, 0, 210, 112},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText,
             -1,
             "Select the range of topic numbers to print:",
             {8, 6, 194, 9}},
            {ControlKind::staticText, -1, "Topic &Start:", {8, 22, 50, 9}},
            {ControlKind::edit, 101, "", {60, 20, 36, 12}, kTabStop | WS_BORDER},
            {ControlKind::staticText, 104, "", {100, 22, 102, 9}},
            {ControlKind::staticText, -1, "Topic &End:", {8, 38, 50, 9}},
            {ControlKind::edit, 102, "", {60, 36, 36, 12}, kTabStop | WS_BORDER},
            {ControlKind::staticText, 105, "", {100, 38, 102, 9}},
            {ControlKind::radioButton,
             106,
             "Select all &Related Topics",
             {8, 54, 120, 10},
             kTabStop | WS_GROUP},
            {ControlKind::radioButton, 107, "Select to &Final Topic", {8, 66, 120, 10}, kTabStop},
            {ControlKind::checkBox,
             103,
             "Clear &Previous Results",
             {8, 80, 120, 10},
             kTabStop | WS_GROUP},
            {ControlKind::defaultPushButton, 1, "&OK", {8, 94, 50, 14}, kTabStop},
            {ControlKind::pushButton, 2, "&Cancel", {64, 94, 50, 14}, kTabStop},
            {ControlKind::pushButton, 108, "&Hints", {152, 94, 50, 14}, kTabStop},
        }};
}

// The title search.
window::DialogTemplate titleSearchBox() {
    using namespace window;
    // Both radio buttons carry WS_GROUP, so each sits in a group of its own and neither is grouped
    // with the other.
    return DialogTemplate{
        .name = "TitleSearchDlg",
        .caption = "Search for Title Headings",
        .rect = {0, 0, 200, 74},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Enter search &text:", {8, 6, 184, 9}},
            {ControlKind::edit, 101, "", {8, 16, 184, 12}, kTabStop | WS_BORDER | ES_AUTOHSCROLL},
            {ControlKind::radioButton,
             102,
             "Clear &Previous Results",
             {8, 34, 110, 10},
             kTabStop | WS_GROUP},
            {ControlKind::radioButton,
             103,
             "Case &Sensitive",
             {8, 46, 110, 10},
             kTabStop | WS_GROUP},
            {ControlKind::defaultPushButton, 1, "&OK", {140, 34, 52, 14}, kTabStop},
            {ControlKind::pushButton, 2, "&Cancel", {140, 52, 52, 14}, kTabStop},
        }};
}

// The display options: indent and row spacing with a scroll bar and a field
// each, the items whose colour can be changed, and the help viewer's colours.
window::DialogTemplate optionsBox() {
    using namespace window;
    // Scroll bar 201 pairs with edit 202, and 203 with 204; each bar is 140 units wide with its
    // field to its right at 156. Button 207 comes before 206 in the list, and so in tab order,
    // matching its place above 206 on screen.
    return DialogTemplate{
        .name = "OptionsDlg",
        .caption = "Display Options",
        .rect = {0, 0, 196, 136},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "&Points to Indent Levels:", {8, 6, 130, 9}},
            {ControlKind::scrollBar, 201, "", {8, 17, 140, 10}, kTabStop | SBS_HORZ},
            {ControlKind::edit, 202, "", {156, 15, 32, 12}, kTabStop | WS_BORDER},
            {ControlKind::staticText, -1, "Points between Topic &Lines:", {8, 34, 130, 9}},
            {ControlKind::scrollBar, 203, "", {8, 45, 140, 10}, kTabStop | SBS_HORZ},
            {ControlKind::edit, 204, "", {156, 43, 32, 12}, kTabStop | WS_BORDER},
            {ControlKind::staticText, -1, "&Item to Change:", {8, 62, 100, 9}},
            {ControlKind::listBox,
             205,
             "",
             {8, 72, 96, 58},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::defaultPushButton, 1, "&OK", {112, 72, 76, 14}, kTabStop},
            {ControlKind::pushButton, 207, "Change &Color..", {112, 92, 76, 14}, kTabStop},
            {ControlKind::pushButton, 206, "Set &WinHelp Colors", {112, 112, 76, 14}, kTabStop},
        }};
}

} // namespace

// Tries exact, case-sensitive comparisons in turn; the first match builds and returns a new
// template whose .name equals the name asked for. Any other name, the empty one included, gives
// nullopt.
std::optional<window::DialogTemplate> loadDialogTemplate(std::string_view name) {
    if (name == "SearchDlg")
        return searchBox();
    if (name == "TitleSearchDlg")
        return titleSearchBox();
    if (name == "CommentDlg")
        return commentBox();
    if (name == "HelpCommandDlg")
        return helpCommandBox();
    if (name == "PrintSelectDlg")
        return printSelectBox();
    if (name == "GroupNameDlg")
        return groupNameBox();
    if (name == "TopicGroupDlg")
        return topicGroupBox();
    if (name == "WaitMessageDlg")
        return waitMessage();
    if (name == "AboutDlg")
        return aboutBox();
    if (name == "OptionsDlg")
        return optionsBox();
    return std::nullopt;
}

} // namespace pathwise::tracker
