#include "TopicLevels.h"

#include "SourceText.h"

#include <algorithm>
#include <array>
#include <map>

namespace pathwise::wordproc {

namespace {

using helpsource::HelpProject;
using helpsource::Paragraph;

struct LevelSourceRow {
    LevelSource source;
    std::string_view name;
};

constexpr std::array kLevelSources{
    LevelSourceRow{LevelSource::contents, "cnt"},
    LevelSourceRow{LevelSource::outline, "outline"},
    LevelSourceRow{LevelSource::menus, "menus"},
};

// Each topic's row, by topic index.
std::map<std::size_t, std::size_t> rowOfTopic(const std::vector<std::size_t>& rows) {
    std::map<std::size_t, std::size_t> rowOf;
    for (std::size_t row = 0; row < rows.size(); ++row)
        rowOf.emplace(rows[row], row);
    return rowOf;
}

// A page of the contents file leads to a topic of this help file when it
// names no other file, or names this one.
bool namesThisHelpFile(const HelpProject& project, const std::string& file) {
    if (file.empty())
        return true;
    const std::string helpFile = project.project().options().helpFile.empty()
                                     ? project.project().path().stem().string() + ".HLP"
                                     : project.project().options().helpFile;
    return helpsource::UpperAscii(file) == helpsource::UpperAscii(helpFile);
}

// A topic's first page in the contents file gives its level.
PlacedLevels contentsLevels(const HelpProject& project, const std::vector<std::size_t>& rows) {
    PlacedLevels levels(rows.size());
    if (!project.contents())
        return levels;
    const auto rowOf = rowOfTopic(rows);
    for (const helpsource::ContentsEntry& entry : project.contents()->entries()) {
        if (entry.book || !namesThisHelpFile(project, entry.file))
            continue;
        const auto topic = project.topicOf(entry.context);
        const auto row = topic ? rowOf.find(*topic) : rowOf.end();
        if (row != rowOf.end() && !levels[row->second])
            levels[row->second] = std::clamp(entry.level, 1, kDeepestLevel);
    }
    return levels;
}

// "heading 3" (in any case): 3.
std::optional<int> headingStyleLevel(std::string_view styleName) {
    constexpr std::string_view heading = "HEADING ";
    const std::string name = helpsource::UpperAscii(helpsource::Trimmed(styleName));
    if (name.size() != heading.size() + 1 || !name.starts_with(heading))
        return std::nullopt;
    const char digit = name.back();
    if (digit < '1' || digit > '9')
        return std::nullopt;
    return digit - '0';
}

std::optional<int> headingLevel(const Paragraph& paragraph) {
    if (paragraph.format.outlineLevel >= 0)
        return std::min(paragraph.format.outlineLevel + 1, kDeepestLevel);
    return headingStyleLevel(paragraph.format.styleName);
}

// A topic's first heading gives its level.
PlacedLevels outlineLevels(const HelpProject& project, const std::vector<std::size_t>& rows) {
    PlacedLevels levels(rows.size());
    const auto& topics = project.sources()->topics();
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (const Paragraph& paragraph : topics[rows[row]].paragraphs)
            if ((levels[row] = headingLevel(paragraph)))
                break;
    return levels;
}

bool placesAny(const PlacedLevels& levels) {
    return std::any_of(levels.begin(), levels.end(), [](const auto& level) { return level; });
}

} // namespace

std::optional<LevelSource> levelSourceNamed(std::string_view name) {
    for (const LevelSourceRow& row : kLevelSources)
        if (row.name == name)
            return row.source;
    return std::nullopt;
}

std::string_view levelSourceName(LevelSource source) {
    for (const LevelSourceRow& row : kLevelSources)
        if (row.source == source)
            return row.name;
    return {};
}

PlacedLevels placedLevels(LevelSource source, const HelpProject& project,
                          const std::vector<std::size_t>& rows) {
    switch (source) {
    case LevelSource::contents:
        return contentsLevels(project, rows);
    case LevelSource::outline:
        return outlineLevels(project, rows);
    case LevelSource::menus:
        return menuLevels(project, rows);
    }
    return PlacedLevels(rows.size());
}

LevelSource firstGivingSource(const HelpProject& project, const std::vector<std::size_t>& rows) {
    for (const LevelSource source : {LevelSource::contents, LevelSource::outline})
        if (placesAny(placedLevels(source, project, rows)))
            return source;
    return LevelSource::menus;
}

// A topic the source leaves out comes after the topic before it in the
// sources, so it is taken as that topic's child: one level below the
// nearest row before it that the source placed (a run of such topics are
// siblings under it), never below level 9; with no placed row before it,
// it is a top-level topic.
std::vector<int> filledLevels(const PlacedLevels& placed) {
    std::vector<int> levels;
    levels.reserve(placed.size());
    std::optional<int> lastPlaced;
    for (const auto& level : placed) {
        if (level)
            lastPlaced = level;
        levels.push_back(level        ? *level
                         : lastPlaced ? std::min(*lastPlaced + 1, kDeepestLevel)
                                      : 1);
    }
    return levels;
}

} // namespace pathwise::wordproc
