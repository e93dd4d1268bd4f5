#pragma once

// "HelpCommandDlg": a help macro for the viewer to run, and whether it is
// kept as the macro that runs whenever the tracker starts on this project.

#include "window/Dialog.h"

#include <string>

namespace pathwise::tracker {

class TOutlineWindow;

class HelpMacroDialog : public window::Dialog {
public:
    static constexpr std::size_t MacroCapacity = 119;

    explicit HelpMacroDialog(TOutlineWindow& outline);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    TOutlineWindow& outline_;
};

} // namespace pathwise::tracker
