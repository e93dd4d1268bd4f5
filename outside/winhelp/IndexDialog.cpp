#include "IndexDialog.h"

#include "ContentsDialog.h"
#include "TopicChoiceDialog.h"
#include "window/Application.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

enum Control { WordField = 101, KeywordList = 102, ContentsButton = 103 };

constexpr Style kTabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

DialogTemplate indexTemplate(const std::string& title) {
    return DialogTemplate{
        .name = "HelpIndexDlg",
        .caption = "Help Topics: " + title,
        .rect = {20, 20, 220, 180},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText,
             -1,
             "&Type the first few letters of the word:",
             {6, 6, 208, 9}},
            {ControlKind::edit,
             WordField,
             "",
             {6, 16, 208, 12},
             kTabStop | WS_BORDER | ES_AUTOHSCROLL},
            {ControlKind::staticText, -1, "&Click the index entry you want:", {6, 32, 208, 9}},
            {ControlKind::listBox,
             KeywordList,
             "",
             {6, 42, 208, 112},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::pushButton, ContentsButton, "C&ontents", {6, 160, 52, 14}, kTabStop},
            {ControlKind::defaultPushButton, IDOK, "&Display", {106, 160, 52, 14}, kTabStop},
            {ControlKind::pushButton, IDCANCEL, "Cancel", {162, 160, 52, 14}, kTabStop},
        }};
}

} // namespace

IndexDialog::IndexDialog(Application& app, Hwnd owner, const std::string& title,
                         const HelpFile& file)
    : Dialog(app, indexTemplate(title), owner), file_(file), index_(file) {
    setWindowClass("WinHelpIndex");
}

bool IndexDialog::onInitDialog() {
    for (const IndexKeyword& keyword : index_.keywords())
        (void)sendItem(KeywordList, LB_ADDSTRING, 0, 0, keyword.text);
    if (!index_.keywords().empty())
        (void)sendItem(KeywordList, LB_SETCURSEL, 0);
    (void)app().desktop().setFocus(itemHandle(WordField));
    return false;
}

void IndexDialog::onCommand(int id, int code) {
    switch (id) {
    case WordField:
        if (code == EN_CHANGE)
            typed();
        return;
    case KeywordList:
        if (code == LBN_SELCHANGE)
            keywordSelected();
        else if (code == LBN_DBLCLK)
            choose();
        return;
    case IDOK:
        choose();
        return;
    case ContentsButton:
        end(kShowOtherPane);
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

// The typed text selects the first keyword it begins; text that begins none
// leaves the selection where it is.
void IndexDialog::typed() {
    if (settingField_)
        return;
    if (const auto first = index_.firstStartingWith(itemText(WordField)))
        (void)sendItem(KeywordList, LB_SETCURSEL, static_cast<std::uint32_t>(*first));
}

void IndexDialog::keywordSelected() {
    const int row = sendItem(KeywordList, LB_GETCURSEL).value;
    if (row < 0 || row >= static_cast<int>(index_.keywords().size()))
        return;
    settingField_ = true;
    setItemText(WordField, index_.keywords()[static_cast<std::size_t>(row)].text);
    settingField_ = false;
}

void IndexDialog::choose() {
    const int row = sendItem(KeywordList, LB_GETCURSEL).value;
    if (row < 0 || row >= static_cast<int>(index_.keywords().size()))
        return;
    const std::vector<int>& topics = index_.keywords()[static_cast<std::size_t>(row)].topics;
    if (topics.size() == 1) {
        chosen_ = topics.front();
        end(IDOK);
        return;
    }
    std::vector<std::string> titles;
    for (const int topic : topics)
        titles.push_back(file_.titleOf(topic));
    TopicChoiceDialog choice(app(), hwnd(), std::move(titles));
    if (choice.execute() != IDOK || !choice.chosen())
        return;
    chosen_ = topics[*choice.chosen()];
    end(IDOK);
}

} // namespace pathwise::winhelp
