#include "TopicSearchDialog.h"

#include "window/Application.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

enum Control { PhraseField = 101, ListButton = 102, TopicList = 103, CountText = 104 };

constexpr Style kControl = WS_CHILD | WS_VISIBLE;
constexpr Style kTabStop = kControl | WS_TABSTOP;

DialogTemplate searchTemplate() {
    return DialogTemplate{
        .name = "TopicSearchDlg",
        .caption = "Search",
        .rect = {20, 20, 220, 156},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText, -1, "Find the topics that &contain:", {6, 6, 208, 9}},
            {ControlKind::edit,
             PhraseField,
             "",
             {6, 16, 150, 12},
             kTabStop | WS_BORDER | ES_AUTOHSCROLL},
            {ControlKind::defaultPushButton,
             ListButton,
             "&List Topics",
             {160, 15, 54, 14},
             kTabStop},
            {ControlKind::staticText, CountText, "", {6, 34, 208, 9}},
            {ControlKind::listBox,
             TopicList,
             "",
             {6, 44, 208, 88},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::pushButton, IDOK, "&Show", {106, 136, 52, 14}, kTabStop},
            {ControlKind::pushButton, IDCANCEL, "Cancel", {162, 136, 52, 14}, kTabStop},
        }};
}

std::string countText(std::size_t count) {
    if (count == 0)
        return "No topic contains it.";
    return count == 1 ? "1 topic contains it." : std::to_string(count) + " topics contain it.";
}

} // namespace

TopicSearchDialog::TopicSearchDialog(Application& app, Hwnd owner, const HelpFile& file)
    : Dialog(app, searchTemplate(), owner), file_(file) {}

bool TopicSearchDialog::onInitDialog() {
    (void)app().desktop().setFocus(itemHandle(PhraseField));
    return false;
}

void TopicSearchDialog::onCommand(int id, int code) {
    switch (id) {
    case ListButton:
        listTopics();
        return;
    case TopicList:
        if (code == LBN_DBLCLK)
            choose();
        return;
    case IDOK:
        choose();
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

void TopicSearchDialog::listTopics() {
    found_ = file_.search(itemText(PhraseField));
    (void)sendItem(TopicList, LB_RESETCONTENT);
    for (const int number : found_)
        (void)sendItem(TopicList, LB_ADDSTRING, 0, 0, file_.titleOf(number));
    if (!found_.empty())
        (void)sendItem(TopicList, LB_SETCURSEL, 0);
    setItemText(CountText, countText(found_.size()));
}

void TopicSearchDialog::choose() {
    const int index = sendItem(TopicList, LB_GETCURSEL).value;
    if (index < 0 || index >= static_cast<int>(found_.size()))
        return;
    chosen_ = found_[static_cast<std::size_t>(index)];
    end(IDOK);
}

} // namespace pathwise::winhelp
