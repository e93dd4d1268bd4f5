/*
 * Splits a menu item text into its label, mnemonic and shortcut hint by scanning for the first tab
 * and for '&' markers.
 */
#include "window/MenuText.h"

namespace pathwise::window {
namespace {

std::string_view labelPart(std::string_view text) {
    // find returns npos when there is no tab, and substr then keeps the whole text.
    return text.substr(0, text.find('\t'));
}

} // namespace

std::string menuLabel(std::string_view text) {
    const std::string_view label = labelPart(text);
    std::string shown;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // A '&' in last place has nothing after it and is kept as it is.
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i; // the marker goes; the character after it (even '&') stays
        }
        shown += label[i];
    }
    return shown;
}

std::string_view shortcutHint(std::string_view text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

std::optional<char> mnemonic(std::string_view text) {
    const std::string_view label = labelPart(text);
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') {
            continue;
        }
        if (label[i + 1] != '&') {
            return label[i + 1];
        }
        // Skipping the second '&' means "A&&&B" yields 'B', not '&'.
        ++i; // "&&" is a plain '&'
    }
    return std::nullopt;
}

} // namespace pathwise::window
