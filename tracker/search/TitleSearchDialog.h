#pragma once

// "TitleSearchDlg": the phrase to look for in the titles, whether earlier
// results go first and whether letters must match in case.

#include "window/Dialog.h"

namespace pathwise::tracker {

class TOutlineWindow;
struct SearchState;

class TitleSearchDialog : public window::Dialog {
public:
    explicit TitleSearchDialog(TOutlineWindow& outline);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    SearchState& search_;
};

} // namespace pathwise::tracker
