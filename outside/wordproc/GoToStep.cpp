// goto PROJECT: the user picks a topic of the help project in the tracker;
// prints the picked topic's context string, or -2 when the tracker ended
// without a pick.

#include "CompanionTracker.h"
#include "Polling.h"
#include "StepLog.h"
#include "Steps.h"
#include "lodestar.h"

namespace pathwise::wordproc {

namespace {

// The tracker's answer: a context string, or "-2" for its end. A tracker
// that has gone without a word (it was killed) answers "-2" too, after one
// last question for an end it may have signalled on its way out.
std::optional<std::string> askForPick(StepContext& context) {
    const std::string answer = JUMPTOTOPIC();
    if (answer != "-1")
        return answer;
    if (trackerRuns(context.app))
        return std::nullopt;
    const std::string last = JUMPTOTOPIC();
    if (last != "-1")
        return last;
    context.log.error("the tracker has gone without an answer");
    return std::string("-2");
}

StepOutcome pickTopic(StepContext& context, const StepArguments& arguments) {
    const auto project = projectToRegister(arguments.words()[0], context.log);
    if (!project)
        return StepOutcome::failed;
    if (const StepOutcome started = startCompanionTracker(context, *project, "wfwgoto");
        started != StepOutcome::done)
        return started;
    context.log.status("Pick a topic in the tracker with Enter; closing the tracker cancels.");
    const auto answer =
        pollUntilAnswered<std::string>(context.app, [&context] { return askForPick(context); });
    if (!answer) {
        context.log.error("closed before the tracker answered");
        return StepOutcome::failed;
    }
    context.log.result(*answer);
    return *answer == "-2" ? StepOutcome::aborted : StepOutcome::done;
}

} // namespace

StepSpec goToStep() {
    return {"goto",
            "PROJECT",
            "let the user pick a topic of PROJECT in the tracker; print its context string",
            1,
            1,
            {},
            pickTopic};
}

} // namespace pathwise::wordproc
