#include "AdoptedTopics.h"

#include "SourceText.h"

namespace pathwise::wordproc {

namespace {

using helpsource::HelpProject;
using helpsource::HelpTopic;
using helpsource::Inline;

// "top" + the position in 7 digits + the level digit.
std::string trackerContext(std::size_t position, int level) {
    std::string digits = std::to_string(position);
    digits.insert(0, digits.size() < 7 ? 7 - digits.size() : 0, '0');
    return "top" + digits + std::to_string(level);
}

// The first line of a topic's text, for a topic without a '$' title.
std::string firstLine(const HelpTopic& topic) {
    for (const auto& paragraph : topic.paragraphs) {
        std::string line;
        for (const Inline& piece : paragraph.inlines) {
            if (piece.kind == Inline::Kind::lineBreak)
                break;
            if (piece.kind == Inline::Kind::text)
                line += piece.text;
            else if (piece.kind == Inline::Kind::tab)
                line += ' ';
        }
        if (const auto trimmed = helpsource::Trimmed(line); !trimmed.empty())
            return std::string(trimmed);
    }
    return {};
}

// The first of the topic's context strings that an alias to it reaches:
// one that [ALIAS] itself gives to another topic would lead there instead.
std::optional<std::string> reachableContext(const HelpProject& project, std::size_t topic) {
    const HelpTopic& source = project.sources()->topics()[topic];
    for (const std::string& context : source.contextStrings)
        if (project.sources()->find(project.project().resolve(context)) == topic)
            return context;
    return std::nullopt;
}

} // namespace

std::vector<std::size_t> topicsWithContexts(const HelpProject& project) {
    std::vector<std::size_t> rows;
    const auto& topics = project.sources()->topics();
    for (std::size_t topic = 0; topic < topics.size(); ++topic)
        if (!topics[topic].contextStrings.empty())
            rows.push_back(topic);
    return rows;
}

std::variant<std::vector<AdoptedTopic>, std::string> adoptedTopics(const HelpProject& project,
                                                                   LevelSource source) {
    const std::vector<std::size_t> rows = topicsWithContexts(project);
    if (rows.empty())
        return std::string("has no topic with a context string ('#' footnote) in the sources "
                           "its [FILES] names");
    if (rows.size() > kMostTrackerTopics)
        return "has " + std::to_string(rows.size()) +
               " topics with a context string; the tracker " + "lists at most " +
               std::to_string(kMostTrackerTopics);
    const std::vector<int> levels = filledLevels(placedLevels(source, project, rows));
    std::vector<AdoptedTopic> adopted;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const HelpTopic& topic = project.sources()->topics()[rows[position]];
        const auto context = reachableContext(project, rows[position]);
        if (!context)
            return "gives every context string of the topic " + topic.contextStrings.front() +
                   " to another topic through [ALIAS]: no alias can lead to it";
        adopted.push_back({.topic = rows[position],
                           .authorContext = *context,
                           .title = topic.title.empty() ? firstLine(topic) : topic.title,
                           .level = levels[position],
                           .context = trackerContext(position, levels[position])});
    }
    return adopted;
}

std::vector<std::vector<std::string>> topicKeywords(const HelpProject& project,
                                                    const std::vector<AdoptedTopic>& topics) {
    std::vector<std::vector<std::string>> keywords;
    for (const AdoptedTopic& topic : topics)
        keywords.push_back(project.sources()->topics()[topic.topic].keywords);
    return keywords;
}

std::optional<std::string> mapClashes(const HelpProject& project,
                                      const helpsource::ProjectFile& adopted,
                                      const std::vector<AdoptedTopic>& topics) {
    std::string clashes;
    for (const helpsource::MapEntry& entry : adopted.map()) {
        if (entry.trackerPosition || entry.number < 0 ||
            static_cast<std::size_t>(entry.number) >= topics.size())
            continue;
        const AdoptedTopic& tracker = topics[static_cast<std::size_t>(entry.number)];
        const auto& sources = *project.sources();
        const auto topic = sources.find(entry.context);
        if ((topic ? topic : sources.find(adopted.resolve(entry.context))) == tracker.topic)
            continue;
        clashes += (clashes.empty() ? "" : ", ") + entry.context + " is " +
                   std::to_string(entry.number) + " (the tracker's " +
                   std::to_string(entry.number) + " is " + tracker.authorContext + ")";
    }
    if (clashes.empty())
        return std::nullopt;
    return "[MAP] gives numbers the tracker asks for its topics by (0 to " +
           std::to_string(topics.size() - 1) + ") to other contexts: " + clashes +
           "; renumber them from " + std::to_string(topics.size()) + " up";
}

} // namespace pathwise::wordproc
