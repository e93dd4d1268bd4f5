// map PROJECT TOPICS [--first=N]: appends a [MAP] section of the topics
// listed in TOPICS to the help project PROJECT, numbered from N - 1.

#include "InputLists.h"
#include "StepLog.h"
#include "Steps.h"
#include "TextFile.h"
#include "lodestar.h"

namespace pathwise::wordproc {

namespace {

StepOutcome writeMap(StepContext& context, const StepArguments& arguments) {
    const std::string& project = arguments.words()[0];
    const std::string& listFile = arguments.words()[1];
    const std::int16_t first = arguments.number("first", 1);
    if (first < 1) {
        context.log.error("--first takes a number from 1 (the first topic's context number + 1)");
        return StepOutcome::failed;
    }
    const auto list = readWholeFile(listFile);
    if (!list) {
        context.log.error("cannot read " + listFile);
        return StepOutcome::failed;
    }
    const auto topics = readMapTopics(*list);
    if (const auto* wrong = std::get_if<std::string>(&topics)) {
        context.log.error(listFile + ": " + *wrong);
        return StepOutcome::failed;
    }
    const auto& stored = std::get<std::vector<MapTopic>>(topics);
    INITGLOBALARRAYS();
    for (const MapTopic& topic : stored)
        STOREARRAY(topic.context.c_str(), topic.title.c_str());
    // The library has told the user why when it could not write.
    if (SAVEMAPVALUES(project.c_str(), first) == 0) {
        context.log.error("the map was not written to " + project);
        return StepOutcome::failed;
    }
    context.log.result("map: " + std::to_string(stored.size()) + " topics appended to " + project);
    return StepOutcome::done;
}

} // namespace

StepSpec mapStep() {
    return {"map",
            "PROJECT TOPICS [--first=N]",
            "append a [MAP] section of the topics listed in TOPICS (CONTEXT<TAB>TITLE) to PROJECT",
            2,
            2,
            {{"first", OptionKind::number}},
            writeMap};
}

} // namespace pathwise::wordproc
