#include "PagePictures.h"

#include "FileBytes.h"
#include "PictureHotSpots.h"
#include "PictureSize.h"
#include "SegmentedPicture.h"

#include <functional>
#include <optional>
#include <span>

namespace pathwise::winhelp {

namespace fs = std::filesystem;
using helpsource::Inline;
using helpsource::Paragraph;
using helpsource::PictureResource;

namespace {

constexpr int kTwipsPerPixel = 15;

window::Size sizeOf(helpsource::PictureSize own, const PictureResource& resource) {
    if (resource.width > 0 && resource.height > 0)
        return {std::max(1, resource.width / kTwipsPerPixel),
                std::max(1, resource.height / kTwipsPerPixel)};
    return {own.width, own.height};
}

// A segmented hypergraphic: its bitmap given to the host by its bytes, or
// a metafile's framed box, with its hot spots.
std::optional<PagePicture> segmentedOf(const std::string& bytes, const std::string& key,
                                       const PictureResource& resource, window::Host& host) {
    const auto read = helpsource::ReadSegmentedPicture(bytes);
    if (!read.picture)
        return std::nullopt;
    const helpsource::SegmentedPicture& segmented = *read.picture;
    const window::Size own{segmented.width, segmented.height};
    PagePicture picture{{}, sizeOf({own.width, own.height}, resource), resource.name};
    if (!segmented.metafile()) {
        host.addPictureBytes(key, segmented.bitmapFile);
        picture.key = key;
        picture.note.clear();
    }
    picture.hotSpots = PictureHotSpotsOf(segmented.hotSpots, own, picture.size);
    return picture;
}

std::optional<PagePicture> fileOf(const helpsource::HelpSources& sources,
                                  const PictureResource& resource, window::Host& host) {
    const auto file = sources.findPicture(resource.name);
    if (!file)
        return std::nullopt;
    std::error_code error;
    const fs::path absolute = fs::absolute(*file, error);
    const std::string key = (error ? *file : absolute).string();
    if (const auto bytes = helpsource::ReadFileBytes(*file);
        bytes && helpsource::IsSegmentedPicture(*bytes))
        return segmentedOf(*bytes, key, resource, host);
    if (const auto size = helpsource::PictureSizeOfFile(*file)) {
        host.addPicture(key, key);
        return PagePicture{key, sizeOf(*size, resource)};
    }
    if (const auto size = helpsource::MetafileSizeOfFile(*file))
        return PagePicture{{}, sizeOf(*size, resource), resource.name};
    return std::nullopt;
}

std::optional<PagePicture> embeddedOf(const PictureResource& resource, window::Host& host) {
    if (resource.kind == PictureResource::Kind::metafile) {
        if (resource.width <= 0 || resource.height <= 0)
            return std::nullopt;
        return PagePicture{{}, sizeOf({}, resource), "metafile"};
    }
    const auto size = helpsource::ReadPictureSize(resource.bytes);
    if (!size)
        return std::nullopt;
    const std::string key = "embedded:" + std::to_string(std::hash<std::string>{}(resource.bytes)) +
                            ":" + std::to_string(resource.bytes.size());
    host.addPictureBytes(key, resource.bytes);
    return PagePicture{key, sizeOf(*size, resource)};
}

void gather(std::span<const Paragraph> paragraphs, const helpsource::HelpTopic& topic,
            const helpsource::HelpSources& sources, window::Host& host, PagePictures& pictures) {
    for (const Paragraph& paragraph : paragraphs) {
        for (const auto& cell : paragraph.cells)
            gather(cell.paragraphs, topic, sources, host, pictures);
        for (const Inline& piece : paragraph.inlines) {
            if (piece.kind != Inline::Kind::picture || piece.picture < 0 ||
                static_cast<std::size_t>(piece.picture) >= topic.pictures.size())
                continue;
            const PictureResource& resource =
                topic.pictures[static_cast<std::size_t>(piece.picture)];
            if (pictures.contains(resource.name))
                continue;
            auto picture = resource.kind == PictureResource::Kind::file
                               ? fileOf(sources, resource, host)
                               : embeddedOf(resource, host);
            if (picture)
                pictures.emplace(resource.name, std::move(*picture));
        }
    }
}

} // namespace

PagePictures PicturesOfTopic(const helpsource::HelpTopic& topic,
                             const helpsource::HelpSources& sources, window::Host& host) {
    PagePictures pictures;
    gather(topic.paragraphs, topic, sources, host, pictures);
    return pictures;
}

} // namespace pathwise::winhelp
