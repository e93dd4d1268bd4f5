#include "TopicChoiceDialog.h"

#include "window/Application.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

enum Control { TitleList = 101 };

constexpr Style kTabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

DialogTemplate choiceTemplate() {
    return DialogTemplate{
        .name = "TopicsFoundDlg",
        .caption = "Topics Found",
        .rect = {40, 40, 220, 120},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Click a topic, then click Display.", {6, 6, 168, 9}},
            {ControlKind::listBox,
             TitleList,
             "",
             {6, 18, 168, 76},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::defaultPushButton, IDOK, "&Display", {66, 100, 52, 14}, kTabStop},
            {ControlKind::pushButton, IDCANCEL, "Cancel", {122, 100, 52, 14}, kTabStop},
        }};
}

} // namespace

TopicChoiceDialog::TopicChoiceDialog(Application& app, Hwnd owner, std::vector<std::string> titles)
    : Dialog(app, choiceTemplate(), owner), titles_(std::move(titles)) {
    setWindowClass("WinHelpTopicsFound");
}

bool TopicChoiceDialog::onInitDialog() {
    for (const std::string& title : titles_)
        (void)sendItem(TitleList, LB_ADDSTRING, 0, 0, title);
    if (!titles_.empty())
        (void)sendItem(TitleList, LB_SETCURSEL, 0);
    (void)app().desktop().setFocus(itemHandle(TitleList));
    return false;
}

void TopicChoiceDialog::onCommand(int id, int code) {
    if (id == IDOK || (id == TitleList && code == LBN_DBLCLK)) {
        choose();
        return;
    }
    if (id != TitleList)
        Dialog::onCommand(id, code);
}

void TopicChoiceDialog::choose() {
    const int row = sendItem(TitleList, LB_GETCURSEL).value;
    if (row < 0 || row >= static_cast<int>(titles_.size()))
        return;
    chosen_ = static_cast<std::size_t>(row);
    end(IDOK);
}

} // namespace pathwise::winhelp
