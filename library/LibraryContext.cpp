#include "LibraryContext.h"

#include "DesktopPaths.h"
#include "ViewerBar.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

#include <cstdio>

namespace pathwise::lodestar {

LibraryContext& LibraryContext::instance() {
    static LibraryContext context;
    return context;
}

LibraryContext::~LibraryContext() {
    // Leave the shared state at once when the library is unloaded from a
    // program that goes on running; at the end of the program its connection
    // closes anyway (and the program's application object is gone by then).
    window::Application* current = window::Application::current();
    if (current != nullptr && current == connection_.app && current != own_.get() &&
        segment_.data() != nullptr) {
        segment_ = {};
        (void)current->desktop().detachSegment(kSegmentName);
    }
}

ViewerBars& LibraryContext::viewerBars() {
    // Bars shown through another application or desktop than the current
    // one are out of reach: a handle of theirs may name another window now.
    const Connection now = connectionOf(application());
    if (viewerBars_ && !(now == barsConnection_))
        viewerBars_->LetGo();
    if (!viewerBars_)
        viewerBars_ = std::make_unique<ViewerBars>();
    barsConnection_ = now;
    return *viewerBars_;
}

window::Application* LibraryContext::application() {
    if (window::Application* current = window::Application::current())
        return current;
    if (!own_)
        own_ = window::Application::start("LODESTAR", std::make_unique<window::HeadlessHost>(),
                                          &whyNoDesktop_);
    return own_.get();
}

StateLock LibraryContext::lockState() {
    if (SharedArea* shared = area()) {
        StateLock lock(*shared);
        if (lock.held())
            return lock;
        reportUnshared("its lock cannot be recovered");
    }
    return scratchLock();
}

SharedArea* LibraryContext::area() {
    window::Application* app = application();
    const Connection now = connectionOf(app);
    if (!attached_ || !(now == connection_)) {
        connection_ = now;
        attach(app);
    }
    return area_;
}

// Without the shared state an export works on a fresh, empty state each time:
// nothing it is told is kept, so no program mistakes a state of its own for
// the one the others share.
StateLock LibraryContext::scratchLock() {
    if (!scratch_)
        scratch_ = std::make_unique<SharedArea>();
    initialiseSharedArea(*scratch_);
    return StateLock(*scratch_);
}

void LibraryContext::reportUnshared(const std::string& why) {
    if (why == reported_)
        return;
    reported_ = why;
    std::fprintf(stderr, "lodestar: no state shared with other programs: %s\n", why.c_str());
}

LibraryContext::Connection LibraryContext::connectionOf(window::Application* app) const {
    if (app == nullptr)
        return {};
    return Connection{app, app->desktop().clientId(), desktop::desktopDirectory().string()};
}

void LibraryContext::attach(window::Application* app) {
    segment_ = {};
    area_ = nullptr;
    attached_ = true;
    if (app == nullptr) {
        reportUnshared("cannot reach the desktop " + desktop::desktopDirectory().string() + ": " +
                       whyNoDesktop_);
        return;
    }
    auto segment =
        app->desktop().attachSegment(kSegmentName, static_cast<std::uint32_t>(sizeof(SharedArea)));
    if (segment && segment->size() >= sizeof(SharedArea) &&
        prepareSharedArea(*static_cast<SharedArea*>(segment->data()))) {
        segment_ = std::move(*segment);
        area_ = static_cast<SharedArea*>(segment_.data());
        reported_.clear();
        return;
    }
    reportUnshared("the desktop's shared segment cannot be used");
}

} // namespace pathwise::lodestar
