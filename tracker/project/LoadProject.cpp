#include "project/LoadProject.h"

#include "project/FileProbe.h"
#include "project/KeywordLine.h"
#include "project/LoadKeywords.h"
#include "project/LoaderMessages.h"
#include "project/MapEntry.h"
#include "project/ProjectFileNames.h"
#include "project/TextStream.h"
#include "project/WaitDialog.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <string>

namespace pathwise::tracker {
namespace {

// Project lines are read in parts of at most this many characters; a longer
// line is read as several lines.
constexpr std::size_t projectPartLength = 139;
constexpr std::size_t longestPart = 1029; // a keyword line's part, read from the same stream
constexpr std::string_view settingsSection = "LODESTAR";

std::optional<TextStream> openProject(const std::string& settingsFile, LoaderUi& ui) {
    if (!ProbeFile(settingsFile)) {
        ui.showMessage(loader_messages::cannotOpenProject(settingsFile),
                       loader_messages::cannotOpenProjectCaption);
        return std::nullopt;
    }
    return TextStream::Open(settingsFile);
}

// Reads on until a line satisfies `isHeader`; false at the end of the file.
template <typename Predicate>
bool skipTo(TextStream& stream, std::string& line, Predicate isHeader) {
    while (stream.ReadLine(line, projectPartLength)) {
        if (isHeader(line))
            return true;
    }
    return false;
}

// The entries after the [MAP] line, up to the first line that is not one; that
// line is consumed. With 900 topics loaded the next line is read and dropped
// whatever it is, and ends the entries.
void readMapEntries(TopicTable& table, TextStream& stream, std::string& line) {
    table.TopicCount = 0;
    while (stream.ReadLine(line, projectPartLength)) {
        if (table.TopicCount >= TopicTable::Capacity || !IsMapEntry(line))
            return;
        ReadMapEntry(line, table.Topics[table.TopicCount]);
        ++table.TopicCount;
    }
}

// Running out of memory for a topic's texts ends the program.
bool readTopics(TopicTable& table, TextStream& stream, std::string& line, LoaderUi& ui,
                WaitDialog& wait) {
    try {
        readMapEntries(table, stream, line);
        return true;
    } catch (const std::bad_alloc&) {
        ui.showMessage(loader_messages::mapOutOfMemory, loader_messages::mapOutOfMemoryCaption);
        wait.close();
        ui.endProgram(1);
        return false;
    }
}

// Settings are 16-bit values; a number beyond that range is taken at its limit.
std::int16_t readSetting(const LoaderContext& context, std::string_view key, int defaultValue,
                         const std::string& file) {
    using Limits = std::numeric_limits<std::int16_t>;
    const int value = context.profile.readInt(settingsSection, key, defaultValue, file);
    return static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max()));
}

// The topic the help file reports, or else the one selected before, as long as
// it names a loaded topic. A number beyond the new project's topics (the old
// selection after a smaller project was loaded, or a bad report) falls back to
// topic 0, so that no window reads a row that was not loaded.
TopicNumber newSelection(const TopicTable& table, LoaderUi& ui) {
    const TopicNumber reported = ui.monitorSelect(table.Selection);
    return table.Contains(reported) ? reported : TopicNumber{0};
}

void readSettings(Project& project, const LoaderContext& context, const std::string& helpFile) {
    const auto& file = project.Files.SettingsFile;
    project.Table.NumLevels = readSetting(context, "NumLevels", TopicTable::DefaultNumLevels, file);
    project.Table.DisplayDepth = project.Table.NumLevels;
    project.Files.HelpBaseName = BaseNameOf(helpFile);
    project.Display.IndentPoints =
        readSetting(context, "IndentPoints", DisplaySettings::DefaultIndentPoints, file);
    project.Display.LineSpace =
        readSetting(context, "LineSpace", DisplaySettings::DefaultLineSpace, file);
}

// From a [KEYWORDS] section further down the project, or else from the
// keyword file; the project is closed before the keyword file is opened.
void loadKeywords(Project& project, LoaderUi& ui, const std::string& helpFile,
                  std::optional<TextStream> stream, std::string& line) {
    if (!skipTo(*stream, line, IsKeywordsHeader))
        stream.reset();
    project.Keywords.KeywordsLoaded = LoadKeywords(project, ui, helpFile, std::move(stream));
}

} // namespace

std::int16_t LoadProject(Project& project, const LoaderContext& context,
                         std::string_view helpFileName) {
    const std::string helpFile(helpFileName); // the caller's text may be one of ours
    auto& ui = context.ui;
    context.profile.flush(project.Files.SettingsFile);
    project.Files.SettingsFile = FindSiblingFile(helpFile, "HPJ");
    auto stream = openProject(project.Files.SettingsFile, ui);
    if (!stream)
        return 0;

    std::string line;
    line.reserve(longestPart);
    skipTo(*stream, line, IsMapHeader);
    WaitDialog wait(ui, !context.minimiseMode);
    if (!readTopics(project.Table, *stream, line, ui, wait))
        return 0;
    project.Table.Selection = newSelection(project.Table, ui);
    readSettings(project, context, helpFile);
    loadKeywords(project, ui, helpFile, std::move(stream), line);

    ui.refreshView();
    ui.reloadTopicGroups();
    ui.setVerticalScrollUnit(project.Display.LineSpace);
    wait.close();
    return 1;
}

std::int16_t LoadProject(LoaderUi& ui, std::string_view helpFileName, bool minimiseMode) {
    PrivateProfileAccess profile;
    return LoadProject(TheProject(), LoaderContext{ui, profile, minimiseMode}, helpFileName);
}

} // namespace pathwise::tracker
