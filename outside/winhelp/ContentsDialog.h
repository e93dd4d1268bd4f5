#pragma once

// The Contents pane: a modal "Help Topics: TITLE" dialog (class
// "WinHelpContents") that lists the contents file as a tree (see
// ContentsTree.h). Enter, Display or a double click opens or closes a book,
// or ends the dialog with a page chosen; Index ends it for the Index pane.
//
// The Contents and the Index are two dialogs of one caption rather than the
// tabs of one: each is built from a template like the viewer's other
// dialogs, and a button in each goes to the other.

#include "ContentsTree.h"
#include "window/Dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace pathwise::winhelp {

// How a Help Topics pane ended, besides Cancel.
inline constexpr int kShowOtherPane = 1001;

class ContentsDialog : public window::Dialog {
public:
    ContentsDialog(window::Application& app, window::Hwnd owner, const std::string& title,
                   const helpsource::ContentsFile& contents);

    // The page chosen, once the dialog has ended with IDOK.
    [[nodiscard]] const helpsource::ContentsEntry* chosen() const;

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void listRows(std::optional<std::size_t> selected);
    void choose();

    ContentsTree tree_;
    std::vector<ContentsRow> rows_;
    std::optional<std::size_t> chosen_;
};

} // namespace pathwise::winhelp
