// The outline window's side of the results window: making it, knowing it,
// and keeping the hidden list box of a hand-over.

#include "outline/TOutlineWindow.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"

namespace pathwise::tracker {

TResultsWindow* TOutlineWindow::OpenResultsWindow(const std::string& caption) {
    results_.reset(); // a window closed earlier leaves its object behind
    auto results = std::make_unique<TResultsWindow>(*this);
    if (!results->Create(caption))
        return nullptr;
    results_ = std::move(results);
    ResultsWindow = results_->hwnd();
    return results_.get();
}

TResultsWindow* TOutlineWindow::PresentResults(const std::string& caption) {
    TResultsWindow* results = Results();
    if (results == nullptr)
        return OpenResultsWindow(caption);
    state_.Results.SelectedResult = 0;
    results->invalidate();
    if (results->minimised())
        results->show(window::SW_RESTORE);
    results->setTitle(caption);
    (void)app().desktop().setActiveWindow(results->hwnd());
    (void)app().desktop().setFocus(results->hwnd());
    return results;
}

TResultsWindow* TOutlineWindow::Results() {
    return results_ && results_->exists() ? results_.get() : nullptr;
}

void TOutlineWindow::ResultsClosed() {
    ResultsWindow = 0;
}

void TOutlineWindow::KeepHandOverList(std::unique_ptr<window::Window> listBox) {
    handOverList_ = std::move(listBox);
}

} // namespace pathwise::tracker
