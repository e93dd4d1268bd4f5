// keywords KEYFILE TEXTS [--minimum=N] [--exclude=WORDS] [--digits]: scans
// the topics' texts listed in TEXTS and writes the keyword file KEYFILE.

#include "InputLists.h"
#include "StepLog.h"
#include "Steps.h"
#include "TextFile.h"
#include "lodestar.h"

#include <set>

namespace pathwise::wordproc {

namespace {

// Words of more characters than this are keywords unless told otherwise.
constexpr std::int16_t kDefaultMinimum = 2;

StepOutcome writeKeywords(StepContext& context, const StepArguments& arguments) {
    const std::string& keyFile = arguments.words()[0];
    const std::string& listFile = arguments.words()[1];
    const auto list = readWholeFile(listFile);
    if (!list) {
        context.log.error("cannot read " + listFile);
        return StepOutcome::failed;
    }
    const auto texts = readTopicTexts(*list);
    if (const auto* wrong = std::get_if<std::string>(&texts)) {
        context.log.error(listFile + ": " + *wrong);
        return StepOutcome::failed;
    }
    const std::string excluded = arguments.text("exclude");
    const std::int16_t minimum = arguments.number("minimum", kDefaultMinimum);
    const std::int16_t digits = arguments.flag("digits") ? 1 : 0;
    std::set<std::int16_t> topics;
    for (const TopicText& text : std::get<std::vector<TopicText>>(texts)) {
        // The library scans texts of up to 511 bytes; a longer one goes in pieces.
        for (const std::string& piece : scanPieces(text.text))
            (void)SCANKEYWORDS(piece.c_str(), excluded.c_str(), minimum, text.topic, digits);
        topics.insert(text.topic);
    }
    if (SAVEKEYWORDSFILE(keyFile.c_str()) == 0) {
        context.log.error("the keywords were not written to " + keyFile);
        return StepOutcome::failed;
    }
    context.log.result("keywords: the texts of " + std::to_string(topics.size()) +
                       " topics written to " + keyFile);
    return StepOutcome::done;
}

} // namespace

StepSpec keywordStep() {
    return {"keywords",
            "KEYFILE TEXTS [--minimum=N] [--exclude=WORDS] [--digits]",
            "write the keyword file KEYFILE from the topics' texts in TEXTS (TOPIC<TAB>TEXT):\n"
            "      words of more than N characters (2), not inside WORDS, with digits if asked",
            2,
            2,
            {{"minimum", OptionKind::number},
             {"exclude", OptionKind::text},
             {"digits", OptionKind::flag}},
            writeKeywords};
}

} // namespace pathwise::wordproc
