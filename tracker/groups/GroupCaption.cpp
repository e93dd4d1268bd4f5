/*
 * Builds a group's caption and reads a name back from one; a name holding ':' would not come back
 * whole.
 */
#include "groups/GroupCaption.h"

namespace pathwise::tracker {

namespace {

constexpr std::size_t kCaptionRead = 49;

} // namespace

std::string GroupCaption(std::string_view name) {
    return "Group:" + std::string(name);
}

std::optional<std::string> GroupNameInCaption(std::string_view caption) {
    caption = caption.substr(0, kCaptionRead);
    const std::size_t colon = caption.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = caption.find_first_not_of(':', colon);
    if (start == std::string_view::npos)
        return std::nullopt;
    // When no later colon exists, find gives npos, so substr takes the rest: "Group:Printing"
    // yields "Printing".
    return std::string(caption.substr(start, caption.find(':', start) - start));
}

} // namespace pathwise::tracker
