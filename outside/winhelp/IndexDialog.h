#pragma once

// The Index pane: a modal "Help Topics: TITLE" dialog (class "WinHelpIndex")
// with the file's keywords (see KeywordIndex.h) below a field. What is typed
// in the field selects the first keyword that starts with it; choosing a
// keyword in the list puts it in the field. Display (or Enter, or a double
// click) chooses the selected keyword's topic, or for a keyword of several
// topics the one chosen from their titles ("Topics Found"). Contents ends
// the dialog for the Contents pane (see ContentsDialog.h).

#include "HelpFile.h"
#include "KeywordIndex.h"
#include "window/Dialog.h"

#include <optional>
#include <string>

namespace pathwise::winhelp {

class IndexDialog : public window::Dialog {
public:
    IndexDialog(window::Application& app, window::Hwnd owner, const std::string& title,
                const HelpFile& file);

    // The topic chosen, once the dialog has ended with IDOK.
    [[nodiscard]] std::optional<int> chosen() const { return chosen_; }

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void typed();
    void keywordSelected();
    void choose();

    const HelpFile& file_;
    KeywordIndex index_;
    std::optional<int> chosen_;
    bool settingField_ = false; // the field follows the list: no selection from it
};

} // namespace pathwise::winhelp
