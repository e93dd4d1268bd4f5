// Command 21 (Add Topic, the Insert key): the outline's current topic joins
// the results list, in a window of its own ("Search Group") when none is open.

#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"
#include "window/MessageBox.h"

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr const char* kAddCaption = "Error Inserting";

} // namespace

void TOutlineWindow::CmAddTopic() {
    const Hwnd active = app().desktop().activeWindow();
    if (active != 0 && active == ResultsWindow)
        return;
    ResultList& list = state_.Results;
    TResultsWindow* results = Results();
    if (results == nullptr) {
        list.Clear();
        results = OpenResultsWindow("Search Group");
        if (results == nullptr)
            return;
        state_.CurrentGroup = -1;
    }
    const TopicNumber topic = project_.Table.Selection;
    if (list.Find(topic) >= 0) {
        messageBox(app(), hwnd(), "Already in list", kAddCaption, MB_OK);
        return;
    }
    if (list.Full()) {
        messageBox(app(), hwnd(), "Cannot add more topics!", kAddCaption, MB_OK);
        return;
    }
    (void)list.Add(project_.Table, topic);
    results->invalidate();
    if (active != 0)
        (void)app().desktop().setFocus(active);
}

} // namespace pathwise::tracker
