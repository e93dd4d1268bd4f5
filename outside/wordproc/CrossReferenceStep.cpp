// xref PROJECT PHRASE...: for each phrase the tracker lists the topics whose
// titles hold it, and the user accepts the list (with comments) or skips the
// phrase. Prints "PHRASE": N for each phrase, then the N accepted lines
// "CONTEXT<TAB>TITLE<TAB>COMMENT"; 0 for a skipped phrase, -2 when the user
// ended the tracker (the phrases after it are not asked).

#include "CompanionTracker.h"
#include "Polling.h"
#include "StepLog.h"
#include "Steps.h"
#include "lodestar.h"

namespace pathwise::wordproc {

namespace {

// The longest phrase the library hands over.
constexpr std::size_t kLongestPhrase = 119;

std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

// The accepted lines, as the library collected them: the context, then the
// title and comment (everything after the line's first tab).
void printAccepted(StepContext& context, std::int16_t count) {
    for (std::int16_t i = 0; i < count; ++i)
        context.log.result(textOf(GETCONTEXTSTRING(i)) + "\t" + textOf(GETTITLESTRING(i)));
}

StepOutcome collectReferences(StepContext& context, const StepArguments& arguments) {
    const std::vector<std::string> phrases(arguments.words().begin() + 1, arguments.words().end());
    for (const std::string& phrase : phrases)
        if (phrase.size() > kLongestPhrase) {
            context.log.error("the phrase \"" + phrase + "\" is longer than 119 characters");
            return StepOutcome::failed;
        }
    const auto project = projectToRegister(arguments.words()[0], context.log);
    if (!project)
        return StepOutcome::failed;
    if (const StepOutcome started = startCompanionTracker(context, *project, "winword");
        started != StepOutcome::done)
        return started;
    for (const std::string& phrase : phrases) {
        context.log.status("Cross references for \"" + phrase +
                           "\": accept the list in the tracker, or skip the phrase (Esc).");
        const auto count = pollUntilAnswered<std::int16_t>(
            context.app, [&phrase]() -> std::optional<std::int16_t> {
                const std::int16_t answer = SEARCHTOPIC(phrase.c_str());
                return answer == -1 ? std::nullopt : std::optional(answer);
            });
        if (!count) {
            context.log.error("closed before the tracker answered");
            return StepOutcome::failed;
        }
        context.log.result("\"" + phrase + "\": " + std::to_string(*count));
        if (*count == -2)
            return StepOutcome::aborted;
        printAccepted(context, *count);
    }
    return StepOutcome::done;
}

} // namespace

StepSpec crossReferenceStep() {
    return {"xref",
            "PROJECT PHRASE...",
            "let the user pick cross references in the tracker for each phrase; print them",
            2,
            kAnyNumber,
            {},
            collectReferences};
}

} // namespace pathwise::wordproc
