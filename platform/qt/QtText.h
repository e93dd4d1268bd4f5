#pragma once

// Texts of the framework are byte strings: UTF-8 where they are valid UTF-8,
// otherwise single-byte Latin-1 texts as older files hold them.

#include <QString>
#include <string>
#include <string_view>

namespace pathwise::qt {

[[nodiscard]] QString toQString(std::string_view text);
[[nodiscard]] std::string fromQString(const QString& text);

} // namespace pathwise::qt
