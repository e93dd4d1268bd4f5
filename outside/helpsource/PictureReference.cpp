#include "PictureReference.h"

#include "SourceText.h"

#include <array>
#include <utility>

namespace pathwise::helpsource {

namespace {

constexpr std::array<std::pair<std::string_view, PicturePlace>, 6> kCommands{{
    {"bmc", PicturePlace::character},
    {"bml", PicturePlace::left},
    {"bmr", PicturePlace::right},
    {"bmct", PicturePlace::character},
    {"bmlt", PicturePlace::left},
    {"bmrt", PicturePlace::right},
}};

} // namespace

std::optional<PictureReference> ParsePictureReference(std::string_view inside) {
    const std::string_view text = Trimmed(inside);
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string command = UpperAscii(text.substr(0, space));
    std::string_view name = Trimmed(text.substr(space + 1));
    name = Trimmed(name.substr(0, name.find(';')));
    if (name.empty())
        return std::nullopt;
    for (const auto& [known, place] : kCommands)
        if (command == UpperAscii(known))
            return PictureReference{std::string(name), place};
    return std::nullopt;
}

} // namespace pathwise::helpsource
