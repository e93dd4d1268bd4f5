#pragma once

// What a topic window shows: a topic of the open help file by its number,
// its [MAP] entry, and its source text with the pictures the text names,
// when the file's sources have the topic.

#include "HelpSources.h"
#include "project/TopicRecord.h"
#include "window/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pathwise::winhelp {

using tracker::TopicRecord;

// A hot spot of a picture (of a segmented hypergraphic): its box in the
// picture as shown, where it leads, and whether a frame shows it.
struct PictureHotSpot {
    window::Rect box;
    helpsource::Link link;
    bool visible = true;
};

// A picture of the page: the name the host draws it by (see
// Host::addPicture) and its size in pixels. A picture the viewer cannot
// draw (a metafile) has no key and is shown as a framed box of its size
// with `note` in it.
struct PagePicture {
    std::string key;
    window::Size size;
    std::string note{};
    std::vector<PictureHotSpot> hotSpots{};

    [[nodiscard]] bool framed() const { return key.empty(); }
};

struct TopicPage {
    int number = 0;
    TopicRecord record{};
    std::string title{}; // the source's title, else the [MAP] entry's
    std::shared_ptr<const helpsource::HelpSources> sources{}; // keeps `text` alive
    const helpsource::HelpTopic* text = nullptr;              // none: no source text
    // By the resource's name (see helpsource::PictureResource); a picture
    // that was not found or cannot be read is missing.
    std::map<std::string, PagePicture, std::less<>> pictures{};

    [[nodiscard]] const PagePicture* picture(std::string_view name) const {
        const auto it = pictures.find(name);
        return it == pictures.end() ? nullptr : &it->second;
    }
};

} // namespace pathwise::winhelp
