#pragma once

// A picture by reference: the text "{bmc NAME}", "{bml NAME}" or
// "{bmr NAME}" written with escaped braces. A 't' after the letters (bmct)
// asks for a transparent background and is read like the plain form; of
// several names separated by ';' the first counts.

#include "HelpTopic.h"

#include <optional>
#include <string>
#include <string_view>

namespace pathwise::helpsource {

struct PictureReference {
    std::string name;
    PicturePlace place = PicturePlace::character;
};

// The reference written between the braces, or nothing when the text is no
// picture reference (it is then shown as it is).
[[nodiscard]] std::optional<PictureReference> ParsePictureReference(std::string_view inside);

} // namespace pathwise::helpsource
