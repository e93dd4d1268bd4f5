#pragma once

// A window of the framework: a window on the desktop (other programs find,
// move, focus, post and send to it) with a class name, caption, owner, style,
// client area, optional menu and scroller, and the messages it answers.

#include "window/Geometry.h"
#include "window/Menu.h"
#include "window/Message.h"
#include "window/Scroller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::window {

class Application;
class PaintContext;

struct WindowSpec {
    std::string className{};
    std::string title{};
    Style style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    Rect rect{0, 0, 400, 300}; // screen coordinates of the whole window
    Hwnd owner = 0;
    Hwnd parent = 0; // controls: the dialog or window they sit in
    int controlId = 0;
    bool visible = true;
    bool topMost = false;
    std::string icon{}; // the resource name of the frame's icon, if any
};

class Window {
public:
    explicit Window(Application& app);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Makes the desktop window. False (with the window left uncreated) when
    // the desktop refuses it.
    bool create(const WindowSpec& spec);
    // Ends the desktop window; the object stays, without a handle.
    void destroy();

    Application& app() const { return app_; }
    Hwnd hwnd() const { return hwnd_; }
    bool exists() const { return hwnd_ != 0; }
    const std::string& className() const { return spec_.className; }
    Style style() const { return spec_.style; }
    Hwnd owner() const { return spec_.owner; }
    Hwnd parent() const { return spec_.parent; }
    int controlId() const { return spec_.controlId; }
    const std::string& icon() const { return spec_.icon; }

    const std::string& title() const { return spec_.title; }
    void setTitle(const std::string& title);

    // The whole window in screen coordinates, and the size of its client area.
    Rect windowRect() const { return spec_.rect; }
    Size clientSize() const { return clientSize_; }
    Rect clientRect() const { return Rect{0, 0, clientSize_.width, clientSize_.height}; }
    void move(Rect rect);
    // The host tells the client size it gives the window; WM_SIZE follows a change.
    void setClientSize(Size size);

    bool visible() const { return visible_; }
    bool minimised() const { return minimised_; }
    bool topMost() const { return spec_.topMost; }
    // A disabled window takes no input (its owner's modal dialog is open).
    bool enabled() const { return enabled_; }
    void enable(bool enabled);
    void show(int swCommand);
    void setTopMost(bool topMost);

    Menu* menu() { return menu_ ? menu_.get() : nullptr; }
    const Menu* menu() const { return menu_ ? menu_.get() : nullptr; }
    bool hasMenu() const { return menu_ != nullptr; }
    void setMenu(Menu menu);
    // The menu data changed: the host redraws it. The calls below make it.
    void menuChanged();

    // Check marks are the state of the window's switches: the mark of the
    // first item with the command (nothing when the menu has none), and
    // setting it, which the menu on the screen shows at once.
    std::optional<bool> checkMark(int command) const;
    void setCheckMark(int command, bool checked);
    // Any other change of the menu (a text, an item added), shown at once.
    template <class Change> void changeMenu(Change&& change) {
        if (menu_) {
            change(*menu_);
            menuChanged();
        }
    }

    Scroller* scroller() { return scroller_ ? scroller_.get() : nullptr; }
    void setScroller(Scroller scroller);
    // The scroller's ranges or position changed: the host updates the bars.
    void scrollerChanged();
    // A scroll bar's SB_* code applied to the scroller (WM_VSCROLL / WM_HSCROLL).
    void scrollBy(ScrollAxis axis, int code, int thumbPosition);

    void invalidate();

    // Handles one message: the response table first, then the default.
    MessageResult handle(const Message& m);
    MessageResult handle(MessageId msg, std::uint32_t wparam = 0, std::int32_t lparam = 0) {
        return handle(Message{hwnd_, msg, wparam, lparam, {}});
    }

    // Drawing the client area; the paint offset of the scroller is the
    // window's business.
    virtual void paint(PaintContext& context, Rect invalid);

    // Response-table dispatch (see ResponseTable.h). A command no entry takes
    // goes to commandNotHandled().
    virtual bool dispatchCommand(int id);
    virtual std::optional<MessageResult> dispatchMessage(const Message& m);

protected:
    // What a window does with a message its table does not take.
    virtual MessageResult defaultHandling(const Message& m);
    // A command nobody in the table took: a window may pass it on.
    virtual void commandNotHandled(int id, const Message& m);
    // WM_CLOSE: whether the window may close (then it is destroyed).
    virtual bool canClose() { return true; }
    // Called once the desktop window is gone.
    virtual void destroyed() {}

private:
    Application& app_;
    WindowSpec spec_;
    Hwnd hwnd_ = 0;
    Size clientSize_;
    bool visible_ = false;
    bool minimised_ = false;
    bool enabled_ = true;
    std::unique_ptr<Menu> menu_;
    std::unique_ptr<Scroller> scroller_;

    friend class Application;
    // The desktop says another program changed this window.
    void changedOnDesktop(const Rect& rect, bool visible, bool minimised, bool topMost,
                          const std::string& title);
};

} // namespace pathwise::window
