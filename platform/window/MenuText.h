#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pathwise::window {

// Reading a menu item's text: "&Keep Focus \t(Ctrl-F)" is the label "Keep Focus "
// with the mnemonic 'K', and the shortcut hint "(Ctrl-F)" shown at the right of
// the menu. "&&" stands for one "&" and marks nothing.

// The text before the first tab, with the mnemonic markers taken out.
[[nodiscard]] std::string menuLabel(std::string_view text);

// The text after the first tab, or empty.
[[nodiscard]] std::string_view shortcutHint(std::string_view text);

// The character after the first single "&" of the label, as written.
[[nodiscard]] std::optional<char> mnemonic(std::string_view text);

} // namespace pathwise::window
