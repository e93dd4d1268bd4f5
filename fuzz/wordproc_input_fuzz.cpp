// The word processor stand-in's readers of what a user hands it (a script of
// steps, a step's options, the map's topic list, the topics' texts, a text
// cut for the keyword scan) on arbitrary bytes: never a crash, and what they
// return keeps their promises: whole lines only, counted from 1; context
// strings the tracker reads; no title past 119 characters, no more than 900
// topics; pieces under 512 bytes that give back the text when joined.
//
// Input: byte 0 chooses the reader's options; the rest is the text.

#include "FuzzInput.h"
#include "InputLists.h"
#include "ScriptFile.h"
#include "StepArguments.h"

#include <cstdlib>
#include <string>

using namespace pathwise::wordproc;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool holdsLineEnd(const std::string& text) {
    return text.find('\n') != std::string::npos;
}

void checkScript(std::string_view text, bool withSwitch) {
    const auto script = readScript(text);
    if (!std::holds_alternative<std::vector<ScriptLine>>(script)) {
        check(std::get<std::string>(script).starts_with("line "));
        return;
    }
    const std::vector<OptionSpec> options =
        withSwitch ? std::vector<OptionSpec>{{"min", OptionKind::number},
                                             {"exclude", OptionKind::text},
                                             {"digits", OptionKind::flag}}
                   : std::vector<OptionSpec>{{"min", OptionKind::number}};
    int previous = 0;
    for (const ScriptLine& line : std::get<std::vector<ScriptLine>>(script)) {
        check(line.number > previous && !line.words.empty());
        previous = line.number;
        for (const std::string& word : line.words)
            check(!holdsLineEnd(word));
        const auto arguments = StepArguments::parse(line.words, options);
        if (const auto* parsed = std::get_if<StepArguments>(&arguments)) {
            check(parsed->words().size() <= line.words.size());
            (void)parsed->number("min", 3);
            (void)parsed->text("exclude");
            (void)parsed->flag("digits");
        }
    }
}

void checkMapTopics(std::string_view text) {
    const auto topics = readMapTopics(text);
    if (!std::holds_alternative<std::vector<MapTopic>>(topics))
        return;
    const auto& list = std::get<std::vector<MapTopic>>(topics);
    check(list.size() <= kMostMapTopics);
    for (const MapTopic& topic : list) {
        check(topic.context.size() == kContextLength && topic.context.starts_with("top"));
        check(topic.title.size() <= kLongestTitle && !holdsLineEnd(topic.title));
    }
}

void checkTopicTexts(std::string_view text) {
    const auto texts = readTopicTexts(text);
    if (!std::holds_alternative<std::vector<TopicText>>(texts))
        return;
    for (const TopicText& topic : std::get<std::vector<TopicText>>(texts))
        check(topic.topic >= 1 && !holdsLineEnd(topic.text));
}

void checkPieces(std::string_view text) {
    std::string joined;
    for (const std::string& piece : scanPieces(text)) {
        check(piece.size() < 512);
        joined += piece;
    }
    check(joined == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = pathwise::fuzz::splitFuzzInput<1>(data, size);
    checkScript(input.text, (input.control[0] & 1) != 0);
    checkMapTopics(input.text);
    checkTopicTexts(input.text);
    checkPieces(input.text);
    return 0;
}
