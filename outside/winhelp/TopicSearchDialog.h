#pragma once

// The viewer's full-text search ("Search"): a phrase, the button that lists
// the topics whose text holds it (by title, in the help file's order), and
// the topic to show, chosen with "Show" or a double click.

#include "HelpFile.h"
#include "window/Dialog.h"

#include <optional>
#include <vector>

namespace pathwise::winhelp {

class TopicSearchDialog : public window::Dialog {
public:
    TopicSearchDialog(window::Application& app, window::Hwnd owner, const HelpFile& file);

    // The topic chosen, once the dialog has ended with one.
    std::optional<int> chosen() const { return chosen_; }

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void listTopics();
    void choose();

    const HelpFile& file_;
    std::vector<int> found_;
    std::optional<int> chosen_;
};

} // namespace pathwise::winhelp
