#pragma once

// "CommentDlg": the comment of a results entry, at most 29 characters.

#include "window/Dialog.h"

#include <string>

namespace pathwise::tracker {

class CommentDialog : public window::Dialog {
public:
    CommentDialog(window::Application& app, window::Hwnd owner, std::string text);

    // The text as the dialog ended (cut to 29 characters on OK).
    const std::string& text() const { return text_; }

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    std::string text_;
};

} // namespace pathwise::tracker
