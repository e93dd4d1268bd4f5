#include "HelpFile.h"

#include "HelpTopics.h"
#include "PagePictures.h"
#include "PictureSize.h"
#include "SourceText.h"

#include <algorithm>

namespace pathwise::winhelp {

namespace fs = std::filesystem;
using helpsource::HelpTopic;
using helpsource::Inline;

namespace {

// A "top" entry as the tracker reads it: the 11th character of its context
// is its level, its note its title.
TopicRecord recordOf(const helpsource::MapEntry& entry) {
    TopicRecord record{.Title = entry.note.substr(0, TopicRecord::TitleCapacity),
                       .ContextString = entry.context.substr(0, TopicRecord::ContextLength)};
    const std::size_t digit = TopicRecord::ContextLength - 1;
    if (entry.context.size() > digit && entry.context[digit] >= '0' && entry.context[digit] <= '9')
        record.Level = static_cast<std::int16_t>(entry.context[digit] - '0');
    return record;
}

// The sources the viewer cannot show, named once when the file opens.
std::string noticeOf(const helpsource::HelpProject& project) {
    std::string notice;
    for (const helpsource::SourceFile& file : project.files())
        if (!file.trouble.empty())
            notice += (notice.empty() ? "Not shown: " : "; ") + file.name + " " + file.trouble;
    return notice.empty() ? notice : notice + ".";
}

} // namespace

HelpFile::HelpFile(std::string name, const fs::path& path) : name_(std::move(name)) {
    if (const auto project = ProjectFileOf(path))
        readProject(*project);
    listTopics();
}

void HelpFile::readProject(const fs::path& projectFile) {
    project_ =
        std::make_shared<const helpsource::HelpProject>(helpsource::HelpProject::Read(projectFile));
    for (const helpsource::MapEntry& entry : project_->project().map())
        if (entry.trackerPosition)
            records_.push_back(recordOf(entry));
    notice_ = noticeOf(*project_);
}

// The sources' topics, then the "top" entries no source has.
void HelpFile::listTopics() {
    topicOfPosition_.assign(records_.size(), std::nullopt);
    const std::size_t sourceTopics = project_ ? project_->topicCount() : 0;
    for (std::size_t s = 0; s < sourceTopics; ++s) {
        topics_.push_back({s, project_->reportedNumber(s)});
    }
    for (std::size_t p = 0; p < records_.size(); ++p) {
        if (const auto source =
                project_ ? project_->topicOf(records_[p].ContextString) : std::nullopt) {
            topicOfPosition_[p] = static_cast<int>(*source);
            continue;
        }
        const int topic = topicCount();
        topicOfPosition_[p] = topic;
        topics_.push_back({std::nullopt, static_cast<int>(p)});
        (void)byRecordContext_.try_emplace(helpsource::UpperAscii(records_[p].ContextString),
                                           topic);
    }
}

const helpsource::ContentsFile* HelpFile::contents() const {
    return project_ && project_->contents() ? &*project_->contents() : nullptr;
}

std::string HelpFile::title() const {
    if (project_ && !project_->project().options().title.empty())
        return project_->project().options().title;
    if (const auto* file = contents(); file != nullptr && !file->title().empty())
        return file->title();
    return name_;
}

const helpsource::HelpSources* HelpFile::sources() const {
    return project_ && project_->project().hasFiles() ? project_->sources().get() : nullptr;
}

TopicRecord HelpFile::record(int topic) const {
    const Topic& at = topics_.at(static_cast<std::size_t>(topic));
    TopicRecord record = at.position ? records_[static_cast<std::size_t>(*at.position)]
                                     : TopicRecord{.Level = 1, .Title = {}, .ContextString = {}};
    if (const HelpTopic* text = textOf(topic)) {
        if (!text->contextStrings.empty())
            record.ContextString = text->contextStrings.front();
        if (!text->title.empty())
            record.Title = text->title;
    }
    return record;
}

const HelpTopic* HelpFile::textOf(int topic) const {
    if (!has(topic) || !topics_[static_cast<std::size_t>(topic)].source)
        return nullptr;
    return &project_->sources()->topics()[*topics_[static_cast<std::size_t>(topic)].source];
}

std::string HelpFile::titleOf(int topic) const {
    return has(topic) ? record(topic).Title : std::string();
}

std::optional<int> HelpFile::topicOf(std::string_view contextString) const {
    if (project_)
        if (const auto source = project_->topicOf(contextString))
            return static_cast<int>(*source);
    const auto it =
        byRecordContext_.find(helpsource::UpperAscii(helpsource::Trimmed(contextString)));
    return it == byRecordContext_.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<int> HelpFile::topicOfNumber(std::int32_t number) const {
    if (number >= 0 && static_cast<std::size_t>(number) < topicOfPosition_.size())
        return topicOfPosition_[static_cast<std::size_t>(number)];
    if (!project_)
        return std::nullopt;
    const auto source = project_->topicOfNumber(number);
    return source ? std::optional<int>(static_cast<int>(*source)) : std::nullopt;
}

std::optional<int> HelpFile::reportedNumber(int topic) const {
    return has(topic) ? topics_[static_cast<std::size_t>(topic)].position : std::nullopt;
}

std::optional<int> HelpFile::startTopic() const {
    if (project_)
        if (const auto topic = topicOf(project_->project().options().contents))
            return topic;
    return topicCount() > 0 ? std::optional<int>(0) : std::nullopt;
}

bool HelpFile::inBrowseSequence(int topic) const {
    const auto* text = textOf(topic);
    return text != nullptr && project_->sources()->browseOrder().inSequence(
                                  *topics_[static_cast<std::size_t>(topic)].source);
}

std::optional<int> HelpFile::browse(int topic, int by) const {
    if (textOf(topic) == nullptr)
        return std::nullopt;
    const std::size_t source = *topics_[static_cast<std::size_t>(topic)].source;
    const auto& order = project_->sources()->browseOrder();
    const auto to = by < 0 ? order.previous(source) : order.next(source);
    return to ? std::optional<int>(static_cast<int>(*to)) : std::nullopt;
}

std::vector<int> HelpFile::search(std::string_view phrase) const {
    std::vector<int> found;
    if (project_)
        for (const std::size_t source : project_->sources()->textIndex().find(phrase))
            found.push_back(static_cast<int>(source));
    return found;
}

std::vector<HotSpot> HelpFile::hotSpotsOf(int topic) const {
    const auto position = reportedNumber(topic);
    if (!position || textOf(topic) != nullptr)
        return {};
    std::vector<HotSpot> spots;
    for (HotSpot spot : HotSpotsOf(records_, *position)) {
        const auto to = topicOfPosition_[static_cast<std::size_t>(spot.topic)];
        if (!to)
            continue;
        spot.topic = *to;
        spots.push_back(std::move(spot));
    }
    return spots;
}

TopicPage HelpFile::page(int topic, window::Host& host) const {
    TopicPage page{.number = topic, .record = record(topic), .title = titleOf(topic)};
    page.text = textOf(topic);
    if (page.text == nullptr)
        return page;
    page.sources = project_->sources();
    page.pictures = PicturesOfTopic(*page.text, *page.sources, host);
    return page;
}

} // namespace pathwise::winhelp
