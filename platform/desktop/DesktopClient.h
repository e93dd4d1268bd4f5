#pragma once

// A program's connection to the desktop service. Each program has one,
// shared by its window framework and the libraries it loads. It is used from
// the program's main thread only.
//
// Requests wait for their reply. While a request waits, messages that other
// programs send to this program's windows are served at once through the send
// handler, so two programs that send to each other do not block each other.
// Everything else that arrives (posted messages, focus changes, paint
// requests) is queued until the program takes it with takeEvent().

#include "Fd.h"
#include "Frame.h"
#include "Protocol.h"
#include "Result.h"
#include "SharedSegment.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pathwise::desktop {

struct SendAnswer {
    std::int32_t result = 0;
    std::string text;
};

using DesktopEvent = std::variant<PostedEvent, FocusEvent, ActivateEvent, WindowDestroyedEvent,
                                  WindowChangedEvent, PaintEvent>;

class DesktopClient {
public:
    // Connects to the desktop of `dir`, starting its service when none runs.
    // `module` is this program's module name, as other programs count it.
    static Result<std::unique_ptr<DesktopClient>> connect(const std::string& module,
                                                          const std::filesystem::path& dir);
    static Result<std::unique_ptr<DesktopClient>> connect(const std::string& module);

    DesktopClient(const DesktopClient&) = delete;
    DesktopClient& operator=(const DesktopClient&) = delete;
    ~DesktopClient();

    std::uint32_t clientId() const { return clientId_; }
    bool connected() const { return socket_.valid(); }
    // The descriptor to watch for readability; then call pump().
    int fd() const { return socket_.get(); }
    std::chrono::milliseconds sendTimeout() const { return sendTimeout_; }

    // ---- windows
    Result<Hwnd> createWindow(const CreateWindow& request);
    Status destroyWindow(Hwnd hwnd);
    Hwnd findWindow(const std::string& className, const std::string* title = nullptr,
                    Hwnd parent = 0);
    std::optional<WindowInfo> windowInfo(Hwnd hwnd);
    bool isWindow(Hwnd hwnd) { return windowInfo(hwnd).has_value(); }
    Status setWindowText(Hwnd hwnd, const std::string& title);
    Status setWindowPos(Hwnd hwnd, std::int32_t insertAfter, Rect rect, std::uint32_t swpFlags);
    // Whether the window was visible before.
    Result<bool> showWindow(Hwnd hwnd, ShowCommand command);
    Status enableWindow(Hwnd hwnd, bool enable);
    std::vector<Hwnd> listWindows(Hwnd parent = 0);
    Status invalidate(Hwnd hwnd);

    // ---- focus, activation, capture: each setter returns the previous one
    Hwnd setFocus(Hwnd hwnd);
    Hwnd focus();
    Hwnd setActiveWindow(Hwnd hwnd);
    Hwnd activeWindow();
    Hwnd setCapture(Hwnd hwnd);
    Hwnd capture();

    // ---- messages
    Status post(Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam = 0, std::int32_t lparam = 0,
                const std::string& text = {});
    Result<SendAnswer> send(Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam = 0,
                            std::int32_t lparam = 0, const std::string& text = {});

    // ---- programs, segments, screen
    std::uint32_t moduleUsage(const std::string& module);
    Result<SharedSegment> attachSegment(const std::string& name, std::uint32_t size);
    Status detachSegment(const std::string& name);
    Rect screenRect();
    Status setScreenRect(Rect rect);
    Status ping();
    // Frames read but not routed yet (they came after a reply): a wait for
    // input must take them before it sleeps.
    bool hasUnrouted() const { return !unrouted_.empty(); }
    // Gives this program the name it goes by on the desktop.
    Status nameProgram(const std::string& name);
    // The programs connected, in the order they connected.
    std::vector<ProgramInfo> listPrograms();

    // ---- what arrives
    using SendHandler = std::function<SendAnswer(const SendEvent&)>;
    // Serves messages sent to this program's windows. Without one, a request
    // to destroy a window is carried out and every other message answers 0.
    void setSendHandler(SendHandler handler) { sendHandler_ = std::move(handler); }
    // Reads what has arrived, waiting up to `wait` for something. Sends are
    // answered; other events are queued. An error when the service has gone.
    Status pump(std::chrono::milliseconds wait);
    std::optional<DesktopEvent> takeEvent();
    bool hasEvents() const { return !events_.empty(); }

private:
    explicit DesktopClient(Fd socket);

    template <class T> Result<typename MessageTraits<T>::Reply> call(const T& request);
    Status write(const std::vector<std::uint8_t>& frame);
    Status readSome(int timeoutMs);
    void routeUpToAReply();
    void route(RawFrame frame);
    void answer(const SendEvent& event);
    Status lost(const std::string& why);

    Fd socket_;
    FrameReader reader_;
    std::deque<Fd> fds_;
    std::map<std::uint32_t, RawFrame> replies_;
    std::deque<RawFrame> unrouted_; // read, not routed yet: see routeUpToAReply
    std::deque<DesktopEvent> events_;
    std::uint32_t nextSeq_ = 1;
    std::uint32_t clientId_ = 0;
    std::chrono::milliseconds sendTimeout_{5000};
    SendHandler sendHandler_;
};

} // namespace pathwise::desktop
