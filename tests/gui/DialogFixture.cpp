#include "DialogFixture.h"

#include "window/Automation.h"

#include <QApplication>
#include <QTimer>

namespace pathwise::qt {

using namespace pathwise::window;

std::vector<int> JournalDialog::idsWith(int code) const {
    std::vector<int> ids;
    for (const HeardCommand& heard : commands)
        if (heard.code == code)
            ids.push_back(heard.id);
    return ids;
}

bool JournalDialog::onInitDialog() {
    for (const char* text : {"Pears", "Apples", "Cherries"})
        (void)sendItem(idList, LB_ADDSTRING, 0, 0, text);
    for (const char* text : {"Red", "Green", "Blue", "Black"})
        (void)sendItem(idExtendedList, LB_ADDSTRING, 0, 0, text);
    (void)sendItem(idHiddenList, LB_ADDSTRING, 0, 0, "unseen");
    (void)sendItem(idBar, SBM_SETRANGE, 0, 20);
    (void)sendItem(idBar, SBM_SETPOS, 5);
    checkRadioButton(idAutoRadio1, idAutoRadio2, idAutoRadio1);
    return true;
}

void JournalDialog::onCommand(int id, int code) {
    commands.push_back({id, code});
    Dialog::onCommand(id, code);
}

void JournalDialog::onScroll(MessageId bar, int code, int position, int controlId) {
    scrolls.push_back({bar, code, position, controlId});
    if (!followScrolls)
        return;
    const int now = sendItem(controlId, SBM_GETPOS).value;
    if (code == SB_LINEDOWN)
        (void)sendItem(controlId, SBM_SETPOS, static_cast<std::uint32_t>(now + 1));
    else if (code == SB_LINEUP)
        (void)sendItem(controlId, SBM_SETPOS, static_cast<std::uint32_t>(now - 1));
    else if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
        (void)sendItem(controlId, SBM_SETPOS, static_cast<std::uint32_t>(position));
}

DialogTemplate testDialogTemplate() {
    const Style child = WS_CHILD | WS_VISIBLE;
    const Style tab = child | WS_TABSTOP;
    DialogTemplate t;
    t.name = "TestDlg";
    t.caption = "Choices";
    t.rect = {10, 10, 220, 150};
    t.controls = {
        {ControlKind::staticText, -1, "&Name:", {6, 6, 30, 8}, child | SS_LEFT},
        {ControlKind::edit, idName, "first", {40, 4, 100, 12}, tab | ES_AUTOHSCROLL},
        {ControlKind::groupBox, -1, "Plain", {6, 20, 70, 36}, child},
        {ControlKind::radioButton, idPlainRadio1, "Plain one", {10, 30, 60, 10}, tab | WS_GROUP},
        {ControlKind::radioButton, idPlainRadio2, "Plain two", {10, 42, 60, 10}, child},
        {ControlKind::autoRadioButton, idAutoRadio1, "Auto one", {80, 30, 60, 10}, tab | WS_GROUP},
        {ControlKind::autoRadioButton, idAutoRadio2, "Auto two", {80, 42, 60, 10}, child},
        {ControlKind::autoCheckBox, idAutoCheck, "Auto check", {6, 60, 60, 10}, tab | WS_GROUP},
        {ControlKind::checkBox, idPlainCheck, "Plain check", {80, 60, 60, 10}, tab},
        {ControlKind::listBox, idList, "", {6, 74, 60, 40}, tab | LBS_NOTIFY | LBS_SORT},
        {ControlKind::listBox,
         idExtendedList,
         "",
         {70, 74, 60, 40},
         tab | LBS_NOTIFY | LBS_EXTENDEDSEL},
        {ControlKind::listBox, idHiddenList, "", {134, 74, 40, 40}, WS_CHILD | LBS_NOTIFY},
        {ControlKind::scrollBar, idBar, "", {200, 4, 10, 110}, tab | SBS_VERT},
        {ControlKind::defaultPushButton, IDOK, "OK", {60, 126, 40, 14}, tab | WS_GROUP},
        {ControlKind::pushButton, IDCANCEL, "Cancel", {110, 126, 40, 14}, tab},
    };
    return t;
}

std::unique_ptr<JournalDialog> DialogTest::openModeless() {
    DialogTemplate t = testDialogTemplate();
    t.style |= WS_VISIBLE;
    auto dialog = std::make_unique<JournalDialog>(*app_, t, owner_->hwnd());
    EXPECT_TRUE(dialog->createModeless());
    settle();
    return dialog;
}

QWidget* DialogTest::widgetOf(const Dialog& dialog, int id) {
    const ControlWindow* control = dialog.item(id);
    return control == nullptr ? nullptr : host().widgetOf(*control);
}

void soon(std::function<void()> action, int delayMs) {
    QTimer::singleShot(delayMs, qApp, std::move(action));
}

} // namespace pathwise::qt
