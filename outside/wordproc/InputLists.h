#pragma once

// The lists the authoring steps read, one item a line (a line may end with
// CR LF; blank lines are skipped):
//
// - a map's topics, in order: "CONTEXT<TAB>TITLE", a context string as the
//   tracker reads it ("top", 7 characters and the level digit) and a title
//   of up to 119 characters (the first tab separates them; a line without
//   one has an empty title);
// - the topics' texts for the keywords: "TOPIC<TAB>TEXT", the topic counted
//   from 1 as in the map's list; a topic may have several lines.
//
// A list that breaks these rules is refused whole, with the line that breaks
// one, so nothing is written from half a list.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pathwise::wordproc {

struct MapTopic {
    std::string context;
    std::string title;
};

struct TopicText {
    std::int16_t topic;
    std::string text;
};

inline constexpr std::size_t kMostMapTopics = 900;
inline constexpr std::size_t kContextLength = 11;
inline constexpr std::size_t kLongestTitle = 119;

// The topics, or what is wrong ("line 3: ...").
std::variant<std::vector<MapTopic>, std::string> readMapTopics(std::string_view list);
std::variant<std::vector<TopicText>, std::string> readTopicTexts(std::string_view list);

// A text cut into pieces the keyword scan takes (under 512 bytes), at blanks
// where the text has them, never inside a character.
std::vector<std::string> scanPieces(std::string_view text);

} // namespace pathwise::wordproc
