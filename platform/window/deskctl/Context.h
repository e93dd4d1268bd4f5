#pragma once

// What a command's handler works with: the desktop, its arguments, the
// output, and helpers that read operands or talk to a window and throw
// Failure when they cannot.

#include "Arguments.h"
#include "DesktopClient.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace pathwise::deskctl {

class Context {
public:
    Context(desktop::DesktopClient& desktop, const Arguments& args, std::ostream& out)
        : desktop_(desktop), args_(args), out_(out) {}

    desktop::DesktopClient& desktop() { return desktop_; }
    const Arguments& args() const { return args_; }
    std::ostream& out() { return out_; }

    // ---- operands
    [[nodiscard]] desktop::Hwnd window(std::size_t index);
    [[nodiscard]] std::int64_t number(std::size_t index, const char* what) const;
    // An operand that may be absent: `fallback` then.
    [[nodiscard]] std::int64_t number(std::size_t index, const char* what,
                                      std::int64_t fallback) const;
    [[nodiscard]] std::uint32_t message(std::size_t index) const;
    [[nodiscard]] std::string text(std::size_t index) const;

    // ---- messages
    desktop::SendAnswer send(desktop::Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam = 0,
                             std::int32_t lparam = 0, const std::string& text = {});
    void post(desktop::Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam = 0,
              std::int32_t lparam = 0, const std::string& text = {});
    // What a user would do: sent (and done when deskctl ends), or with
    // --post posted (deskctl does not wait: for an action that opens a modal
    // dialog or message box). Nothing when posted.
    std::optional<desktop::SendAnswer> act(desktop::Hwnd hwnd, std::uint32_t msg,
                                           std::uint32_t wparam = 0, std::int32_t lparam = 0,
                                           const std::string& text = {});

private:
    desktop::DesktopClient& desktop_;
    const Arguments& args_;
    std::ostream& out_;
};

} // namespace pathwise::deskctl
