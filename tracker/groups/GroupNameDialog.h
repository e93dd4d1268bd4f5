#pragma once

// "GroupNameDlg": the name to save the results under, with the project's
// groups listed; choosing one of them takes its name and makes it the
// group a replacing save changes.

#include "window/Dialog.h"

#include <string>

namespace pathwise::tracker {

struct TrackerState;

class GroupNameDialog : public window::Dialog {
public:
    // Owned by the results window; starts from state.GroupNameText and lists
    // state.Groups.
    GroupNameDialog(window::Application& app, window::Hwnd owner, TrackerState& state);

    // The name taken by OK.
    [[nodiscard]] const std::string& Name() const { return name_; }

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void GroupChosen();
    void TakeName();

    TrackerState& state_;
    std::string name_;
};

} // namespace pathwise::tracker
