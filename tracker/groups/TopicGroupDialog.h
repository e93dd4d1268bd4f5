#pragma once

// "TopicGroupDlg": the project's groups, those holding the outline's
// current topic selected, with buttons to show a group, begin a new one or
// delete one. What the user chose is done once the dialog has closed.

#include "window/Dialog.h"

namespace pathwise::tracker {

class TOutlineWindow;

class TopicGroupDialog : public window::Dialog {
public:
    enum Result { Closed = 0, ShowGroup = 1, NewGroup = 2 };

    explicit TopicGroupDialog(TOutlineWindow& outline);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    int FirstSelected() const;
    void DeleteSelected();

    TOutlineWindow& outline_;
};

} // namespace pathwise::tracker
