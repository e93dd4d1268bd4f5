#include "DesktopService.h"

#include "DesktopPaths.h"
#include "Socket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace pathwise::desktop {

namespace {

// Messages that only the service sends: a program that sends one is dropped.
template <class T> constexpr bool fromProgram = static_cast<int>(MessageTraits<T>::id) < 64;

bool sameModule(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool validRect(const Rect& r) {
    constexpr std::int32_t limit = 1 << 20;
    auto inRange = [](std::int32_t v) { return v > -limit && v < limit; };
    return inRange(r.left) && inRange(r.top) && inRange(r.right) && inRange(r.bottom) &&
           r.right >= r.left && r.bottom >= r.top;
}

} // namespace

DesktopService::DesktopService(Options options) : options_(std::move(options)) {}

// ---- the loop ---------------------------------------------------------------

int DesktopService::run() {
    if (auto dir = ensurePrivateDirectory(options_.directory); !dir) {
        std::fprintf(stderr, "pathwise-desktopd: %s\n", dir.error().message.c_str());
        return 1;
    }
    lock_ = Fd(::open(lockPath(options_.directory).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    auto listener = listenUnix(socketPath(options_.directory));
    if (!listener || !lock_.valid()) {
        std::fprintf(stderr, "pathwise-desktopd: %s\n",
                     listener ? "cannot open the lock file" : listener.error().message.c_str());
        return 1;
    }
    listener_ = std::move(*listener);
    setNonBlocking(listener_.get(), true);
    poller_ = Fd(::epoll_create1(EPOLL_CLOEXEC));
    if (!poller_.valid() || !watch(listener_.get(), kListenerKey)) {
        std::fprintf(stderr, "pathwise-desktopd: cannot watch the socket\n");
        return 1;
    }

    // Only the programs that have something to say are visited: the cost of
    // a message does not grow with the number of programs.
    std::array<epoll_event, 64> ready;
    for (;;) {
        const int count = ::epoll_wait(poller_.get(), ready.data(), static_cast<int>(ready.size()),
                                       pollTimeoutMs());
        if (count < 0 && errno != EINTR)
            return 1;
        for (int i = 0; i < count; ++i) {
            if (ready[i].data.u32 == kListenerKey) {
                acceptClients();
                continue;
            }
            ClientConnection* c = client(ready[i].data.u32);
            if (c == nullptr)
                continue; // dropped while an earlier event was handled
            if ((ready[i].events & EPOLLOUT) != 0 && !c->flush()) {
                drop(c->id(), "write failed");
                continue;
            }
            if ((ready[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0)
                serve(*c);
        }
        expireSends();
        if (clients_.empty() && readyToExit())
            return 0;
    }
}

bool DesktopService::watch(int fd, std::uint32_t key) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u32 = key;
    return ::epoll_ctl(poller_.get(), EPOLL_CTL_ADD, fd, &event) == 0;
}

int DesktopService::pollTimeoutMs() const {
    int timeout = clients_.empty() ? 50 : 1000;
    const auto now = Clock::now();
    for (const auto& [id, send] : sends_) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(send.deadline - now);
        timeout = std::min<int>(timeout, std::max<int>(0, static_cast<int>(left.count()) + 1));
    }
    return timeout;
}

bool DesktopService::acceptClients() {
    bool accepted = false;
    for (;;) {
        Fd socket(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.valid())
            return accepted;
        auto uid = peerUid(socket.get());
        if (!uid || *uid != ::getuid())
            continue; // another user's program: closed at once
        const std::uint32_t id = nextClient_++;
        if (!watch(socket.get(), id))
            continue; // out of memory for the watch: the program is turned away
        clients_[id] = std::make_unique<ClientConnection>(id, std::move(socket), poller_.get());
        hadClient_ = true;
        accepted = true;
    }
}

// The service ends when its last program has left (or when none came). It
// takes the start lock first, so a program that is connecting right now
// either is already counted or will start a new service.
bool DesktopService::readyToExit() {
    if (!hadClient_ && Clock::now() - started_ < options_.idleExit)
        return false;
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    if (acceptClients()) {
        ::flock(lock_.get(), LOCK_UN);
        return false;
    }
    ::unlink(socketPath(options_.directory).c_str());
    return true;
}

void DesktopService::serve(ClientConnection& c) {
    const std::uint32_t id = c.id();
    if (c.overloaded()) {
        drop(id, "does not read its messages");
        return;
    }
    if (!c.receive()) {
        drop(id, c.broken() ? "malformed frame" : "left");
        return;
    }
    while (auto frame = c.nextFrame()) {
        if (!dispatch(c, *frame)) {
            drop(id, "bad request");
            return;
        }
    }
    if (c.broken())
        drop(id, "malformed frame");
    else if (c.overloaded())
        drop(id, "does not read its messages");
}

bool DesktopService::dispatch(ClientConnection& c, const RawFrame& frame) {
    auto message = decodeMessage(frame);
    if (!message)
        return false;
    return std::visit(
        [&](const auto& m) -> bool {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else if constexpr (!fromProgram<T>) {
                return false;
            } else {
                if (c.greeted == std::is_same_v<T, Hello>)
                    return false; // Hello first, and only once
                currentSeq_ = frame.seq;
                auto reply = handle(c, m);
                if constexpr (!std::is_same_v<typename MessageTraits<T>::Reply, NoReply>) {
                    if (reply)
                        c.send(frame.seq, *reply);
                } else if (!reply) {
                    return false;
                }
                return true;
            }
        },
        *message);
}

void DesktopService::drop(std::uint32_t clientId, const char* why) {
    auto it = clients_.find(clientId);
    if (it == clients_.end())
        return;
    if (std::string(why) != "left")
        std::fprintf(stderr, "pathwise-desktopd: dropped program %s (%d): %s\n",
                     it->second->module.c_str(), it->second->pid, why);
    // Move it out first: destroying its windows tells other programs.
    std::unique_ptr<ClientConnection> gone = std::move(it->second);
    clients_.erase(it);
    for (Hwnd hwnd : windows_.ownedBy(clientId))
        if (windows_.find(hwnd) != nullptr)
            destroyWindows(hwnd);
    segments_.detachAll(clientId);
    std::vector<std::uint32_t> failed;
    for (auto& [sendId, send] : sends_)
        if (send.to == clientId || send.from == clientId)
            failed.push_back(sendId);
    for (std::uint32_t sendId : failed)
        answerSend(sendId, SendResult{Code::ReceiverGone, 0, {}});
}

void DesktopService::expireSends() {
    const auto now = Clock::now();
    std::vector<std::uint32_t> late;
    for (const auto& [sendId, send] : sends_)
        if (send.deadline <= now)
            late.push_back(sendId);
    for (std::uint32_t sendId : late)
        answerSend(sendId, SendResult{Code::Timeout, 0, {}});
}

void DesktopService::answerSend(std::uint32_t sendId, const SendResult& result) {
    auto it = sends_.find(sendId);
    if (it == sends_.end())
        return;
    const PendingSend& send = it->second;
    if (ClientConnection* sender = client(send.from)) {
        if (send.destroying == 0)
            sender->send(send.seq, result);
        else if (windows_.find(send.destroying) == nullptr)
            sender->send(send.seq, StatusReply{Code::Ok});
        else
            sender->send(send.seq,
                         StatusReply{result.code == Code::Ok ? Code::Refused : result.code});
    }
    sends_.erase(it);
}

// ---- helpers ----------------------------------------------------------------

ClientConnection* DesktopService::client(std::uint32_t id) {
    auto it = clients_.find(id);
    return it == clients_.end() ? nullptr : it->second.get();
}

ClientConnection* DesktopService::ownerOf(Hwnd hwnd) {
    const WindowRecord* record = windows_.find(hwnd);
    return record == nullptr ? nullptr : client(record->client);
}

void DesktopService::destroyWindows(Hwnd hwnd) {
    for (Hwnd gone : windows_.withDependents(hwnd))
        forget(gone);
}

// Removes one window and tells the programs whose windows own it or hold it.
void DesktopService::forget(Hwnd hwnd) {
    const WindowRecord* record = windows_.find(hwnd);
    if (record == nullptr)
        return;
    const WindowDestroyedEvent event{hwnd, record->info.owner != 0 ? record->info.owner
                                                                   : record->info.parent};
    std::vector<std::uint32_t> told{record->client};
    for (Hwnd related : {record->info.owner, record->info.parent})
        if (const WindowRecord* r = windows_.find(related))
            told.push_back(r->client);
    windows_.remove(hwnd);
    std::sort(told.begin(), told.end());
    told.erase(std::unique(told.begin(), told.end()), told.end());
    for (std::uint32_t id : told)
        if (ClientConnection* c = client(id))
            c->send(0, event);
    if (focus_ == hwnd)
        focus_ = 0;
    if (active_ == hwnd)
        active_ = 0;
    if (capture_ == hwnd)
        capture_ = 0;
}

void DesktopService::notifyChanged(const WindowRecord& record, std::uint32_t requester) {
    if (record.client == requester)
        return;
    if (ClientConnection* owner = client(record.client))
        owner->send(0, WindowChangedEvent{record.info});
}

void DesktopService::moveFocus(Hwnd to) {
    const Hwnd from = focus_;
    if (from == to)
        return;
    focus_ = to;
    if (ClientConnection* loser = ownerOf(from))
        loser->send(0, FocusEvent{from, false, to});
    if (ClientConnection* gainer = ownerOf(to))
        gainer->send(0, FocusEvent{to, true, from});
}

void DesktopService::activate(Hwnd topLevel) {
    const Hwnd from = active_;
    windows_.raise(topLevel);
    if (from == topLevel)
        return;
    active_ = topLevel;
    if (ClientConnection* loser = ownerOf(from))
        loser->send(0, ActivateEvent{from, false, topLevel});
    if (ClientConnection* gainer = ownerOf(topLevel))
        gainer->send(0, ActivateEvent{topLevel, true, from});
}

// ---- handlers ---------------------------------------------------------------

std::optional<Welcome> DesktopService::handle(ClientConnection& c, const Hello& m) {
    c.greeted = true;
    c.module = m.module;
    c.pid = m.pid;
    return Welcome{c.id(), screen_, static_cast<std::uint32_t>(options_.sendTimeout.count())};
}

std::optional<CreateReply> DesktopService::handle(ClientConnection& c, const CreateWindow& m) {
    const bool ownerOk = m.owner == 0 || windows_.find(m.owner) != nullptr;
    const WindowRecord* parent = m.parent == 0 ? nullptr : windows_.find(m.parent);
    // A control lives in its parent's program.
    const bool parentOk = m.parent == 0 || (parent != nullptr && parent->client == c.id());
    if (!ownerOk || !parentOk || !validRect(m.rect) || m.className.empty())
        return CreateReply{Code::Refused, 0};
    if (windows_.countOwnedBy(c.id()) >= kMaxWindowsPerProgram)
        return CreateReply{Code::AtLimit, 0};
    WindowInfo info;
    info.className = m.className;
    info.title = m.title;
    info.module = c.module;
    info.pid = c.pid;
    info.owner = m.owner;
    info.parent = m.parent;
    info.controlId = m.controlId;
    info.rect = m.rect;
    info.flags = m.flags & (kVisible | kMinimised | kTopMost | kEnabled);
    info.style = m.style;
    const auto hwnd = windows_.add(std::move(info), c.id());
    return hwnd ? CreateReply{Code::Ok, *hwnd} : CreateReply{Code::Exhausted, 0};
}

// The owner destroys its own windows; another program's request is handed to
// the owner as a message, which it answers once the window is gone.
std::optional<StatusReply> DesktopService::handle(ClientConnection& c, const DestroyWindow& m) {
    const WindowRecord* record = windows_.find(m.hwnd);
    if (record == nullptr)
        return StatusReply{Code::NoWindow};
    if (record->client == c.id()) {
        destroyWindows(m.hwnd);
        return StatusReply{Code::Ok};
    }
    if (ownerOf(m.hwnd)->queueFull())
        return StatusReply{Code::QueueFull};
    forward(c, SendMessage{m.hwnd, kDestroyRequest, 0, 0, {}}, m.hwnd);
    return std::nullopt;
}

std::optional<HandleReply> DesktopService::handle(ClientConnection&, const FindWindow& m) {
    return HandleReply{
        windows_.findByClass(m.parent, m.className, m.matchTitle ? &m.title : nullptr)};
}

std::optional<WindowInfoReply> DesktopService::handle(ClientConnection&, const GetWindowInfo& m) {
    const WindowRecord* record = windows_.find(m.hwnd);
    if (record == nullptr)
        return WindowInfoReply{false, {}};
    return WindowInfoReply{true, record->info};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection& c, const SetWindowText& m) {
    WindowRecord* record = windows_.find(m.hwnd);
    if (record == nullptr)
        return StatusReply{Code::NoWindow};
    record->info.title = m.title;
    notifyChanged(*record, c.id());
    return StatusReply{Code::Ok};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection& c, const SetWindowPos& m) {
    WindowRecord* record = windows_.find(m.hwnd);
    if (record == nullptr)
        return StatusReply{Code::NoWindow};
    Rect rect = record->info.rect;
    if ((m.swpFlags & kSwpNoMove) == 0) {
        rect.right += m.rect.left - rect.left;
        rect.bottom += m.rect.top - rect.top;
        rect.left = m.rect.left;
        rect.top = m.rect.top;
    }
    if ((m.swpFlags & kSwpNoSize) == 0) {
        rect.right = rect.left + m.rect.width();
        rect.bottom = rect.top + m.rect.height();
    }
    if (!validRect(rect) || !validRect(m.rect))
        return StatusReply{Code::Refused};
    record->info.rect = rect;
    if ((m.swpFlags & kSwpShow) != 0)
        record->info.flags |= kVisible;
    if ((m.swpFlags & kSwpHide) != 0)
        record->info.flags &= ~kVisible;
    if ((m.swpFlags & kSwpNoZOrder) == 0) {
        switch (m.insertAfter) {
        case static_cast<std::int32_t>(ZPlace::Top):
            windows_.raise(m.hwnd);
            break;
        case static_cast<std::int32_t>(ZPlace::Bottom):
            windows_.lower(m.hwnd);
            break;
        case static_cast<std::int32_t>(ZPlace::TopMost):
            windows_.setTopMost(m.hwnd, true);
            break;
        case static_cast<std::int32_t>(ZPlace::NoTopMost):
            windows_.setTopMost(m.hwnd, false);
            break;
        default:
            windows_.placeBelow(m.hwnd, static_cast<Hwnd>(m.insertAfter));
        }
    }
    notifyChanged(*windows_.find(m.hwnd), c.id());
    return StatusReply{Code::Ok};
}

std::optional<ShowReply> DesktopService::handle(ClientConnection& c, const ShowWindow& m) {
    WindowRecord* record = windows_.find(m.hwnd);
    if (record == nullptr)
        return ShowReply{Code::NoWindow, false};
    if (m.command > kMaxShowCommand)
        return ShowReply{Code::Refused, false};
    std::uint32_t& flags = record->info.flags;
    const bool wasVisible = (flags & kVisible) != 0;
    switch (static_cast<ShowCommand>(m.command)) {
    case ShowCommand::Hide:
        flags &= ~kVisible;
        break;
    case ShowCommand::Minimise:
        flags |= kVisible | kMinimised;
        break;
    case ShowCommand::Show:
        flags |= kVisible;
        break;
    case ShowCommand::Normal:
    case ShowCommand::Restore:
        flags = (flags | kVisible) & ~kMinimised;
        break;
    }
    notifyChanged(*record, c.id());
    return ShowReply{Code::Ok, wasVisible};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection& c, const EnableWindow& m) {
    WindowRecord* record = windows_.find(m.hwnd);
    if (record == nullptr)
        return StatusReply{Code::NoWindow};
    if (m.enable)
        record->info.flags |= kEnabled;
    else
        record->info.flags &= ~kEnabled;
    notifyChanged(*record, c.id());
    return StatusReply{Code::Ok};
}

// The focus moves, and the window's top-level window becomes the active one.
std::optional<HandleReply> DesktopService::handle(ClientConnection&, const SetFocus& m) {
    const Hwnd previous = focus_;
    if (m.hwnd != 0 && windows_.find(m.hwnd) == nullptr)
        return HandleReply{0};
    if (m.hwnd != 0)
        activate(windows_.topLevelOf(m.hwnd));
    moveFocus(m.hwnd);
    return HandleReply{previous};
}

std::optional<HandleReply> DesktopService::handle(ClientConnection&, const GetFocus&) {
    return HandleReply{focus_};
}

// Activating a window also gives it the focus unless the focus is already
// inside it.
std::optional<HandleReply> DesktopService::handle(ClientConnection&, const SetActiveWindow& m) {
    const Hwnd previous = active_;
    if (windows_.find(m.hwnd) == nullptr)
        return HandleReply{0};
    const Hwnd top = windows_.topLevelOf(m.hwnd);
    activate(top);
    if (focus_ == 0 || windows_.topLevelOf(focus_) != top)
        moveFocus(top);
    return HandleReply{previous};
}

std::optional<HandleReply> DesktopService::handle(ClientConnection&, const GetActiveWindow&) {
    return HandleReply{active_};
}

std::optional<HandleReply> DesktopService::handle(ClientConnection&, const SetCapture& m) {
    const Hwnd previous = capture_;
    if (m.hwnd == 0 || windows_.find(m.hwnd) != nullptr)
        capture_ = m.hwnd;
    return HandleReply{previous};
}

std::optional<HandleReply> DesktopService::handle(ClientConnection&, const GetCapture&) {
    return HandleReply{capture_};
}

std::optional<HandleListReply> DesktopService::handle(ClientConnection&, const ListWindows& m) {
    if (m.parent != 0 && windows_.find(m.parent) == nullptr)
        return HandleListReply{};
    return HandleListReply{windows_.list(m.parent)};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection&, const Invalidate& m) {
    ClientConnection* owner = ownerOf(m.hwnd);
    if (owner == nullptr)
        return StatusReply{Code::NoWindow};
    if (owner->queueFull())
        return StatusReply{Code::QueueFull};
    owner->send(0, PaintEvent{m.hwnd});
    return StatusReply{Code::Ok};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection&, const PostMessage& m) {
    ClientConnection* owner = ownerOf(m.hwnd);
    if (owner == nullptr)
        return StatusReply{Code::NoWindow};
    if (owner->queueFull())
        return StatusReply{Code::QueueFull};
    owner->send(0, PostedEvent{m.hwnd, m.msg, m.wparam, m.lparam, m.text});
    return StatusReply{Code::Ok};
}

// Handed to the window's program at once; answered when it replies, when it
// leaves, or when the bound has passed.
std::optional<SendResult> DesktopService::handle(ClientConnection& c, const SendMessage& m) {
    ClientConnection* owner = ownerOf(m.hwnd);
    if (owner == nullptr)
        return SendResult{Code::NoWindow, 0, {}};
    if (owner->queueFull())
        return SendResult{Code::QueueFull, 0, {}};
    forward(c, m, 0);
    return std::nullopt;
}

void DesktopService::forward(ClientConnection& from, const SendMessage& m, Hwnd destroying) {
    ClientConnection* owner = ownerOf(m.hwnd);
    const std::uint32_t sendId = nextSend_++;
    if (nextSend_ == 0)
        nextSend_ = 1;
    sends_[sendId] = PendingSend{from.id(), currentSeq_, owner->id(),
                                 Clock::now() + options_.sendTimeout, destroying};
    owner->send(0, SendEvent{sendId, m.hwnd, m.msg, m.wparam, m.lparam, m.text});
}

// A reply to a send this program did not receive is ignored: the send may
// have timed out already.
std::optional<NoReply> DesktopService::handle(ClientConnection& c, const SendReply& m) {
    auto it = sends_.find(m.sendId);
    if (it != sends_.end() && it->second.to == c.id())
        answerSend(m.sendId, SendResult{Code::Ok, m.result, m.text});
    return NoReply{};
}

std::optional<CountReply> DesktopService::handle(ClientConnection&, const ModuleUsage& m) {
    auto count = std::count_if(clients_.begin(), clients_.end(), [&](auto& entry) {
        return sameModule(entry.second->module, m.module);
    });
    return CountReply{static_cast<std::uint32_t>(count)};
}

std::optional<SegmentReply> DesktopService::handle(ClientConnection& c, const AttachSegment& m) {
    if (segments_.heldCount(c.id()) >= kMaxSegmentsPerProgram && !segments_.holds(m.name, c.id()))
        return SegmentReply{Code::AtLimit, 0, false};
    auto attached = segments_.attach(m.name, m.size, c.id());
    if (!attached)
        return SegmentReply{Code::Refused, 0, false};
    c.send(currentSeq_, SegmentReply{Code::Ok, attached->size, attached->created}, attached->fd);
    return std::nullopt;
}

std::optional<StatusReply> DesktopService::handle(ClientConnection& c, const DetachSegment& m) {
    return StatusReply{segments_.detach(m.name, c.id()) ? Code::Ok : Code::Refused};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection&, const SetScreenRect& m) {
    if (!validRect(m.rect) || m.rect.width() == 0 || m.rect.height() == 0)
        return StatusReply{Code::Refused};
    screen_ = m.rect;
    return StatusReply{Code::Ok};
}

std::optional<RectReply> DesktopService::handle(ClientConnection&, const GetScreenRect&) {
    return RectReply{screen_};
}

std::optional<Pong> DesktopService::handle(ClientConnection&, const Ping&) {
    return Pong{};
}

std::optional<StatusReply> DesktopService::handle(ClientConnection& c, const NameProgram& m) {
    c.name = m.name;
    return StatusReply{Code::Ok};
}

// In the order the programs connected.
std::optional<ProgramListReply> DesktopService::handle(ClientConnection&, const ListPrograms&) {
    ProgramListReply reply;
    for (const auto& [id, client] : clients_)
        if (client->greeted)
            reply.programs.push_back({client->module,
                                      client->name.empty() ? client->module : client->name,
                                      client->pid});
    return reply;
}

} // namespace pathwise::desktop
