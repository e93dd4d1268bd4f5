#include "HelpSources.h"

#include "HelpProject.h"
#include "SourceText.h"

namespace pathwise::helpsource {

namespace fs = std::filesystem;

HelpSources::HelpSources(fs::path folder, std::vector<HelpTopic> topics,
                         std::vector<fs::path> pictureFolders)
    : folder_(std::move(folder)), pictureFolders_(std::move(pictureFolders)),
      topics_(std::move(topics)), browse_(topics_) {
    if (pictureFolders_.empty())
        pictureFolders_.push_back(folder_);
    for (std::size_t t = 0; t < topics_.size(); ++t)
        for (const std::string& context : topics_[t].contextStrings)
            byContext_.try_emplace(UpperAscii(context), t);
}

const TopicTextIndex& HelpSources::textIndex() const {
    if (!index_)
        index_.emplace(topics_);
    return *index_;
}

std::optional<std::size_t> HelpSources::find(std::string_view contextString) const {
    const auto it = byContext_.find(UpperAscii(Trimmed(contextString)));
    return it == byContext_.end() ? std::nullopt : std::optional<std::size_t>(it->second);
}

std::optional<fs::path> HelpSources::findPicture(std::string_view name) const {
    for (const fs::path& folder : pictureFolders_)
        if (auto file = FindProjectFile(folder, name))
            return file;
    return std::nullopt;
}

std::vector<std::string> SourceFileNames(std::string_view text) {
    std::vector<std::string> names;
    const ProjectFile project = ProjectFile::Parse(text, "P.HPJ");
    for (const ProjectLine& line : project.files())
        names.push_back(PortableName(line.text));
    return names;
}

std::optional<HelpSources> ReadHelpSources(const fs::path& projectFile) {
    const HelpProject help = HelpProject::Read(projectFile);
    if (!help.project().hasFiles())
        return std::nullopt;
    return *help.sources();
}

} // namespace pathwise::helpsource
