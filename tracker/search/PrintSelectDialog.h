#pragma once

// "PrintSelectDlg": the range of topic numbers to print. The start is
// corrected as it is typed and the end follows it; the radio buttons set the
// end to the start topic's branch or to the last topic.

#include "window/Dialog.h"

namespace pathwise::tracker {

class TOutlineWindow;
struct PrintRange;
struct SearchState;
struct TopicTable;

class PrintSelectDialog : public window::Dialog {
public:
    explicit PrintSelectDialog(TOutlineWindow& outline);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void StartTyped();
    void EndTyped();
    void SetEnd(int end);
    void ShowHint(int id, int from);

    PrintRange& range_;
    SearchState& search_;
    const TopicTable& table_;
};

} // namespace pathwise::tracker
