#include "Context.h"

#include "Failure.h"
#include "NamedNumbers.h"
#include "WindowRef.h"

namespace pathwise::deskctl {

desktop::Hwnd Context::window(std::size_t index) {
    return resolveWindow(desktop_, args_[index]);
}

std::int64_t Context::number(std::size_t index, const char* what) const {
    const auto value = parseInteger(args_[index]);
    if (!value)
        throw Failure(std::string("not a number for ") + what + ": " + args_[index]);
    return *value;
}

std::int64_t Context::number(std::size_t index, const char* what, std::int64_t fallback) const {
    return args_.has(index) ? number(index, what) : fallback;
}

std::uint32_t Context::message(std::size_t index) const {
    const auto value = messageNumber(args_[index]);
    if (!value)
        throw Failure("unknown message: " + args_[index]);
    return *value;
}

std::string Context::text(std::size_t index) const {
    return args_.has(index) ? args_[index] : std::string();
}

desktop::SendAnswer Context::send(desktop::Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam,
                                  std::int32_t lparam, const std::string& text) {
    auto answer = desktop_.send(hwnd, msg, wparam, lparam, text);
    if (!answer)
        throw Failure("send to window " + std::to_string(hwnd) +
                      " failed: " + answer.error().message);
    return std::move(*answer);
}

void Context::post(desktop::Hwnd hwnd, std::uint32_t msg, std::uint32_t wparam, std::int32_t lparam,
                   const std::string& text) {
    const auto status = desktop_.post(hwnd, msg, wparam, lparam, text);
    if (!status)
        throw Failure("post to window " + std::to_string(hwnd) +
                      " failed: " + status.error().message);
}

std::optional<desktop::SendAnswer> Context::act(desktop::Hwnd hwnd, std::uint32_t msg,
                                                std::uint32_t wparam, std::int32_t lparam,
                                                const std::string& text) {
    if (args_.flag("--post")) {
        post(hwnd, msg, wparam, lparam, text);
        return std::nullopt;
    }
    return send(hwnd, msg, wparam, lparam, text);
}

} // namespace pathwise::deskctl
