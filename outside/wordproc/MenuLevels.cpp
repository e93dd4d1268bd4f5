// The levels of a project written as menus: the contents topic opens with a
// jump list, each topic it leads to opens with a jump list of its own, and
// so on. The contents topic is level 1 and a topic is one level below the
// first topic (breadth first) whose jump list leads to it.

#include "SourceText.h"
#include "TopicLevels.h"

#include <algorithm>
#include <deque>
#include <map>

namespace pathwise::wordproc {

namespace {

using helpsource::HelpProject;
using helpsource::HelpTopic;
using helpsource::Inline;
using helpsource::Link;
using helpsource::Paragraph;

// A paragraph that heads a topic rather than saying anything: the
// non-scrolling region's (the title), or one in a heading style.
bool isHeading(const Paragraph& paragraph) {
    return paragraph.format.keepWithNext || paragraph.format.outlineLevel >= 0 ||
           helpsource::UpperAscii(paragraph.format.styleName).starts_with("HEADING");
}

bool isBlank(const Inline& piece) {
    return piece.kind != Inline::Kind::text || helpsource::Trimmed(piece.text).empty();
}

enum class Piece { jump, blank, text };

Piece kindOf(const Inline& piece) {
    if (piece.link.kind == Link::Kind::jump)
        return Piece::jump;
    return piece.link.kind == Link::Kind::none && isBlank(piece) ? Piece::blank : Piece::text;
}

// The jumps a topic opens with: after its headings, the jump hot spots
// that come before any other text (spaces, tabs, line breaks and empty
// paragraphs between them do not count; a popup or a table does). Jumps to
// other help files lead nowhere here.
std::vector<std::size_t> openingJumps(const HelpProject& project, const HelpTopic& topic) {
    std::vector<std::size_t> targets;
    auto paragraph = topic.paragraphs.begin();
    while (paragraph != topic.paragraphs.end() && isHeading(*paragraph))
        ++paragraph;
    for (; paragraph != topic.paragraphs.end(); ++paragraph) {
        if (paragraph->isRow())
            return targets;
        for (const Inline& piece : paragraph->inlines) {
            const Piece kind = kindOf(piece);
            if (kind == Piece::text)
                return targets;
            if (kind == Piece::jump && piece.link.file.empty())
                if (const auto target = project.topicOf(piece.link.target))
                    targets.push_back(*target);
        }
    }
    return targets;
}

} // namespace

// A contents topic without a context string of its own is no row: the
// topics of its jump list are level 1.
PlacedLevels menuLevels(const HelpProject& project, const std::vector<std::size_t>& rows) {
    PlacedLevels levels(rows.size());
    const auto start = project.startTopic();
    if (!start)
        return levels;
    std::map<std::size_t, std::size_t> rowOf;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rowOf.emplace(rows[row], row);
    const auto& topics = project.sources()->topics();
    const bool startIsRow = rowOf.contains(*start);

    std::map<std::size_t, int> reached{{*start, startIsRow ? 1 : 0}};
    std::deque<std::size_t> waiting{*start};
    while (!waiting.empty()) {
        const std::size_t topic = waiting.front();
        waiting.pop_front();
        const int level = std::min(reached[topic] + 1, kDeepestLevel);
        for (const std::size_t target : openingJumps(project, topics[topic]))
            if (reached.try_emplace(target, level).second)
                waiting.push_back(target);
    }
    for (const auto& [topic, level] : reached)
        if (const auto row = rowOf.find(topic); row != rowOf.end())
            levels[row->second] = level;
    return levels;
}

} // namespace pathwise::wordproc
