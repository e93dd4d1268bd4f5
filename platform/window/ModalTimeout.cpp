/*
 * Reads the modal wait from the environment on every call, with ten minutes as the fallback.
 */
#include "window/ModalTimeout.h"

#include <cstdlib>
#include <string>

namespace pathwise::window {

std::chrono::milliseconds modalTimeout() {
    constexpr std::chrono::milliseconds fallback = std::chrono::minutes(10);
    const char* value = std::getenv("PATHWISE_MODAL_TIMEOUT_MS");
    if (value == nullptr)
        return fallback;
    char* end = nullptr;
    const long long ms = std::strtoll(value, &end, 10);
    // Empty text, trailing characters as in "500ms", zero and negatives all fall back, so only a
    // whole positive number counts.
    if (end == value || *end != '\0' || ms <= 0)
        return fallback;
    return std::chrono::milliseconds(ms);
}

} // namespace pathwise::window
