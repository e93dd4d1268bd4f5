/*
 * Runs a message box as a modal dialog built from the layout's template and ends it with the id of
 * the button pressed.
 */
#include "window/MessageBox.h"

#include "window/MessageBoxLayout.h"

#include <algorithm>

namespace pathwise::window {

MessageBoxDialog::MessageBoxDialog(Application& app, Hwnd owner, const std::string& text,
                                   const std::string& caption, unsigned flags)
    : Dialog(app, messageBoxTemplate(text, caption, flags), owner), flags_(flags),
      answers_(messageBoxAnswers(flags)) {
    setWindowClass("MessageBox");
    centre();
}

bool MessageBoxDialog::offers(int answer) const {
    return std::find(answers_.begin(), answers_.end(), answer) != answers_.end();
}

void MessageBoxDialog::onCommand(int id, int) {
    // Cancel on a box with OK alone still closes it and answers IDOK; any other id that is not
    // offered is ignored.
    if (offers(id))
        end(id);
    else if (id == IDCANCEL && answers_ == std::vector<int>{IDOK})
        end(IDOK);
}

int MessageBoxDialog::unansweredResult() const {
    // answers_ is never empty, since every button set has at least one answer.
    return offers(IDCANCEL) ? IDCANCEL : answers_.back();
}

int messageBox(Application& app, Hwnd owner, const std::string& text, const std::string& caption,
               unsigned flags) {
    MessageBoxDialog box(app, owner, text, caption.empty() ? "Error" : caption, flags);
    const int answer = box.execute();
    // Negative results from execute are reported as 0.
    return answer < 0 ? 0 : answer;
}

} // namespace pathwise::window
