#include "FontTables.h"

#include "SourceText.h"

#include <algorithm>

namespace pathwise::helpsource {

namespace {

// Longest font name kept; RTF's own are far shorter.
constexpr std::size_t kNameLength = 64;
constexpr int kSymbolCharset = 2;

} // namespace

void FontTables::startFont(int number) {
    endFont();
    pendingFont_ = number;
    pendingEntry_ = {};
}

void FontTables::setFamily(FontFamily family) {
    pendingEntry_.face.family = family;
}

void FontTables::addToName(std::string_view utf8) {
    if (pendingFont_ && pendingEntry_.face.name.size() < kNameLength)
        pendingEntry_.face.name += utf8.substr(0, kNameLength - pendingEntry_.face.name.size());
}

void FontTables::endFont() {
    if (!pendingFont_)
        return;
    pendingEntry_.face.name = std::string(Trimmed(pendingEntry_.face.name));
    fonts_.try_emplace(*pendingFont_, std::move(pendingEntry_));
    pendingFont_.reset();
    pendingEntry_ = {};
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

const FontTables::Font* FontTables::font(int number) const {
    if (auto it = fonts_.find(number); it != fonts_.end())
        return &it->second;
    if (auto it = fonts_.find(defaultFont_); it != fonts_.end())
        return &it->second;
    return nullptr;
}

FontFace FontTables::face(int number) const {
    const Font* found = font(number);
    return found != nullptr ? found->face : FontFace{};
}

// A symbol font's bytes are its own signs; of those, the pictograph fonts
// have signs of their own again.
Encoding FontTables::encoding(int number) const {
    const Font* found = font(number);
    if (found == nullptr)
        return Encoding{.codePage = documentCodePage_};
    if (found->charset == kSymbolCharset) {
        const bool pictographs = UpperAscii(found->face.name).starts_with("WINGDINGS");
        return Encoding{.symbols =
                            pictographs ? Encoding::Symbols::wingdings : Encoding::Symbols::symbol};
    }
    if (found->codePage > 0)
        return Encoding{.codePage = found->codePage};
    return Encoding{.codePage = CodePageOfCharset(found->charset, documentCodePage_)};
}

std::optional<TextColour> FontTables::colour(int number) const {
    if (number <= 0 || static_cast<std::size_t>(number) >= colours_.size())
        return std::nullopt;
    return colours_[static_cast<std::size_t>(number)];
}

} // namespace pathwise::helpsource
