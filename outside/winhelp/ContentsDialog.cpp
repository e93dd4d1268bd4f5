#include "ContentsDialog.h"

#include "window/Application.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

enum Control { EntryList = 101, IndexButton = 102 };

constexpr Style kTabStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

DialogTemplate contentsTemplate(const std::string& title) {
    return DialogTemplate{
        .name = "HelpContentsDlg",
        .caption = "Help Topics: " + title,
        .rect = {20, 20, 220, 180},
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        .font = std::nullopt,
        .controls = {
            {ControlKind::staticText,
             -1,
             "Choose a book to open or close it, or a page to show it, then click Display.",
             {6, 6, 208, 18}},
            {ControlKind::listBox,
             EntryList,
             "",
             {6, 26, 208, 128},
             kTabStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY},
            {ControlKind::pushButton, IndexButton, "&Index", {6, 160, 52, 14}, kTabStop},
            {ControlKind::defaultPushButton, IDOK, "&Display", {106, 160, 52, 14}, kTabStop},
            {ControlKind::pushButton, IDCANCEL, "Cancel", {162, 160, 52, 14}, kTabStop},
        }};
}

} // namespace

ContentsDialog::ContentsDialog(Application& app, Hwnd owner, const std::string& title,
                               const helpsource::ContentsFile& contents)
    : Dialog(app, contentsTemplate(title), owner), tree_(contents.entries()) {
    setWindowClass("WinHelpContents");
}

const helpsource::ContentsEntry* ContentsDialog::chosen() const {
    return chosen_ ? &tree_.entry(*chosen_) : nullptr;
}

bool ContentsDialog::onInitDialog() {
    listRows(std::nullopt);
    (void)app().desktop().setFocus(itemHandle(EntryList));
    return false;
}

void ContentsDialog::onCommand(int id, int code) {
    switch (id) {
    case EntryList:
        if (code == LBN_DBLCLK)
            choose();
        return;
    case IDOK:
        choose();
        return;
    case IndexButton:
        end(kShowOtherPane);
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

// The list anew, the row of `selected` (an entry) chosen, else the first.
void ContentsDialog::listRows(std::optional<std::size_t> selected) {
    rows_ = tree_.rows();
    (void)sendItem(EntryList, LB_RESETCONTENT);
    int selectedRow = 0;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        (void)sendItem(EntryList, LB_ADDSTRING, 0, 0, rows_[row].text);
        if (selected == rows_[row].entry)
            selectedRow = static_cast<int>(row);
    }
    if (!rows_.empty())
        (void)sendItem(EntryList, LB_SETCURSEL, static_cast<std::uint32_t>(selectedRow));
}

// A book opens or closes; a page ends the dialog.
void ContentsDialog::choose() {
    const int row = sendItem(EntryList, LB_GETCURSEL).value;
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const std::size_t entry = rows_[static_cast<std::size_t>(row)].entry;
    if (tree_.entry(entry).book) {
        tree_.toggle(entry);
        listRows(entry);
        return;
    }
    chosen_ = entry;
    end(IDOK);
}

} // namespace pathwise::winhelp
