#pragma once

// The topic sources of a help project: the RTF files its [FILES] section
// names, read in that order, with what the viewer looks up in them: a topic
// by context string (without regard to case), the browse order and the
// full-text search. Pictures lie in the project's picture folders (see
// ProjectFile.h), the project's folder last.

#include "BrowseOrder.h"
#include "HelpTopic.h"
#include "ProjectPath.h"
#include "TopicTextIndex.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pathwise::helpsource {

class HelpSources {
public:
    // `pictureFolders`: where pictures are looked for; none: the project's folder.
    HelpSources(std::filesystem::path folder, std::vector<HelpTopic> topics,
                std::vector<std::filesystem::path> pictureFolders = {});

    const std::filesystem::path& folder() const { return folder_; }
    // The picture file of a name a topic writes, looked for in the picture folders.
    [[nodiscard]] std::optional<std::filesystem::path> findPicture(std::string_view name) const;
    const std::vector<HelpTopic>& topics() const { return topics_; }
    // The topic with that context string (its first, if several have it).
    [[nodiscard]] std::optional<std::size_t> find(std::string_view contextString) const;
    const BrowseOrder& browseOrder() const { return browse_; }
    // Made at the first search, not with the sources: most readers never search.
    const TopicTextIndex& textIndex() const;

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> pictureFolders_;
    std::vector<HelpTopic> topics_;
    std::unordered_map<std::string, std::size_t> byContext_;
    BrowseOrder browse_;
    mutable std::optional<TopicTextIndex> index_;
};

// The file names of a project's [FILES] section, in order: one a line,
// comments (';') and blank lines left out, '\' read as '/'.
[[nodiscard]] std::vector<std::string> SourceFileNames(std::string_view projectText);

// A project's sources (see HelpProject.h); nothing when the project has no
// [FILES] section or cannot be read. A named file found under no spelling
// of its name (the case of its letters may differ) adds no topics.
[[nodiscard]] std::optional<HelpSources> ReadHelpSources(const std::filesystem::path& projectFile);

} // namespace pathwise::helpsource
