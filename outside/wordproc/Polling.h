#pragma once

// The word processor cannot be told when the tracker has answered: it asks
// the library again and again. Between two questions the program serves its
// messages (the library gives its window the focus, the user may close it)
// and otherwise sleeps until its next question, so a poll never spins.

#include <chrono>
#include <functional>
#include <optional>

namespace pathwise::window {
class Application;
}

namespace pathwise::wordproc {

inline constexpr std::chrono::milliseconds kPollInterval{100};

// Asks until `ask` answers; nothing when the program closes first.
template <class Answer>
std::optional<Answer> pollUntilAnswered(window::Application& app,
                                        const std::function<std::optional<Answer>()>& ask);

// The wait between two questions; false when the program is closing.
bool waitForNextPoll(window::Application& app);

template <class Answer>
std::optional<Answer> pollUntilAnswered(window::Application& app,
                                        const std::function<std::optional<Answer>()>& ask) {
    for (;;) {
        if (auto answer = ask())
            return answer;
        if (!waitForNextPoll(app))
            return std::nullopt;
    }
}

} // namespace pathwise::wordproc
