// page LAST CURRENT and zoom MAXIMUM MINIMUM CURRENT: the library's page and
// zoom dialogs; each prints the user's choice as the macros receive it.

#include "StepLog.h"
#include "Steps.h"
#include "lodestar.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace pathwise::wordproc {

namespace {

// The words as 16-bit numbers; nothing, after saying which word is wrong,
// when one is not a number of that size.
std::optional<std::vector<std::int16_t>> numbersOf(const std::vector<std::string>& words,
                                                   StepLog& log) {
    std::vector<std::int16_t> numbers;
    for (const std::string& word : words) {
        std::int16_t number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size()) {
            log.error("not a number from -32768 to 32767: " + word);
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    return numbers;
}

StepOutcome choosePage(StepContext& context, const StepArguments& arguments) {
    const auto numbers = numbersOf(arguments.words(), context.log);
    if (!numbers)
        return StepOutcome::failed;
    context.log.result(JUMPPAGE((*numbers)[0], (*numbers)[1]));
    return StepOutcome::done;
}

StepOutcome chooseZoom(StepContext& context, const StepArguments& arguments) {
    const auto numbers = numbersOf(arguments.words(), context.log);
    if (!numbers)
        return StepOutcome::failed;
    context.log.result(std::to_string(DYNAZOOM((*numbers)[0], (*numbers)[1], (*numbers)[2])));
    return StepOutcome::done;
}

} // namespace

StepSpec pageStep() {
    return {"page",
            "LAST CURRENT",
            "ask for a page to go to; print it, its negative for Sample, BOOK or BACK",
            2,
            2,
            {},
            choosePage};
}

StepSpec zoomStep() {
    return {"zoom",
            "MAXIMUM MINIMUM CURRENT",
            "ask for a zoom percentage; print it, its negative for Sample, or -1, -2, -3",
            3,
            3,
            {},
            chooseZoom};
}

} // namespace pathwise::wordproc
