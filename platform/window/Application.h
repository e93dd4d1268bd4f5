#pragma once

// The program's application object: its connection to the desktop, its
// windows, its message queue and loop, and its accelerator table.
//
// The loop serves posted messages in order; messages that other programs send
// are served at once, also while this program waits in a send of its own or
// in a modal dialog; when the queue is empty, invalidated windows are painted.

#include "DesktopClient.h"
#include "window/AcceleratorTable.h"
#include "window/Host.h"
#include "window/KeyEvent.h"
#include "window/Message.h"
#include "window/StartSignal.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace pathwise::window {

class Window;

class Application {
public:
    // Connects to the desktop as `module` under `host`.
    // Nothing when the desktop cannot be reached; `whyNot` then tells why.
    static std::unique_ptr<Application> start(const std::string& module, std::unique_ptr<Host> host,
                                              std::string* whyNot = nullptr);
    Application(std::unique_ptr<desktop::DesktopClient> desktop, std::unique_ptr<Host> host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The program's application object (the first one made in this process),
    // for libraries the program loads; nothing before it is made.
    static Application* current();

    desktop::DesktopClient& desktop() { return *desktop_; }
    // Gives the program the name the desktop and the user know it by.
    void nameProgram(const std::string& name);
    Host& host() { return *host_; }

    // ---- windows
    Window* find(Hwnd hwnd) const;
    void setMainWindow(Window* window) { mainWindow_ = window; }
    Window* mainWindow() const { return mainWindow_; }

    // ---- messages: to this program's windows directly, to others' through the desktop
    bool post(Hwnd hwnd, MessageId msg, std::uint32_t wparam = 0, std::int32_t lparam = 0,
              std::string text = {});
    // Nothing when the window does not exist or its program does not answer.
    std::optional<MessageResult> send(Hwnd hwnd, MessageId msg, std::uint32_t wparam = 0,
                                      std::int32_t lparam = 0, std::string text = {});
    // Whether the window exists (it is then painted again).
    bool invalidate(Hwnd hwnd);

    // ---- the loop
    // Runs until quit() or until the main window is gone. The exit code.
    int run();
    void quit(int code = 0);
    bool quitting() const { return quitting_; }
    // A nested loop (modal dialogs, waits): runs until `done` holds, the
    // program quits, or `limit` has passed. Whether `done` held.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::hours(24 * 365));
    // Serves what has arrived without waiting (the old platform's yield).
    void yield();
    // Paints what is invalid and shows it at once, serving no posted message
    // and no input: they wait for the loop (a load, for one, handles none).
    void paintNow();

    // ---- keys
    void setAccelerators(AcceleratorTable table) { accelerators_ = std::move(table); }
    // A key pressed in `target`: the accelerator table is tried for keys in
    // the program's windows; its command goes to the program's window that
    // has the focus (or the main window). Other keys arrive as WM_KEYDOWN and
    // WM_CHAR. Whether an accelerator took it.
    bool deliverKey(Window& target, const KeyEvent& key);

    // ---- for the framework and the hosts
    void attach(Window& window);
    void detach(Window& window);
    // Reads the desktop's events into the queue; false when the desktop has gone.
    bool takeDesktopEvents(std::chrono::milliseconds wait);

private:
    // One step of the loop: one posted message, else the paints, else a wait.
    void step(std::chrono::milliseconds wait);
    void dispatch(const Message& m);
    void paintInvalidated();
    void onDesktopEvent(desktop::DesktopEvent& event);
    desktop::SendAnswer onIncomingSend(const desktop::SendEvent& event);

    std::unique_ptr<desktop::DesktopClient> desktop_;
    std::unique_ptr<Host> host_;
    std::map<Hwnd, Window*> windows_;
    Window* mainWindow_ = nullptr;
    std::deque<Message> queue_;
    std::set<Hwnd> invalid_;
    AcceleratorTable accelerators_;
    StartSignal started_ = StartSignal::fromEnvironment();
    Hwnd focus_ = 0; // this program's window that has the focus, as the desktop told
    bool quitting_ = false;
    int exitCode_ = 0;
};

} // namespace pathwise::window
