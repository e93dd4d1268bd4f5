/*
 * Binds a framework window object to its desktop window and keeps the two in step. Every setter
 * records its value in the object first and touches the desktop and the host only while a handle
 * exists. After each desktop change the host is told and asked for the resulting client size, and
 * size changes arrive as WM_SIZE. Commands go to the table only; other messages try the table and
 * then the default handling.
 */
#include "window/Window.h"

#include "window/Application.h"
#include "window/Automation.h"

namespace pathwise::window {

namespace {

desktop::Rect toDesktop(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

Window::Window(Application& app) : app_(app) {}

// Unlike destroy, this sends no WM_DESTROY and calls no destroyed(), yet it still releases the
// desktop window and notifies the host and the application.
Window::~Window() {
    if (hwnd_ != 0) {
        (void)app_.desktop().destroyWindow(hwnd_);
        app_.host().windowDestroyed(*this);
        app_.detach(*this);
    }
}

bool Window::create(const WindowSpec& spec) {
    spec_ = spec;
    desktop::CreateWindow request;
    request.className = spec.className;
    request.title = spec.title;
    request.owner = spec.owner;
    request.parent = spec.parent;
    request.controlId = spec.controlId;
    request.rect = toDesktop(spec.rect);
    request.flags = desktop::kEnabled | (spec.visible ? desktop::kVisible : 0u) |
                    (spec.topMost ? desktop::kTopMost : 0u);
    request.style = spec.style;
    auto hwnd = app_.desktop().createWindow(request);
    if (!hwnd)
        return false;
    hwnd_ = *hwnd;
    visible_ = spec.visible;
    // The application and the host learn of the window before WM_CREATE is handled, and the client
    // size is set after it, so WM_SIZE follows WM_CREATE.
    app_.attach(*this);
    app_.host().windowCreated(*this);
    handle(WM_CREATE);
    setClientSize(app_.host().clientSizeFor(*this));
    if (visible_)
        invalidate();
    return true;
}

void Window::destroy() {
    if (hwnd_ == 0)
        return;
    // WM_DESTROY is handled while the handle is still valid. destroyed() runs only after the
    // handle is cleared, so exists() is false there.
    handle(WM_DESTROY);
    const Hwnd gone = hwnd_;
    (void)app_.desktop().destroyWindow(gone);
    app_.host().windowDestroyed(*this);
    app_.detach(*this);
    hwnd_ = 0;
    destroyed();
}

void Window::setTitle(const std::string& title) {
    spec_.title = title;
    if (hwnd_ == 0)
        return;
    (void)app_.desktop().setWindowText(hwnd_, title);
    app_.host().windowChanged(*this);
}

void Window::move(Rect rect) {
    spec_.rect = rect;
    if (hwnd_ == 0)
        return;
    (void)app_.desktop().setWindowPos(hwnd_, 0, toDesktop(rect), desktop::kSwpNoZOrder);
    app_.host().windowChanged(*this);
    setClientSize(app_.host().clientSizeFor(*this));
}

void Window::setClientSize(Size size) {
    // Equal sizes send nothing; changedOnDesktop resets the stored size to get past this check and
    // force a WM_SIZE.
    if (size == clientSize_)
        return;
    clientSize_ = size;
    // The page sizes follow the client before WM_SIZE is handled, so a handler already sees the
    // new pages.
    if (scroller_)
        scroller_->setPageSizeFromClient(size);
    handle(WM_SIZE, minimised_ ? SIZE_MINIMIZED : SIZE_RESTORED, makeLong(size.width, size.height));
}

void Window::show(int swCommand) {
    const bool minimise = swCommand == SW_SHOWMINIMIZED || swCommand == SW_MINIMIZE;
    visible_ = swCommand != SW_HIDE;
    // SW_SHOW keeps a minimised window minimised. Other commands, SW_HIDE and SW_RESTORE among
    // them, clear the flag.
    minimised_ = minimise || (minimised_ && swCommand == SW_SHOW);
    if (hwnd_ == 0)
        return;
    using desktop::ShowCommand;
    // Every command other than hide, the two minimising ones and SW_SHOW is sent as a restore.
    const ShowCommand command = swCommand == SW_HIDE   ? ShowCommand::Hide
                                : minimise             ? ShowCommand::Minimise
                                : swCommand == SW_SHOW ? ShowCommand::Show
                                                       : ShowCommand::Restore;
    (void)app_.desktop().showWindow(hwnd_, command);
    app_.host().windowChanged(*this);
    if (visible_ && !minimised_)
        invalidate();
}

void Window::enable(bool enabled) {
    enabled_ = enabled;
    if (hwnd_ == 0)
        return;
    (void)app_.desktop().enableWindow(hwnd_, enabled);
    app_.host().windowChanged(*this);
}

void Window::setTopMost(bool topMost) {
    spec_.topMost = topMost;
    if (hwnd_ == 0)
        return;
    const auto place = topMost ? desktop::ZPlace::TopMost : desktop::ZPlace::NoTopMost;
    (void)app_.desktop().setWindowPos(hwnd_, static_cast<std::int32_t>(place), {},
                                      desktop::kSwpNoMove | desktop::kSwpNoSize);
    app_.host().windowChanged(*this);
}

void Window::setMenu(Menu menu) {
    menu_ = std::make_unique<Menu>(std::move(menu));
    menuChanged();
}

std::optional<bool> Window::checkMark(int command) const {
    const auto state = menu_ ? menu_->itemState(command) : std::nullopt;
    return state ? std::optional<bool>(state->checked) : std::nullopt;
}

void Window::setCheckMark(int command, bool checked) {
    if (!menu_)
        return;
    // The menu is redrawn only when the item exists and its mark actually flipped.
    if (const auto before = menu_->checkItem(command, checked); before && *before != checked)
        menuChanged();
}

void Window::menuChanged() {
    if (hwnd_ != 0)
        app_.host().menuChanged(*this);
}

void Window::setScroller(Scroller scroller) {
    scroller_ = std::make_unique<Scroller>(std::move(scroller));
    // Its pages come from the client size already known; setClientSize updates them later.
    scroller_->setPageSizeFromClient(clientSize_);
    scrollerChanged();
}

void Window::scrollerChanged() {
    if (hwnd_ != 0)
        app_.host().scrollerChanged(*this);
}

// The scroll bars' messages move the scroller; what moved is painted again.
void Window::scrollBy(ScrollAxis axis, int code, int thumbPosition) {
    // The host's bars are updated and the window repainted only when applyScrollCode reports that
    // the position moved.
    if (scroller_ && scroller_->applyScrollCode(axis, code, thumbPosition)) {
        scrollerChanged();
        invalidate();
    }
}

void Window::invalidate() {
    if (hwnd_ != 0)
        app_.invalidate(hwnd_);
}

void Window::changedOnDesktop(const Rect& rect, bool visible, bool minimised, bool topMost,
                              const std::string& title) {
    const bool wasMinimised = minimised_;
    spec_.rect = rect;
    spec_.title = title;
    spec_.topMost = topMost;
    visible_ = visible;
    minimised_ = minimised;
    app_.host().windowChanged(*this);
    const Size size = app_.host().clientSizeFor(*this);
    // Set to a size no host gives, so setClientSize sees a change and WM_SIZE reports the new
    // minimised state even when the size stayed the same.
    if (wasMinimised != minimised_)
        clientSize_ = Size{-1, -1}; // a WM_SIZE tells the new state
    setClientSize(size);
}

MessageResult Window::handle(const Message& m) {
    if (m.msg == WM_COMMAND) {
        // WM_COMMAND never reaches the default handling, whether or not the table takes it.
        if (!dispatchCommand(static_cast<int>(m.wparam)))
            commandNotHandled(static_cast<int>(m.wparam), m);
        return {};
    }
    if (auto result = dispatchMessage(m))
        return *result;
    return defaultHandling(m);
}

void Window::paint(PaintContext&, Rect) {}

bool Window::dispatchCommand(int) {
    return false;
}

std::optional<MessageResult> Window::dispatchMessage(const Message&) {
    return std::nullopt;
}

void Window::commandNotHandled(int, const Message&) {}

MessageResult Window::defaultHandling(const Message& m) {
    // Automation is tried before every case below.
    if (auto answer = answerAutomation(*this, m))
        return *answer;
    switch (m.msg) {
    case WM_CLOSE:
        // A window that refuses to close keeps its handle; either way the result is empty.
        if (canClose())
            destroy();
        return {};
    case WM_GETTEXT:
        return {static_cast<std::int32_t>(spec_.title.size()), spec_.title};
    case WM_SETTEXT:
        setTitle(m.text);
        return {1, {}};
    case WM_VSCROLL:
    // Only the low word of lparam is read, as the thumb position.
    case WM_HSCROLL:
        // A window whose table takes these scrolls by calling scrollBy itself.
        scrollBy(m.msg == WM_VSCROLL ? ScrollAxis::vertical : ScrollAxis::horizontal,
                 static_cast<int>(m.wparam), loWord(m.lparam));
        return {};
    case WM_GETTEXTLENGTH:
        return {static_cast<std::int32_t>(spec_.title.size()), {}};
    default:
        return {};
    }
}

} // namespace pathwise::window
