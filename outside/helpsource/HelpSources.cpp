#include "HelpSources.h"

#include "HelpSourceReader.h"
#include "SourceText.h"
#include "window/FolderSearch.h"

#include <fstream>
#include <iterator>

namespace pathwise::helpsource {

namespace fs = std::filesystem;

namespace {

// A source larger than this is not read.
constexpr std::uintmax_t kLargestSource = 256u << 20;

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > kLargestSource)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

HelpSources::HelpSources(fs::path folder, std::vector<HelpTopic> topics)
    : folder_(std::move(folder)), topics_(std::move(topics)), browse_(topics_) {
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

std::vector<std::string> SourceFileNames(std::string_view text) {
    std::vector<std::string> names;
    bool inFiles = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.starts_with('[')) {
            inFiles = UpperAscii(line.substr(0, line.find(']') + 1)) == "[FILES]";
            continue;
        }
        if (!inFiles || line.empty() || line.starts_with(';'))
            continue;
        std::string name(line);
        for (char& c : name)
            if (c == '\\')
                c = '/';
        names.push_back(std::move(name));
    }
    return names;
}

std::optional<fs::path> FindProjectFile(const fs::path& folder, std::string_view name) {
    const fs::path written = folder / fs::path(std::string(name));
    if (isFile(written))
        return written;
    return window::findIgnoringCase(written.parent_path(), written.filename().string(), isFile);
}

std::optional<HelpSources> ReadHelpSources(const fs::path& projectFile) {
    const auto project = readFile(projectFile);
    if (!project)
        return std::nullopt;
    const std::string upper = UpperAscii(*project);
    if (upper.find("[FILES]") == std::string::npos)
        return std::nullopt;
    const fs::path folder = projectFile.parent_path();
    std::vector<HelpTopic> topics;
    for (const std::string& name : SourceFileNames(*project)) {
        const auto file = FindProjectFile(folder, name);
        const auto text = file ? readFile(*file) : std::nullopt;
        if (!text)
            continue;
        for (HelpTopic& topic : ReadHelpSource(*text))
            topics.push_back(std::move(topic));
    }
    return HelpSources(folder, std::move(topics));
}

} // namespace pathwise::helpsource
