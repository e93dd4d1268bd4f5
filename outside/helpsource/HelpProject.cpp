#include "HelpProject.h"

#include "FileBytes.h"
#include "HelpSourceReader.h"
#include "ProjectPath.h"
#include "SourceText.h"

namespace pathwise::helpsource {

namespace fs = std::filesystem;

namespace {

// The line each \page ends; topic k starts after the k-th, the first on line 1.
std::vector<int> pageEnds(std::string_view rtf) {
    std::vector<int> lines;
    int line = 1;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\n')
            ++line;
        else if (rtf.compare(i, 5, "\\page") == 0 &&
                 (i + 5 == rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[i + 5]))))
            lines.push_back(line);
    }
    return lines;
}

bool isRtf(std::string_view bytes) {
    return Trimmed(bytes.substr(0, 64)).starts_with("{\\rtf");
}

// Why a file's bytes give no topics; empty when they are RTF.
std::string troubleOf(std::string_view bytes) {
    if (IsWordDocument(bytes))
        return "is a Word document, not RTF (save it as Rich Text Format)";
    return isRtf(bytes) ? std::string() : "is not an RTF file";
}

} // namespace

bool IsWordDocument(std::string_view bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0");
}

HelpProject::HelpProject(ProjectFile project) : project_(std::move(project)) {}

HelpProject HelpProject::Read(const fs::path& projectFile) {
    HelpProject help(ProjectFile::Read(projectFile));
    help.problems_ = help.project_.problems();
    help.readSources();
    help.readContents();
    help.numberTopics();
    return help;
}

void HelpProject::readSources() {
    std::vector<HelpTopic> topics;
    for (const ProjectLine& line : project_.files()) {
        SourceFile file{.name = line.text, .place = line.place};
        file.firstTopic = topics.size();
        file.path = project_.findSource(line.text);
        const auto bytes = file.path ? ReadFileBytes(*file.path) : std::nullopt;
        if (!file.path)
            file.trouble = "is missing";
        else if (!bytes)
            file.trouble = "cannot be read";
        else
            file.trouble = troubleOf(*bytes);
        if (file.trouble.empty()) {
            const std::vector<int> ends = pageEnds(*bytes);
            for (HelpTopic& topic : ReadHelpSource(*bytes)) {
                file.topicLines.push_back(file.topicCount == 0 ? 1
                                          : file.topicCount <= ends.size()
                                              ? ends[file.topicCount - 1]
                                          : ends.empty() ? 1
                                                         : ends.back());
                ++file.topicCount;
                topics.push_back(std::move(topic));
            }
        } else {
            problems_.push_back({line.place, "the source " + line.text + " " + file.trouble});
        }
        files_.push_back(std::move(file));
    }
    sources_ = std::make_shared<const HelpSources>(project_.folder(), std::move(topics),
                                                   project_.pictureFolders());
}

void HelpProject::readContents() {
    const std::string& named = project_.options().contentsFile;
    std::optional<fs::path> file;
    if (!named.empty()) {
        file = project_.findSource(named);
        if (!file) {
            problems_.push_back({{project_.path().filename().string(), 0},
                                 "cannot find the contents file " + named});
            return;
        }
    } else {
        file = FindProjectFile(project_.folder(), project_.path().stem().string() + ".CNT");
    }
    if (file) {
        contents_ = ContentsFile::Read(*file, project_.placeName(*file));
        problems_.insert(problems_.end(), contents_->problems().begin(),
                         contents_->problems().end());
    }
}

void HelpProject::numberTopics() {
    reported_.assign(topicCount(), std::nullopt);
    for (const MapEntry& entry : project_.map()) {
        if (!entry.trackerPosition) {
            (void)byNumber_.try_emplace(entry.number, entry.context);
            continue;
        }
        byPosition_.push_back(entry.context);
        const auto topic = topicOf(entry.context);
        if (topic && !reported_[*topic])
            reported_[*topic] = *entry.trackerPosition;
    }
}

std::optional<std::size_t> HelpProject::topicOf(std::string_view context) const {
    if (const auto topic = sources_->find(context))
        return topic;
    return sources_->find(project_.resolve(context));
}

std::optional<std::size_t> HelpProject::topicOfNumber(std::int32_t number) const {
    if (number >= 0 && static_cast<std::size_t>(number) < byPosition_.size())
        return topicOf(byPosition_[static_cast<std::size_t>(number)]);
    const auto it = byNumber_.find(number);
    return it == byNumber_.end() ? std::nullopt : topicOf(it->second);
}

std::optional<int> HelpProject::reportedNumber(std::size_t topic) const {
    return topic < reported_.size() ? reported_[topic] : std::nullopt;
}

std::optional<std::size_t> HelpProject::startTopic() const {
    if (const auto topic = topicOf(project_.options().contents))
        return topic;
    return topicCount() > 0 ? std::optional<std::size_t>(0) : std::nullopt;
}

SourcePlace HelpProject::placeOf(std::size_t topic) const {
    for (const SourceFile& file : files_)
        if (topic >= file.firstTopic && topic < file.firstTopic + file.topicCount)
            return {file.path ? project_.placeName(*file.path) : file.name,
                    file.topicLines[topic - file.firstTopic]};
    return {};
}

} // namespace pathwise::helpsource
