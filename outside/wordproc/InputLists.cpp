#include "InputLists.h"

#include <charconv>

namespace pathwise::wordproc {

namespace {

constexpr std::size_t kLongestPiece = 511;

// The list's lines with their numbers (from 1), without line ends, blank
// lines left out.
std::vector<std::pair<int, std::string_view>> linesOf(std::string_view list) {
    std::vector<std::pair<int, std::string_view>> lines;
    int number = 0;
    while (!list.empty()) {
        const auto end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            lines.emplace_back(number, line);
    }
    return lines;
}

std::string atLine(int number, const std::string& what) {
    return "line " + std::to_string(number) + ": " + what;
}

// What the tracker reads as a topic's context string: "top", seven
// characters and the topic's level digit.
bool isContextString(std::string_view context) {
    return context.size() == kContextLength && context.starts_with("top") &&
           context.back() >= '0' && context.back() <= '9';
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

} // namespace

std::variant<std::vector<MapTopic>, std::string> readMapTopics(std::string_view list) {
    std::vector<MapTopic> topics;
    for (const auto& [number, line] : linesOf(list)) {
        const auto tab = line.find('\t');
        MapTopic topic{std::string(line.substr(0, tab)), tab == std::string_view::npos
                                                             ? std::string()
                                                             : std::string(line.substr(tab + 1))};
        if (!isContextString(topic.context))
            return atLine(number, "the context string \"" + topic.context +
                                      "\" is not \"top\", 7 characters and a level digit");
        if (topic.title.size() > kLongestTitle)
            return atLine(number, "the title is longer than 119 characters");
        if (topics.size() == kMostMapTopics)
            return atLine(number, "a map holds no more than 900 topics");
        topics.push_back(std::move(topic));
    }
    return topics;
}

std::variant<std::vector<TopicText>, std::string> readTopicTexts(std::string_view list) {
    std::vector<TopicText> texts;
    for (const auto& [number, line] : linesOf(list)) {
        const auto tab = line.find('\t');
        const std::string_view topicWord = line.substr(0, tab);
        std::int16_t topic = 0;
        const auto [end, error] =
            std::from_chars(topicWord.data(), topicWord.data() + topicWord.size(), topic);
        if (tab == std::string_view::npos || error != std::errc{} ||
            end != topicWord.data() + topicWord.size() || topic < 1)
            return atLine(number, "not \"TOPIC<TAB>TEXT\" with a topic from 1 to 32767");
        texts.push_back({topic, std::string(line.substr(tab + 1))});
    }
    return texts;
}

std::vector<std::string> scanPieces(std::string_view text) {
    std::vector<std::string> pieces;
    while (text.size() > kLongestPiece) {
        std::size_t cut = text.rfind(' ', kLongestPiece);
        if (cut == std::string_view::npos || cut == 0) {
            cut = kLongestPiece;
            while (cut > 1 && isUtf8Continuation(text[cut]))
                --cut;
        }
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace pathwise::wordproc
