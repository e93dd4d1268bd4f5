// Command 135 (Print Topics; also posted by the library's PRINTTOPICS): a
// range of topics chosen in "PrintSelectDlg" goes into the results window,
// from where its Print command prints them.

#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "search/PrintRange.h"
#include "search/PrintSelectDialog.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"

namespace pathwise::tracker {

using namespace window;

void TOutlineWindow::CmPrintTopics() {
    if (SearchDialogAlreadyOpen())
        return;
    TopicTable& table = project_.Table;
    const auto selected = static_cast<std::int16_t>(table.Selection + 1);
    state_.Print = PrintRange{selected, selected};
    {
        PrintSelectDialog dialog(*this);
        if (dialog.execute() != 1)
            return;
    }
    ResultList& list = state_.Results;
    if (state_.Search.ClearPreviousResults)
        list.Clear();
    state_.Print = BoundPrintRange(state_.Print, table.TopicCount);
    AddPrintRange(list, table, state_.Print);

    TResultsWindow* results = Results();
    if (results != nullptr) {
        list.SelectedResult = 0;
        results->invalidate();
        (void)app().desktop().setFocus(results->hwnd());
    } else {
        results = OpenResultsWindow("Print Topics");
    }
    if (results != nullptr)
        (void)app().post(results->hwnd(), WM_COMMAND, cmd::ApplySortOrder);
}

} // namespace pathwise::tracker
