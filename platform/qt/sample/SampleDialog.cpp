#include "SampleDialog.h"

#include <algorithm>
#include <string>

namespace pathwise::qt::sample {

using namespace pathwise::window;

namespace {

constexpr int kMaxIndent = 32;

} // namespace

SampleDialog::SampleDialog(Application& app, Hwnd owner) : Dialog(app, sampleTemplate(), owner) {}

DialogTemplate SampleDialog::sampleTemplate() {
    const Style child = WS_CHILD | WS_VISIBLE;
    const Style tab = child | WS_TABSTOP;
    DialogTemplate t;
    t.name = "DisplayOptions";
    t.caption = "Display Options";
    t.rect = {60, 30, 200, 142};
    t.style |= WS_VISIBLE;
    t.controls = {
        {ControlKind::staticText, -1, "&Title:", {6, 8, 24, 8}, child | SS_LEFT},
        {ControlKind::edit, idTitle, "Sample help", {34, 6, 160, 12}, tab | ES_AUTOHSCROLL},
        {ControlKind::groupBox, -1, "Show", {6, 24, 90, 50}, child},
        {ControlKind::autoRadioButton,
         idAllLevels,
         "&All levels",
         {12, 35, 80, 10},
         tab | WS_GROUP},
        {ControlKind::autoRadioButton, idLevelOne, "Up to level &1", {12, 47, 80, 10}, child},
        {ControlKind::autoRadioButton, idLevelTwo, "Up to level &2", {12, 59, 80, 10}, child},
        {ControlKind::autoCheckBox, idKeepFocus, "&Keep focus", {12, 80, 80, 10}, tab | WS_GROUP},
        {ControlKind::staticText, -1, "&Colours:", {104, 24, 60, 8}, child | SS_LEFT},
        {ControlKind::listBox, idColors, "", {104, 34, 90, 54}, tab | LBS_NOTIFY},
        {ControlKind::staticText, idIndentText, "", {6, 96, 60, 8}, child | SS_LEFT},
        {ControlKind::scrollBar, idIndent, "", {70, 95, 124, 10}, tab | SBS_HORZ},
        {ControlKind::defaultPushButton, IDOK, "OK", {94, 120, 46, 14}, tab | WS_GROUP},
        {ControlKind::pushButton, IDCANCEL, "Cancel", {148, 120, 46, 14}, tab},
    };
    return t;
}

bool SampleDialog::onInitDialog() {
    for (const char* colour : {"Blue", "Green", "Red", "Purple", "Black", "Teal"})
        (void)sendItem(idColors, LB_ADDSTRING, 0, 0, colour);
    (void)sendItem(idColors, LB_SETCURSEL, 1);
    checkRadioButton(idAllLevels, idLevelTwo, idLevelOne);
    checkButton(idKeepFocus, true);
    (void)sendItem(idIndent, SBM_SETRANGE, 0, kMaxIndent);
    (void)sendItem(idIndent, SBM_SETPOS, 16);
    showIndent();
    return true;
}

void SampleDialog::onScroll(MessageId, int code, int position, int controlId) {
    if (controlId != idIndent)
        return;
    const int now = sendItem(idIndent, SBM_GETPOS).value;
    int next = now;
    if (code == SB_LINEUP || code == SB_PAGEUP)
        next = now - (code == SB_LINEUP ? 1 : 8);
    else if (code == SB_LINEDOWN || code == SB_PAGEDOWN)
        next = now + (code == SB_LINEDOWN ? 1 : 8);
    else if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
        next = position;
    (void)sendItem(idIndent, SBM_SETPOS,
                   static_cast<std::uint32_t>(std::clamp(next, 0, kMaxIndent)));
    showIndent();
}

void SampleDialog::showIndent() {
    setItemText(idIndentText, "&Indent: " + std::to_string(sendItem(idIndent, SBM_GETPOS).value));
}

} // namespace pathwise::qt::sample
