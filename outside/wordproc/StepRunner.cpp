#include "StepRunner.h"

#include "StepTable.h"

namespace pathwise::wordproc {

namespace {

std::variant<PlannedStep, std::string> planStep(const std::vector<std::string>& words) {
    const StepSpec* spec = findStep(words.front());
    if (spec == nullptr)
        return "no step is called \"" + words.front() + "\"";
    auto arguments = StepArguments::parse(std::vector<std::string>(words.begin() + 1, words.end()),
                                          spec->options);
    if (auto* wrong = std::get_if<std::string>(&arguments))
        return std::string(spec->name) + ": " + *wrong;
    auto& parsed = std::get<StepArguments>(arguments);
    const std::size_t count = parsed.words().size();
    if (count < spec->fewestWords || count > spec->mostWords)
        return "usage: " + std::string(spec->name) + " " + std::string(spec->usage);
    return PlannedStep{spec, std::move(parsed)};
}

} // namespace

std::variant<std::vector<PlannedStep>, std::string> planSteps(const std::vector<ScriptLine>& lines,
                                                              const std::string& source) {
    std::vector<PlannedStep> steps;
    for (const ScriptLine& line : lines) {
        auto step = planStep(line.words);
        if (auto* wrong = std::get_if<std::string>(&step))
            return source.empty() ? *wrong
                                  : source + ":" + std::to_string(line.number) + ": " + *wrong;
        steps.push_back(std::move(std::get<PlannedStep>(step)));
    }
    return steps;
}

int runSteps(StepContext& context, const std::vector<PlannedStep>& steps) {
    for (const PlannedStep& step : steps) {
        switch (step.spec->run(context, step.arguments)) {
        case StepOutcome::done:
            break;
        case StepOutcome::failed:
            return kExitFailed;
        case StepOutcome::aborted:
            return kExitAborted;
        }
    }
    return kExitDone;
}

} // namespace pathwise::wordproc
