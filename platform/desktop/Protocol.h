#pragma once

// The desktop protocol: every request, reply and event between a program and
// the desktop service, declared once. The structures below give each
// message's fields; PATHWISE_DESKTOP_MESSAGES lists every message with its
// number and its reply. Encoding, decoding and the service's dispatch all
// follow from these two.
//
// A frame is a 12-byte header and the message's fields:
//   u32 size (bytes after this field)  u16 message number  u16 zero  u32 sequence
// A request carries a sequence number that its reply repeats; events carry 0.

#include "Wire.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace pathwise::desktop {

using Hwnd = std::uint16_t;

#define PATHWISE_FIELDS(...)                                                                       \
    auto fields() {                                                                                \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    auto fields() const {                                                                          \
        return std::tie(__VA_ARGS__);                                                              \
    }

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
    PATHWISE_FIELDS(left, top, right, bottom)
};

// State flags of a window record.
enum WindowFlag : std::uint32_t {
    kVisible = 1u << 0,
    kMinimised = 1u << 1,
    kTopMost = 1u << 2,
    kEnabled = 1u << 3,
};

// Outcome of a request, in every reply that can fail.
enum class Code : std::uint32_t {
    Ok = 0,
    NoWindow = 1,     // the handle names no window
    ReceiverGone = 2, // the receiving program left before it answered
    Timeout = 3,      // the receiving program did not answer in time
    Refused = 4,      // the request is not allowed or its values are out of range
    Exhausted = 5,    // no handle or memory left
    AtLimit = 6,      // the program already has as many windows or segments as one may
    QueueFull = 7,    // the receiving program has too much waiting unread
};
inline bool wireValid(Code c) {
    return static_cast<std::uint32_t>(c) <= 7;
}

// What one program may have at once.
inline constexpr std::size_t kMaxWindowsPerProgram = 10000;
inline constexpr std::size_t kMaxSegmentsPerProgram = 64;
// What may wait for a program that does not read: beyond either bound, a
// message posted or sent to it, or a paint asked for, is refused and its
// sender told so, and the service's memory stays bounded.
inline constexpr std::size_t kMaxQueuedMessages = 10000;
inline constexpr std::size_t kMaxQueuedBytes = 4u * 1024 * 1024;
// The service's own notices (focus, changes, replies) are not refused; a
// program that lets this much pile up unread is dropped.
inline constexpr std::size_t kMaxPendingOutput = 16u * 1024 * 1024;

// ShowWindow commands.
enum class ShowCommand : std::uint32_t {
    Hide = 0,
    Normal = 1,
    Minimise = 2,
    Show = 3,
    Restore = 4
};
inline constexpr std::uint32_t kMaxShowCommand = 4;

// SetWindowPos: where in the z-order, and what to leave alone.
enum class ZPlace : std::int32_t { Top = 0, Bottom = 1, TopMost = -1, NoTopMost = -2 };
enum SwpFlag : std::uint32_t {
    kSwpNoSize = 1u << 0,
    kSwpNoMove = 1u << 1,
    kSwpNoZOrder = 1u << 2,
    kSwpShow = 1u << 3,
    kSwpHide = 1u << 4,
};

// A message sent by one program to ask the owner of a window to destroy it.
inline constexpr std::uint32_t kDestroyRequest = 0x10001;

struct WindowInfo {
    Hwnd hwnd = 0;
    std::string className;
    std::string title;
    std::string module; // the owning program's module name
    std::int32_t pid = 0;
    Hwnd owner = 0;
    Hwnd parent = 0;
    std::int32_t controlId = 0;
    Rect rect;
    std::uint32_t flags = 0;
    std::uint32_t style = 0; // the framework's own style bits, kept for other programs
    PATHWISE_FIELDS(hwnd, className, title, module, pid, owner, parent, controlId, rect, flags,
                    style)
};

// ---- requests -------------------------------------------------------------

struct Hello {
    std::string module;
    std::int32_t pid = 0;
    PATHWISE_FIELDS(module, pid)
};
struct CreateWindow {
    std::string className;
    std::string title;
    Hwnd owner = 0;
    Hwnd parent = 0;
    std::int32_t controlId = 0;
    Rect rect;
    std::uint32_t flags = 0;
    std::uint32_t style = 0;
    PATHWISE_FIELDS(className, title, owner, parent, controlId, rect, flags, style)
};
struct DestroyWindow {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};
struct FindWindow {
    std::string className;
    std::string title;
    bool matchTitle = false;
    Hwnd parent = 0; // 0: top-level windows; else the children of that window
    PATHWISE_FIELDS(className, title, matchTitle, parent)
};
struct GetWindowInfo {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};
struct SetWindowText {
    Hwnd hwnd = 0;
    std::string title;
    PATHWISE_FIELDS(hwnd, title)
};
struct SetWindowPos {
    Hwnd hwnd = 0;
    std::int32_t insertAfter = 0; // a ZPlace or a window handle to place below
    Rect rect;
    std::uint32_t swpFlags = 0;
    PATHWISE_FIELDS(hwnd, insertAfter, rect, swpFlags)
};
struct ShowWindow {
    Hwnd hwnd = 0;
    std::uint32_t command = 0;
    PATHWISE_FIELDS(hwnd, command)
};
struct EnableWindow {
    Hwnd hwnd = 0;
    bool enable = true;
    PATHWISE_FIELDS(hwnd, enable)
};
struct SetFocus {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};
struct GetFocus {
    PATHWISE_FIELDS()
};
struct SetActiveWindow {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};
struct GetActiveWindow {
    PATHWISE_FIELDS()
};
struct SetCapture {
    Hwnd hwnd = 0; // 0 releases the capture
    PATHWISE_FIELDS(hwnd)
};
struct GetCapture {
    PATHWISE_FIELDS()
};
struct ListWindows {
    Hwnd parent = 0; // 0: top-level windows, top of the z-order first
    PATHWISE_FIELDS(parent)
};
struct Invalidate {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};
struct PostMessage {
    Hwnd hwnd = 0;
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    std::string text;
    PATHWISE_FIELDS(hwnd, msg, wparam, lparam, text)
};
struct SendMessage {
    Hwnd hwnd = 0;
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    std::string text;
    PATHWISE_FIELDS(hwnd, msg, wparam, lparam, text)
};
struct SendReply {
    std::uint32_t sendId = 0;
    std::int32_t result = 0;
    std::string text;
    PATHWISE_FIELDS(sendId, result, text)
};
struct ModuleUsage {
    std::string module;
    PATHWISE_FIELDS(module)
};
struct AttachSegment {
    std::string name;
    std::uint32_t size = 0;
    PATHWISE_FIELDS(name, size)
};
struct DetachSegment {
    std::string name;
    PATHWISE_FIELDS(name)
};
struct SetScreenRect {
    Rect rect;
    PATHWISE_FIELDS(rect)
};
struct GetScreenRect {
    PATHWISE_FIELDS()
};
struct Ping {
    PATHWISE_FIELDS()
};
// The name the program goes by on the desktop (its module name until it gives one).
struct NameProgram {
    std::string name;
    PATHWISE_FIELDS(name)
};
struct ListPrograms {
    PATHWISE_FIELDS()
};

// ---- replies --------------------------------------------------------------

struct Welcome {
    std::uint32_t clientId = 0;
    Rect screen;
    std::uint32_t sendTimeoutMs = 0;
    PATHWISE_FIELDS(clientId, screen, sendTimeoutMs)
};
struct StatusReply {
    Code code = Code::Ok;
    PATHWISE_FIELDS(code)
};
struct HandleReply {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};
struct CreateReply {
    Code code = Code::Ok;
    Hwnd hwnd = 0; // 0 unless the code is Ok
    PATHWISE_FIELDS(code, hwnd)
};
struct WindowInfoReply {
    bool found = false;
    WindowInfo info;
    PATHWISE_FIELDS(found, info)
};
struct ShowReply {
    Code code = Code::Ok;
    bool wasVisible = false;
    PATHWISE_FIELDS(code, wasVisible)
};
struct HandleListReply {
    std::vector<Hwnd> handles;
    PATHWISE_FIELDS(handles)
};
struct SendResult {
    Code code = Code::Ok;
    std::int32_t result = 0;
    std::string text;
    PATHWISE_FIELDS(code, result, text)
};
struct CountReply {
    std::uint32_t count = 0;
    PATHWISE_FIELDS(count)
};
// The segment's memory file travels beside this reply as an SCM_RIGHTS descriptor.
struct SegmentReply {
    Code code = Code::Ok;
    std::uint32_t size = 0;
    bool created = false;
    PATHWISE_FIELDS(code, size, created)
};
struct RectReply {
    Rect rect;
    PATHWISE_FIELDS(rect)
};
struct Pong {
    PATHWISE_FIELDS()
};
// A program connected to the desktop, as the service records it.
struct ProgramInfo {
    std::string module;
    std::string name;
    std::int32_t pid = 0;
    PATHWISE_FIELDS(module, name, pid)
};
struct ProgramListReply {
    std::vector<ProgramInfo> programs;
    PATHWISE_FIELDS(programs)
};

// ---- events (service to program, sequence 0) -------------------------------

struct PostedEvent {
    Hwnd hwnd = 0;
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    std::string text;
    PATHWISE_FIELDS(hwnd, msg, wparam, lparam, text)
};
// Answer it with SendReply and the same sendId.
struct SendEvent {
    std::uint32_t sendId = 0;
    Hwnd hwnd = 0;
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    std::string text;
    PATHWISE_FIELDS(sendId, hwnd, msg, wparam, lparam, text)
};
// hwnd gained (gained = true) or lost the focus; other is the window that lost or gained it.
struct FocusEvent {
    Hwnd hwnd = 0;
    bool gained = false;
    Hwnd other = 0;
    PATHWISE_FIELDS(hwnd, gained, other)
};
struct ActivateEvent {
    Hwnd hwnd = 0;
    bool active = false;
    Hwnd other = 0;
    PATHWISE_FIELDS(hwnd, active, other)
};
// A window owned by one of this program's windows is gone.
struct WindowDestroyedEvent {
    Hwnd hwnd = 0;
    Hwnd owner = 0;
    PATHWISE_FIELDS(hwnd, owner)
};
// Another program changed one of this program's windows.
struct WindowChangedEvent {
    WindowInfo info;
    PATHWISE_FIELDS(info)
};
struct PaintEvent {
    Hwnd hwnd = 0;
    PATHWISE_FIELDS(hwnd)
};

struct NoReply {};

// Every message: number, name, reply. Requests go from a program to the
// service (NoReply: one-way); replies and events go from the service to a program.
#define PATHWISE_DESKTOP_REQUESTS(X)                                                               \
    X(1, Hello, Welcome)                                                                           \
    X(2, CreateWindow, CreateReply)                                                                \
    X(3, DestroyWindow, StatusReply)                                                               \
    X(4, FindWindow, HandleReply)                                                                  \
    X(5, GetWindowInfo, WindowInfoReply)                                                           \
    X(6, SetWindowText, StatusReply)                                                               \
    X(7, SetWindowPos, StatusReply)                                                                \
    X(8, ShowWindow, ShowReply)                                                                    \
    X(9, EnableWindow, StatusReply)                                                                \
    X(10, SetFocus, HandleReply)                                                                   \
    X(11, GetFocus, HandleReply)                                                                   \
    X(12, SetActiveWindow, HandleReply)                                                            \
    X(13, GetActiveWindow, HandleReply)                                                            \
    X(14, SetCapture, HandleReply)                                                                 \
    X(15, GetCapture, HandleReply)                                                                 \
    X(16, ListWindows, HandleListReply)                                                            \
    X(17, Invalidate, StatusReply)                                                                 \
    X(18, PostMessage, StatusReply)                                                                \
    X(19, SendMessage, SendResult)                                                                 \
    X(20, SendReply, NoReply)                                                                      \
    X(21, ModuleUsage, CountReply)                                                                 \
    X(22, AttachSegment, SegmentReply)                                                             \
    X(23, DetachSegment, StatusReply)                                                              \
    X(24, SetScreenRect, StatusReply)                                                              \
    X(25, GetScreenRect, RectReply)                                                                \
    X(26, Ping, Pong)                                                                              \
    X(27, NameProgram, StatusReply)                                                                \
    X(28, ListPrograms, ProgramListReply)

#define PATHWISE_DESKTOP_TO_PROGRAM(X)                                                             \
    X(64, Welcome, NoReply)                                                                        \
    X(65, StatusReply, NoReply)                                                                    \
    X(66, HandleReply, NoReply)                                                                    \
    X(67, WindowInfoReply, NoReply)                                                                \
    X(68, ShowReply, NoReply)                                                                      \
    X(69, HandleListReply, NoReply)                                                                \
    X(70, SendResult, NoReply)                                                                     \
    X(71, CountReply, NoReply)                                                                     \
    X(72, SegmentReply, NoReply)                                                                   \
    X(73, RectReply, NoReply)                                                                      \
    X(74, Pong, NoReply)                                                                           \
    X(75, CreateReply, NoReply)                                                                    \
    X(76, ProgramListReply, NoReply)                                                               \
    X(128, PostedEvent, NoReply)                                                                   \
    X(129, SendEvent, NoReply)                                                                     \
    X(130, FocusEvent, NoReply)                                                                    \
    X(131, ActivateEvent, NoReply)                                                                 \
    X(132, WindowDestroyedEvent, NoReply)                                                          \
    X(133, WindowChangedEvent, NoReply)                                                            \
    X(134, PaintEvent, NoReply)

#define PATHWISE_DESKTOP_MESSAGES(X) PATHWISE_DESKTOP_REQUESTS(X) PATHWISE_DESKTOP_TO_PROGRAM(X)

} // namespace pathwise::desktop
