#pragma once

// The topics of an author's help project that the tracker will list: every
// topic with a context string ('#' footnote), in source order, at most 900.

#include "AdoptedTopic.h"
#include "HelpProject.h"
#include "TopicLevels.h"

#include <string>
#include <variant>
#include <vector>

namespace pathwise::wordproc {

inline constexpr std::size_t kMostTrackerTopics = 900;

// The topics with a context string, by their index in source order.
[[nodiscard]] std::vector<std::size_t> topicsWithContexts(const helpsource::HelpProject& project);

// The topics with their levels from `source`, or why they cannot be listed.
[[nodiscard]] std::variant<std::vector<AdoptedTopic>, std::string>
adoptedTopics(const helpsource::HelpProject& project, LevelSource source);

// The topics' keywords ('K' footnotes), by position.
[[nodiscard]] std::vector<std::vector<std::string>>
topicKeywords(const helpsource::HelpProject& project, const std::vector<AdoptedTopic>& topics);

// The tracker asks the viewer for a topic by its position: a number from 0
// to the count less one that the project's own [MAP] gives to another topic
// would show the wrong one. Why, naming each such context and number of
// the project as adopted; nothing when there is none.
[[nodiscard]] std::optional<std::string> mapClashes(const helpsource::HelpProject& project,
                                                    const helpsource::ProjectFile& adopted,
                                                    const std::vector<AdoptedTopic>& topics);

} // namespace pathwise::wordproc
