#include "window/Application.h"

#include "window/Window.h"

#include <algorithm>

namespace pathwise::window {

using namespace std::chrono_literals;

namespace {

// The program's one application object, as the libraries it loads find it.
Application* currentApplication = nullptr;

} // namespace

Application* Application::current() {
    return currentApplication;
}

std::unique_ptr<Application> Application::start(const std::string& module,
                                                std::unique_ptr<Host> host, std::string* whyNot) {
    auto desktop = desktop::DesktopClient::connect(module);
    if (!desktop) {
        if (whyNot != nullptr)
            *whyNot = desktop.error().message;
        return nullptr;
    }
    return std::make_unique<Application>(std::move(*desktop), std::move(host));
}

Application::Application(std::unique_ptr<desktop::DesktopClient> desktop,
                         std::unique_ptr<Host> host)
    : desktop_(std::move(desktop)), host_(std::move(host)) {
    desktop_->setSendHandler([this](const desktop::SendEvent& e) { return onIncomingSend(e); });
    host_->attached(*this);
    if (currentApplication == nullptr)
        currentApplication = this;
}

void Application::nameProgram(const std::string& name) {
    (void)desktop_->nameProgram(name);
    host_->programNamed(name);
}

Application::~Application() {
    desktop_->setSendHandler(nullptr);
    if (currentApplication == this)
        currentApplication = nullptr;
}

// ---- windows ------------------------------------------------------------------

Window* Application::find(Hwnd hwnd) const {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second;
}

void Application::attach(Window& window) {
    windows_[window.hwnd()] = &window;
}

void Application::detach(Window& window) {
    windows_.erase(window.hwnd());
    invalid_.erase(window.hwnd());
    if (focus_ == window.hwnd())
        focus_ = 0;
    if (&window == mainWindow_) {
        mainWindow_ = nullptr;
        quit(exitCode_);
    }
}

// ---- messages -------------------------------------------------------------------

bool Application::post(Hwnd hwnd, MessageId msg, std::uint32_t wparam, std::int32_t lparam,
                       std::string text) {
    if (find(hwnd) != nullptr) {
        queue_.push_back(Message{hwnd, msg, wparam, lparam, std::move(text)});
        return true;
    }
    return static_cast<bool>(desktop_->post(hwnd, msg, wparam, lparam, text));
}

std::optional<MessageResult> Application::send(Hwnd hwnd, MessageId msg, std::uint32_t wparam,
                                               std::int32_t lparam, std::string text) {
    if (Window* window = find(hwnd))
        return window->handle(Message{hwnd, msg, wparam, lparam, std::move(text)});
    auto answer = desktop_->send(hwnd, msg, wparam, lparam, text);
    if (!answer)
        return std::nullopt;
    return MessageResult{answer->result, std::move(answer->text)};
}

bool Application::invalidate(Hwnd hwnd) {
    if (find(hwnd) == nullptr)
        return static_cast<bool>(desktop_->invalidate(hwnd));
    invalid_.insert(hwnd);
    return true;
}

// ---- the loop -------------------------------------------------------------------

int Application::run() {
    while (!quitting_)
        step(1s);
    return exitCode_;
}

void Application::quit(int code) {
    quitting_ = true;
    exitCode_ = code;
}

bool Application::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (quitting_ || now >= deadline || !desktop_->connected())
            return false;
        step(std::min<std::chrono::milliseconds>(
            100ms, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)));
    }
    return true;
}

void Application::yield() {
    takeDesktopEvents(0ms);
    while (!queue_.empty() && !quitting_) {
        Message m = std::move(queue_.front());
        queue_.pop_front();
        dispatch(m);
    }
    paintInvalidated();
}

void Application::paintNow() {
    (void)takeDesktopEvents(0ms);
    paintInvalidated();
    host_->drawNow(*this);
}

void Application::step(std::chrono::milliseconds wait) {
    if (!takeDesktopEvents(0ms)) {
        quit(1); // the desktop has gone: nothing can go on
        return;
    }
    if (!queue_.empty()) {
        Message m = std::move(queue_.front());
        queue_.pop_front();
        dispatch(m);
        return;
    }
    if (!invalid_.empty()) {
        paintInvalidated();
        return;
    }
    started_.waitingForInput(); // whoever started this program goes on now
    host_->waitForInput(*this, wait);
}

void Application::dispatch(const Message& m) {
    if (Window* window = find(m.hwnd))
        window->handle(m);
}

void Application::paintInvalidated() {
    while (!invalid_.empty()) {
        const Hwnd hwnd = *invalid_.begin();
        invalid_.erase(invalid_.begin());
        if (Window* window = find(hwnd); window != nullptr && window->visible())
            host_->paint(*window);
    }
}

bool Application::takeDesktopEvents(std::chrono::milliseconds wait) {
    if (!desktop_->pump(wait))
        return false;
    while (auto event = desktop_->takeEvent())
        onDesktopEvent(*event);
    return true;
}

void Application::onDesktopEvent(desktop::DesktopEvent& event) {
    std::visit(
        [this](auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, desktop::PostedEvent>) {
                queue_.push_back(Message{e.hwnd, e.msg, e.wparam, e.lparam, std::move(e.text)});
            } else if constexpr (std::is_same_v<T, desktop::FocusEvent>) {
                if (e.gained)
                    focus_ = e.hwnd;
                else if (focus_ == e.hwnd)
                    focus_ = 0;
                queue_.push_back(
                    Message{e.hwnd, e.gained ? WM_SETFOCUS : WM_KILLFOCUS, e.other, 0, {}});
            } else if constexpr (std::is_same_v<T, desktop::ActivateEvent>) {
                if (Window* window = find(e.hwnd); window != nullptr && e.active)
                    host_->windowActivated(*window);
                queue_.push_back(Message{e.hwnd, WM_ACTIVATE, e.active ? 1u : 0u, e.other, {}});
            } else if constexpr (std::is_same_v<T, desktop::WindowChangedEvent>) {
                if (Window* window = find(e.info.hwnd)) {
                    const auto& r = e.info.rect;
                    window->changedOnDesktop(Rect{r.left, r.top, r.right, r.bottom},
                                             (e.info.flags & desktop::kVisible) != 0,
                                             (e.info.flags & desktop::kMinimised) != 0,
                                             (e.info.flags & desktop::kTopMost) != 0, e.info.title);
                }
            } else if constexpr (std::is_same_v<T, desktop::PaintEvent>) {
                if (find(e.hwnd) != nullptr)
                    invalid_.insert(e.hwnd);
            } else if constexpr (std::is_same_v<T, desktop::WindowDestroyedEvent>) {
                // One of ours went along with another window: forget it.
                if (Window* window = find(e.hwnd))
                    window->destroy();
            }
        },
        event);
}

desktop::SendAnswer Application::onIncomingSend(const desktop::SendEvent& e) {
    Window* window = find(e.hwnd);
    if (window == nullptr)
        return {};
    if (e.msg == desktop::kDestroyRequest) {
        window->destroy();
        return {1, {}};
    }
    MessageResult result = window->handle(Message{e.hwnd, e.msg, e.wparam, e.lparam, e.text});
    return {result.value, std::move(result.text)};
}

// ---- keys -----------------------------------------------------------------------

bool Application::deliverKey(Window& target, const KeyEvent& key) {
    if (auto command = accelerators_.translate(key)) {
        Window* to = find(focus_);
        if (to == nullptr)
            to = mainWindow_ != nullptr ? mainWindow_ : &target;
        to->handle(commandMessage(to->hwnd(), *command));
        return true;
    }
    target.handle(WM_KEYDOWN, key.virtualKey, 0);
    if (key.character != 0)
        target.handle(WM_CHAR, static_cast<unsigned char>(key.character), 0);
    return false;
}

} // namespace pathwise::window
