#pragma once

// "Topics Found": the titles of the topics a keyword of the Index names,
// one of which Display or a double click chooses.

#include "window/Dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace pathwise::winhelp {

class TopicChoiceDialog : public window::Dialog {
public:
    TopicChoiceDialog(window::Application& app, window::Hwnd owner,
                      std::vector<std::string> titles);

    // The index of the title chosen, once the dialog has ended with IDOK.
    [[nodiscard]] std::optional<std::size_t> chosen() const { return chosen_; }

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void choose();

    std::vector<std::string> titles_;
    std::optional<std::size_t> chosen_;
};

} // namespace pathwise::winhelp
