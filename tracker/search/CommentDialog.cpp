#include "search/CommentDialog.h"

#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "search/ResultList.h"
#include "window/Application.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr int kCommentField = 101;

} // namespace

CommentDialog::CommentDialog(Application& app, Hwnd owner, std::string text)
    : Dialog(app, *loadDialogTemplate("CommentDlg"), owner), text_(std::move(text)) {}

bool CommentDialog::onInitDialog() {
    setItemText(kCommentField, text_);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(itemHandle(kCommentField));
    return false; // the focus is set
}

void CommentDialog::onCommand(int id, int code) {
    if (id == IDOK) {
        text_ = itemText(kCommentField).substr(0, ResultEntry::CommentCapacity);
        end(1);
        return;
    }
    if (id == IDCANCEL) {
        end(0);
        return;
    }
    Dialog::onCommand(id, code);
}

} // namespace pathwise::tracker
