#pragma once

// A help project file (.HPJ) as a help author writes it, read once with all
// its sections and the place of every line, for the problems it has.
//
//   [OPTIONS]  TITLE=, CONTENTS= (the context of the first topic shown),
//              ROOT= and BMROOT= (folders, comma-separated or on several
//              lines, relative to the project: where sources and pictures
//              are looked for, in order, the project's folder last), CNT=,
//              HLP=, LCID=; other options (COMPRESS=, ...) are read and left.
//   [FILES]    the topic sources, one a line, relative to the ROOT folders.
//   [ALIAS]    "context = context": the first names the topic the second
//              names; chains are followed, a loop is refused.
//   [MAP]      context numbers (see MapSection.h), with the tracker's "top"
//              entries numbered by their position.
// Other sections ([WINDOWS], [CONFIG], ...) are kept as lines. Lines whose
// first character is ';' are comments everywhere. Problems are collected,
// never thrown: the reader reads what it can.

#include "Problem.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pathwise::helpsource {

struct ProjectLine {
    std::string text; // without the line end and the spaces around it
    SourcePlace place;
};

struct AliasEntry {
    std::string context; // the name given
    std::string target;  // the name it stands for
    SourcePlace place;
};

struct MapEntry {
    std::string context;
    std::int32_t number = 0; // as written; for a "top" entry, its position
    // For an entry of the tracker's own: its position among them (0, 1, ...),
    // which is the number the viewer reports; the number written is not used.
    std::optional<int> trackerPosition;
    std::string note; // the comment after the entry (a "top" entry's title)
    SourcePlace place;
};

struct ProjectOptions {
    std::string title;
    std::string contents;                 // a context string
    std::string contentsFile;             // CNT=
    std::string helpFile;                 // HLP=
    std::string locale;                   // LCID=
    std::vector<std::string> roots;       // ROOT=, as written
    std::vector<std::string> bitmapRoots; // BMROOT=, as written
};

class ProjectFile {
public:
    // Reads the project; one that cannot be read has a problem and nothing else.
    [[nodiscard]] static ProjectFile Read(const std::filesystem::path& file);
    // Reads the text of the project at `file` (its folders are looked for beside it).
    [[nodiscard]] static ProjectFile Parse(std::string_view text,
                                           const std::filesystem::path& file);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }
    const ProjectOptions& options() const { return options_; }
    // Whether the project has a [FILES] section (perhaps an empty one).
    bool hasFiles() const { return hasFiles_; }
    const std::vector<ProjectLine>& files() const { return files_; }
    const std::vector<AliasEntry>& aliases() const { return aliases_; }
    const std::vector<MapEntry>& map() const { return map_; }
    // The lines of the sections not read here, by section name in capitals.
    const std::map<std::string, std::vector<ProjectLine>>& otherSections() const { return others_; }
    const std::vector<Problem>& problems() const { return problems_; }

    // Where sources are looked for: the ROOT folders found, the project's folder last.
    const std::vector<std::filesystem::path>& sourceFolders() const { return sourceFolders_; }
    // Where pictures are looked for: the BMROOT folders, then the source folders.
    const std::vector<std::filesystem::path>& pictureFolders() const { return pictureFolders_; }
    [[nodiscard]] std::optional<std::filesystem::path> findSource(std::string_view name) const;
    [[nodiscard]] std::optional<std::filesystem::path> findPicture(std::string_view name) const;

    // The context an [ALIAS] chain from `context` ends at: `context` itself
    // when no alias gives it.
    [[nodiscard]] std::string resolve(std::string_view context) const;

    // How problems name a file: relative to the project's folder when inside it.
    [[nodiscard]] std::string placeName(const std::filesystem::path& file) const;

private:
    enum class Section { none, options, files, alias, map, other };

    ProjectFile() = default;
    void readText(std::string_view text);
    void startSection(std::string_view header, int lineNumber);
    void sectionLine(std::string_view line, int lineNumber);
    void option(std::string_view line, const SourcePlace& place);
    void alias(std::string_view line, const SourcePlace& place);
    void refuseAliasLoops();
    void findFolders();
    void problem(const SourcePlace& place, std::string text);

    std::filesystem::path path_;
    std::filesystem::path folder_;
    std::string name_;
    ProjectOptions options_;
    bool hasFiles_ = false;
    std::vector<ProjectLine> files_;
    std::vector<AliasEntry> aliases_;
    std::unordered_map<std::string, std::string> aliasOf_; // in capitals
    std::vector<MapEntry> map_;
    std::map<std::string, std::vector<ProjectLine>> others_;
    std::vector<Problem> problems_;
    std::vector<std::filesystem::path> sourceFolders_;
    std::vector<std::filesystem::path> pictureFolders_;

    Section section_ = Section::none;
    std::string otherName_;
    std::vector<std::string> mapLines_; // gathered, read once the folders are known
    std::vector<int> mapLineNumbers_;
    bool mapSeen_ = false;        // the first [MAP] header came
    bool trackerRunOpen_ = false; // still in the "top" lines right after it
    std::vector<bool> mapLineIsTracker_;
};

} // namespace pathwise::helpsource
