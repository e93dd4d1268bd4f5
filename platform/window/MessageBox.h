#pragma once

// Message boxes: a modal dialog of window class "MessageBox" whose title is
// the caption, with a static text child holding the text and a button for
// each answer of its set (ids IDOK, IDCANCEL, IDYES, IDNO..., texts "OK",
// "Cancel", "&Yes", "&No"...). Automation finds it by class and title, reads
// the text of its "Static" child, and answers it with AM_ANSWER (wparam the
// answer) or AM_PRESS on a button. In a unit test an AnswerScript registered
// on the application answers it by caption.
//
// Esc and the close box answer IDCANCEL when the box has a Cancel button, and
// IDOK for a box with OK alone; otherwise they do nothing. A box that no one
// answers within the modal bound (see ModalTimeout.h) answers what changes
// least: IDCANCEL when it has a Cancel button, else its last button (IDOK
// for MB_OK, IDNO for MB_YESNO, IDIGNORE for MB_ABORTRETRYIGNORE).

#include "window/Dialog.h"

#include <string>
#include <vector>

namespace pathwise::window {

class MessageBoxDialog : public Dialog {
public:
    // flags: a button set (MB_OK, MB_OKCANCEL, MB_YESNO...), an icon
    // (MB_ICONSTOP, MB_ICONASTERISK...) and a default button (MB_DEFBUTTON2...).
    MessageBoxDialog(Application& app, Hwnd owner, const std::string& text,
                     const std::string& caption, unsigned flags);

    unsigned flags() const { return flags_; }
    const std::vector<int>& answers() const { return answers_; }

protected:
    void onCommand(int id, int code) override;
    int unansweredResult() const override;

private:
    bool offers(int answer) const;

    unsigned flags_;
    std::vector<int> answers_;
};

// Shows a message box and waits for its answer: IDOK, IDCANCEL, IDYES, IDNO...
// An empty caption is "Error". 0 when the box could not be made.
int messageBox(Application& app, Hwnd owner, const std::string& text, const std::string& caption,
               unsigned flags);

} // namespace pathwise::window
