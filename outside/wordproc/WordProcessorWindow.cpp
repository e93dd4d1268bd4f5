#include "WordProcessorWindow.h"

#include "WindowClasses.h"
#include "window/Application.h"
#include "window/PaintContext.h"

namespace pathwise::wordproc {

using namespace window;

namespace {

constexpr std::size_t kLinesKept = 200;
constexpr int kMargin = 8;
constexpr int kPlaceMargin = 40;

} // namespace

WordProcessorWindow::WordProcessorWindow(Application& app) : Window(app) {}

// The window takes the lower half of the screen, so that what the steps
// open (a picture with its bar, the tracker's dialogs) shows above it.
bool WordProcessorWindow::open() {
    const auto screen = app().desktop().screenRect();
    const int top = screen.top + (screen.bottom - screen.top) / 2;
    return create(
        WindowSpec{.className = window_class::WordProcessor,
                   .title = "Word Processor",
                   .style = WS_OVERLAPPEDWINDOW,
                   .rect = Rect{screen.left + kPlaceMargin, top, screen.right - kPlaceMargin,
                                screen.bottom - kPlaceMargin}});
}

void WordProcessorWindow::addLine(std::string line) {
    lines_.push_back(std::move(line));
    if (lines_.size() > kLinesKept)
        lines_.pop_front();
    invalidate();
}

// The lines that fit, the latest at the bottom.
void WordProcessorWindow::paint(PaintContext& context, Rect) {
    const int height = context.lineHeight() + 2;
    const int rows = std::max(1, (clientSize().height - 2 * kMargin) / height);
    const std::size_t shown = std::min(lines_.size(), static_cast<std::size_t>(rows));
    int y = kMargin;
    for (std::size_t i = lines_.size() - shown; i < lines_.size(); ++i, y += height)
        context.drawText({kMargin, y}, lines_[i]);
}

} // namespace pathwise::wordproc
