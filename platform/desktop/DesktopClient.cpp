#include "DesktopClient.h"

#include "DesktopPaths.h"
#include "ServiceLauncher.h"
#include "Socket.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace pathwise::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// How long a request may wait beyond the service's own bound on sends before
// the service is taken to be gone.
constexpr std::chrono::milliseconds kServiceGrace{5000};

} // namespace

DesktopClient::DesktopClient(Fd socket) : socket_(std::move(socket)) {}

DesktopClient::~DesktopClient() = default;

Result<std::unique_ptr<DesktopClient>> DesktopClient::connect(const std::string& module) {
    return connect(module, desktopDirectory());
}

Result<std::unique_ptr<DesktopClient>> DesktopClient::connect(const std::string& module,
                                                              const std::filesystem::path& dir) {
    if (auto privateDir = ensurePrivateDirectory(dir); !privateDir)
        return privateDir.error();
    // Hold the start lock until the service has greeted us (see DesktopService).
    auto lock = StartLock::take(dir);
    if (!lock)
        return lock.error();
    auto socket = connectOrStart(dir);
    if (!socket)
        return socket.error();
    std::unique_ptr<DesktopClient> client(new DesktopClient(std::move(*socket)));
    auto welcome = client->call(Hello{module, static_cast<std::int32_t>(::getpid())});
    if (!welcome)
        return welcome.error();
    client->clientId_ = welcome->clientId;
    client->sendTimeout_ = std::chrono::milliseconds(welcome->sendTimeoutMs);
    return client;
}

// ---- the wire -----------------------------------------------------------------

Status DesktopClient::lost(const std::string& why) {
    socket_.reset();
    return Error{"desktop service: " + why};
}

Status DesktopClient::write(const std::vector<std::uint8_t>& frame) {
    if (!socket_.valid())
        return Error{"desktop service: not connected"};
    std::size_t done = 0;
    while (done < frame.size()) {
        long n = sendChunk(socket_.get(), std::span(frame.data() + done, frame.size() - done), -1);
        if (n < 0)
            return lost(std::string("write failed: ") + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
    return Ok{};
}

// Routes the frames read, up to and with the first reply: the caller takes
// its reply (and records, say, the window it made) before a message sent
// after it is served.
void DesktopClient::routeUpToAReply() {
    while (!unrouted_.empty()) {
        RawFrame frame = std::move(unrouted_.front());
        unrouted_.pop_front();
        const bool reply = frame.seq != 0;
        route(std::move(frame));
        if (reply)
            return;
    }
}

Status DesktopClient::readSome(int timeoutMs) {
    if (!socket_.valid())
        return Error{"desktop service: not connected"};
    if (!unrouted_.empty()) {
        routeUpToAReply();
        return Ok{};
    }
    pollfd p{socket_.get(), POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready < 0 && errno != EINTR)
        return lost(std::string("poll failed: ") + std::strerror(errno));
    if (ready <= 0)
        return Ok{};
    std::array<std::uint8_t, 64 * 1024> buffer;
    long n = receiveChunk(socket_.get(), buffer, fds_);
    if (n == 0)
        return lost("the service has gone");
    if (n < 0)
        return errno == EAGAIN || errno == EINTR
                   ? Status(Ok{})
                   : lost(std::string("read failed: ") + std::strerror(errno));
    reader_.append(std::span(buffer.data(), static_cast<std::size_t>(n)));
    if (reader_.broken())
        return lost("malformed frame from the service");
    while (auto frame = reader_.next())
        unrouted_.push_back(std::move(*frame));
    routeUpToAReply();
    return Ok{};
}

void DesktopClient::route(RawFrame frame) {
    if (frame.seq != 0) {
        replies_[frame.seq] = std::move(frame);
        return;
    }
    auto message = decodeMessage(frame);
    if (!message)
        return;
    std::visit(
        [this](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, SendEvent>)
                answer(m);
            else if constexpr (std::is_constructible_v<DesktopEvent, T>)
                events_.emplace_back(std::move(m));
        },
        *message);
}

void DesktopClient::answer(const SendEvent& event) {
    SendAnswer reply;
    if (sendHandler_) {
        reply = sendHandler_(event);
    } else if (event.msg == kDestroyRequest) {
        reply.result = destroyWindow(event.hwnd) ? 1 : 0;
    }
    (void)write(encodeFrame(0, SendReply{event.sendId, reply.result, reply.text}));
}

template <class T> Result<typename MessageTraits<T>::Reply> DesktopClient::call(const T& request) {
    using Reply = typename MessageTraits<T>::Reply;
    const std::uint32_t seq = nextSeq_++;
    if (nextSeq_ == 0)
        nextSeq_ = 1;
    if (auto sent = write(encodeFrame(seq, request)); !sent)
        return sent.error();
    const auto deadline = Clock::now() + sendTimeout_ + kServiceGrace;
    for (;;) {
        if (auto it = replies_.find(seq); it != replies_.end()) {
            RawFrame frame = std::move(it->second);
            replies_.erase(it);
            auto message = decodeMessage(frame);
            if (!message || !std::holds_alternative<Reply>(*message))
                return lost(std::string("unexpected reply to ") + MessageTraits<T>::name).error();
            return std::get<Reply>(std::move(*message));
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return lost(std::string("no reply to ") + MessageTraits<T>::name).error();
        if (auto read = readSome(static_cast<int>(left.count())); !read)
            return read.error();
    }
}

// ---- events -------------------------------------------------------------------

Status DesktopClient::pump(std::chrono::milliseconds wait) {
    auto read = readSome(static_cast<int>(wait.count()));
    if (!read)
        return read;
    // Outside a call no reply is awaited: route all that was read.
    while (!unrouted_.empty())
        routeUpToAReply();
    // Take whatever else is already there without waiting.
    while (socket_.valid()) {
        pollfd p{socket_.get(), POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0)
            break;
        if (auto more = readSome(0); !more)
            return more;
        while (!unrouted_.empty())
            routeUpToAReply();
    }
    return Ok{};
}

std::optional<DesktopEvent> DesktopClient::takeEvent() {
    if (events_.empty())
        return std::nullopt;
    DesktopEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

// ---- requests -----------------------------------------------------------------

namespace {

// Why the service refused a request, in words for the program's own log.
std::string refusal(Code code) {
    switch (code) {
    case Code::NoWindow:
        return "no such window";
    case Code::QueueFull:
        return "the receiving program has too many messages waiting unread";
    case Code::Exhausted:
        return "the desktop has no handle left";
    default:
        return "refused";
    }
}

Status statusOf(const Result<StatusReply>& reply, const char* what) {
    if (!reply)
        return reply.error();
    if (reply->code == Code::Ok)
        return Ok{};
    return Error{std::string(what) + ": " + refusal(reply->code)};
}

} // namespace

Result<Hwnd> DesktopClient::createWindow(const CreateWindow& request) {
    auto reply = call(request);
    if (!reply)
        return reply.error();
    if (reply->code == Code::AtLimit)
        return Error{"create window: this program already owns " +
                     std::to_string(kMaxWindowsPerProgram) + " windows, as many as one may"};
    if (reply->code != Code::Ok || reply->hwnd == 0)
        return Error{"create window: " + refusal(reply->code)};
    return reply->hwnd;
}

Status DesktopClient::destroyWindow(Hwnd hwnd) {
    return statusOf(call(DestroyWindow{hwnd}), "destroy window");
}

Hwnd DesktopClient::findWindow(const std::string& className, const std::string* title,
                               Hwnd parent) {
    auto reply =
        call(FindWindow{className, title ? *title : std::string(), title != nullptr, parent});
    return reply ? reply->hwnd : 0;
}

std::optional<WindowInfo> DesktopClient::windowInfo(Hwnd hwnd) {
    auto reply = call(GetWindowInfo{hwnd});
    if (!reply || !reply->found)
        return std::nullopt;
    return reply->info;
}

Status DesktopClient::setWindowText(Hwnd hwnd, const std::string& title) {
    return statusOf(call(SetWindowText{hwnd, title}), "set window text");
}

Status DesktopClient::setWindowPos(Hwnd hwnd, std::int32_t insertAfter, Rect rect,
                                   std::uint32_t swpFlags) {
    return statusOf(call(SetWindowPos{hwnd, insertAfter, rect, swpFlags}), "set window position");
}

Result<bool> DesktopClient::showWindow(Hwnd hwnd, ShowCommand command) {
    auto reply = call(ShowWindow{hwnd, static_cast<std::uint32_t>(command)});
    if (!reply)
        return reply.error();
    if (reply->code != Code::Ok)
        return Error{"show window: no such window"};
    return reply->wasVisible;
}

Status DesktopClient::enableWindow(Hwnd hwnd, bool enable) {
    return statusOf(call(EnableWindow{hwnd, enable}), "enable window");
}

std::vector<Hwnd> DesktopClient::listWindows(Hwnd parent) {
    auto reply = call(ListWindows{parent});
    return reply ? reply->handles : std::vector<Hwnd>{};
}

Status DesktopClient::invalidate(Hwnd hwnd) {
    return statusOf(call(Invalidate{hwnd}), "invalidate");
}

Hwnd DesktopClient::setFocus(Hwnd hwnd) {
    return call(SetFocus{hwnd}).valueOr({}).hwnd;
}
Hwnd DesktopClient::focus() {
    return call(GetFocus{}).valueOr({}).hwnd;
}
Hwnd DesktopClient::setActiveWindow(Hwnd hwnd) {
    return call(SetActiveWindow{hwnd}).valueOr({}).hwnd;
}
Hwnd DesktopClient::activeWindow() {
    return call(GetActiveWindow{}).valueOr({}).hwnd;
}
Hwnd DesktopClient::setCapture(Hwnd hwnd) {
    return call(SetCapture{hwnd}).valueOr({}).hwnd;
}
Hwnd DesktopClient::capture() {
    return call(GetCapture{}).valueOr({}).hwnd;
}

Status DesktopClient::post(Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam, std::int32_t lparam,
                           const std::string& text) {
    return statusOf(call(PostMessage{hwnd, msg, wparam, lparam, text}), "post");
}

Result<SendAnswer> DesktopClient::send(Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam,
                                       std::int32_t lparam, const std::string& text) {
    auto reply = call(SendMessage{hwnd, msg, wparam, lparam, text});
    if (!reply)
        return reply.error();
    switch (reply->code) {
    case Code::Ok:
        return SendAnswer{reply->result, std::move(reply->text)};
    case Code::NoWindow:
        return Error{"send: no such window"};
    case Code::ReceiverGone:
        return Error{"send: the receiving program has gone"};
    case Code::Timeout:
        return Error{"send: the receiving program does not answer"};
    default:
        return Error{"send: " + refusal(reply->code)};
    }
}

std::uint32_t DesktopClient::moduleUsage(const std::string& module) {
    return call(ModuleUsage{module}).valueOr({}).count;
}

Result<SharedSegment> DesktopClient::attachSegment(const std::string& name, std::uint32_t size) {
    auto reply = call(AttachSegment{name, size});
    if (!reply)
        return reply.error();
    if (reply->code == Code::AtLimit)
        return Error{"attach segment " + name + ": this program already holds " +
                     std::to_string(kMaxSegmentsPerProgram) + " segments, as many as one may"};
    if (reply->code != Code::Ok)
        return Error{"attach segment " + name + ": refused"};
    if (fds_.empty())
        return lost("segment reply without its memory").error();
    Fd memory = std::move(fds_.front());
    fds_.pop_front();
    void* mapped =
        ::mmap(nullptr, reply->size, PROT_READ | PROT_WRITE, MAP_SHARED, memory.get(), 0);
    if (mapped == MAP_FAILED)
        return Error{"attach segment " + name + ": " + std::strerror(errno)};
    return SharedSegment(name, mapped, reply->size, reply->created);
}

Status DesktopClient::detachSegment(const std::string& name) {
    return statusOf(call(DetachSegment{name}), "detach segment");
}

Rect DesktopClient::screenRect() {
    return call(GetScreenRect{}).valueOr({}).rect;
}

Status DesktopClient::setScreenRect(Rect rect) {
    return statusOf(call(SetScreenRect{rect}), "set screen rectangle");
}

Status DesktopClient::nameProgram(const std::string& name) {
    return statusOf(call(NameProgram{name}), "name the program");
}

std::vector<ProgramInfo> DesktopClient::listPrograms() {
    return call(ListPrograms{}).valueOr({}).programs;
}

Status DesktopClient::ping() {
    auto reply = call(Ping{});
    if (!reply)
        return reply.error();
    return Ok{};
}

} // namespace pathwise::desktop
