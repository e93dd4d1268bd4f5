#include "FontTables.h"

#include "SourceText.h"

#include <algorithm>

namespace pathwise::helpsource {

namespace {

// Longest font name kept; RTF's own are far shorter.
constexpr std::size_t kNameLength = 64;

} // namespace

void FontTables::startFont(int number) {
    endFont();
    pendingFont_ = number;
    pendingFace_ = {};
}

void FontTables::setFamily(FontFamily family) {
    pendingFace_.family = family;
}

void FontTables::addToName(std::string_view utf8) {
    if (pendingFont_ && pendingFace_.name.size() < kNameLength)
        pendingFace_.name += utf8.substr(0, kNameLength - pendingFace_.name.size());
}

void FontTables::endFont() {
    if (!pendingFont_)
        return;
    pendingFace_.name = std::string(Trimmed(pendingFace_.name));
    fonts_.try_emplace(*pendingFont_, std::move(pendingFace_));
    pendingFont_.reset();
    pendingFace_ = {};
}

void FontTables::setComponent(std::uint8_t& component, int value) {
    component = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    pendingSet_ = true;
}

void FontTables::endColour() {
    colours_.push_back(pendingSet_ ? std::optional<TextColour>(pending_) : std::nullopt);
    pending_ = {};
    pendingSet_ = false;
}

FontFace FontTables::face(int number) const {
    if (auto it = fonts_.find(number); it != fonts_.end())
        return it->second;
    if (auto it = fonts_.find(defaultFont_); it != fonts_.end())
        return it->second;
    return {};
}

std::optional<TextColour> FontTables::colour(int number) const {
    if (number <= 0 || static_cast<std::size_t>(number) >= colours_.size())
        return std::nullopt;
    return colours_[static_cast<std::size_t>(number)];
}

} // namespace pathwise::helpsource
