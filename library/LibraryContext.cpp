#include "LibraryContext.h"

#include "DesktopPaths.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"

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

window::Application* LibraryContext::application() {
    if (window::Application* current = window::Application::current())
        return current;
    if (!own_)
        own_ = window::Application::start("LODESTAR", std::make_unique<window::HeadlessHost>());
    return own_.get();
}

StateLock LibraryContext::lockState() {
    StateLock lock(area());
    if (lock.held())
        return lock;
    // The shared mutex cannot be recovered: go on with a private state
    // rather than stop the program.
    useFallback();
    return StateLock(*area_);
}

SharedArea& LibraryContext::area() {
    window::Application* app = application();
    const Connection now = connectionOf(app);
    if (area_ == nullptr || !(now == connection_)) {
        connection_ = now;
        attach(app);
    }
    return *area_;
}

LibraryContext::Connection LibraryContext::connectionOf(window::Application* app) const {
    if (app == nullptr)
        return {};
    return Connection{app, app->desktop().clientId(), desktop::desktopDirectory().string()};
}

void LibraryContext::attach(window::Application* app) {
    segment_ = {};
    area_ = nullptr;
    if (app != nullptr) {
        auto segment = app->desktop().attachSegment(kSegmentName,
                                                    static_cast<std::uint32_t>(sizeof(SharedArea)));
        if (segment && segment->size() >= sizeof(SharedArea) &&
            prepareSharedArea(*static_cast<SharedArea*>(segment->data()))) {
            segment_ = std::move(*segment);
            area_ = static_cast<SharedArea*>(segment_.data());
            return;
        }
    }
    useFallback();
}

void LibraryContext::useFallback() {
    if (!fallback_) {
        fallback_ = std::make_unique<SharedArea>();
        initialiseSharedArea(*fallback_);
    }
    area_ = fallback_.get();
}

} // namespace pathwise::lodestar
