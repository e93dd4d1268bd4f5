#include "HelpFile.h"

#include "HelpTopics.h"
#include "PictureSize.h"
#include "SourceText.h"

#include <algorithm>

namespace pathwise::winhelp {

namespace fs = std::filesystem;
using helpsource::HelpSources;
using helpsource::HelpTopic;
using helpsource::Inline;

namespace {

std::shared_ptr<const HelpSources> sourcesOf(const std::optional<fs::path>& project) {
    if (!project)
        return nullptr;
    auto sources = helpsource::ReadHelpSources(*project);
    return sources ? std::make_shared<const HelpSources>(std::move(*sources)) : nullptr;
}

std::optional<PagePicture> findPicture(const fs::path& folder, const std::string& name) {
    const auto file = helpsource::FindProjectFile(folder, name);
    if (!file)
        return std::nullopt;
    const auto size = helpsource::PictureSizeOfFile(*file);
    if (!size)
        return std::nullopt;
    std::error_code error;
    const fs::path absolute = fs::absolute(*file, error);
    return PagePicture{(error ? *file : absolute).string(),
                       window::Size{size->width, size->height}};
}

} // namespace

HelpFile::HelpFile(std::string name, const fs::path& path) : name_(std::move(name)) {
    const auto project = ProjectFileOf(path);
    if (project)
        topics_ = ReadMapTopics(*project);
    sources_ = sourcesOf(project);
    index();
}

HelpFile::HelpFile(std::string name, std::vector<TopicRecord> topics,
                   std::shared_ptr<const HelpSources> sources)
    : name_(std::move(name)), topics_(std::move(topics)), sources_(std::move(sources)) {
    index();
}

void HelpFile::index() {
    sourceOf_.assign(topics_.size(), std::nullopt);
    numberOfSource_.assign(sources_ ? sources_->topics().size() : 0, std::nullopt);
    for (int n = 0; n < topicCount(); ++n) {
        const std::string& context = topics_[static_cast<std::size_t>(n)].ContextString;
        (void)numbers_.try_emplace(helpsource::UpperAscii(context), n);
        if (!sources_)
            continue;
        if (const auto source = sources_->find(context)) {
            sourceOf_[static_cast<std::size_t>(n)] = *source;
            if (!numberOfSource_[*source])
                numberOfSource_[*source] = n;
        }
    }
}

const TopicRecord& HelpFile::record(int number) const {
    return topics_.at(static_cast<std::size_t>(number));
}

std::optional<std::size_t> HelpFile::sourceOf(int number) const {
    return has(number) ? sourceOf_[static_cast<std::size_t>(number)] : std::nullopt;
}

const HelpTopic* HelpFile::textOf(int number) const {
    const auto source = sourceOf(number);
    return source ? &sources_->topics()[*source] : nullptr;
}

std::string HelpFile::titleOf(int number) const {
    const HelpTopic* text = textOf(number);
    if (text != nullptr && !text->title.empty())
        return text->title;
    return has(number) ? record(number).Title : std::string();
}

std::optional<int> HelpFile::numberOf(std::string_view contextString) const {
    const auto it = numbers_.find(helpsource::UpperAscii(helpsource::Trimmed(contextString)));
    return it == numbers_.end() ? std::nullopt : std::optional<int>(it->second);
}

bool HelpFile::inBrowseSequence(int number) const {
    const auto source = sourceOf(number);
    return source && sources_->browseOrder().inSequence(*source);
}

std::optional<int> HelpFile::browse(int number, int by) const {
    const auto source = sourceOf(number);
    if (!source)
        return std::nullopt;
    const auto& order = sources_->browseOrder();
    const auto to = by < 0 ? order.previous(*source) : order.next(*source);
    return to ? numberOfSource_[*to] : std::nullopt;
}

std::vector<int> HelpFile::search(std::string_view phrase) const {
    std::vector<int> found;
    if (!sources_)
        return found;
    for (const std::size_t source : sources_->textIndex().find(phrase))
        if (const auto number = numberOfSource_[source])
            found.push_back(*number);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

TopicPage HelpFile::page(int number, window::Host& host) const {
    TopicPage page{.number = number, .record = record(number), .title = titleOf(number)};
    page.text = textOf(number);
    if (page.text == nullptr)
        return page;
    page.sources = sources_;
    for (const auto& paragraph : page.text->paragraphs)
        for (const Inline& piece : paragraph.inlines) {
            if (piece.kind != Inline::Kind::picture || page.pictures.contains(piece.text))
                continue;
            if (auto picture = findPicture(sources_->folder(), piece.text)) {
                host.addPicture(picture->key, picture->key);
                page.pictures.emplace(piece.text, std::move(*picture));
            }
        }
    return page;
}

} // namespace pathwise::winhelp
