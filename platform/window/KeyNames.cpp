#include "window/KeyNames.h"

#include "window/AsciiCase.h"
#include "window/KeyboardLayout.h"
#include "window/Messages.h"

#include <array>
#include <cstdint>

namespace pathwise::window {
namespace {

struct NamedKey {
    std::string_view name;
    std::uint16_t virtualKey;
};

constexpr std::array<NamedKey, 33> namedKeys{{
    {"backspace", VK_BACK}, {"tab", VK_TAB},       {"enter", VK_RETURN},  {"return", VK_RETURN},
    {"esc", VK_ESCAPE},     {"escape", VK_ESCAPE}, {"space", VK_SPACE},   {"pgup", VK_PRIOR},
    {"pageup", VK_PRIOR},   {"pgdn", VK_NEXT},     {"pagedown", VK_NEXT}, {"home", VK_HOME},
    {"end", VK_END},        {"left", VK_LEFT},     {"right", VK_RIGHT},   {"up", VK_UP},
    {"down", VK_DOWN},      {"insert", VK_INSERT}, {"ins", VK_INSERT},    {"delete", VK_DELETE},
    {"del", VK_DELETE},     {"f1", VK_F1},         {"f2", VK_F2},         {"f3", VK_F3},
    {"f4", VK_F4},          {"f5", VK_F5},         {"f6", VK_F6},         {"f7", VK_F7},
    {"f8", VK_F8},          {"f9", VK_F9},         {"f10", VK_F10},       {"f11", VK_F11},
    {"f12", VK_F12},
}};

// Takes one modifier off the front of text; false when there is none. A
// modifier must leave a key name behind it, so "Ctrl++" is Ctrl with "+".
bool takeModifier(std::string_view& text, KeyModifiers& modifiers) {
    struct Prefix {
        std::string_view text;
        bool KeyModifiers::*flag;
    };
    static constexpr std::array<Prefix, 3> prefixes{{
        {"ctrl+", &KeyModifiers::control},
        {"shift+", &KeyModifiers::shift},
        {"alt+", &KeyModifiers::alt},
    }};
    for (const Prefix& prefix : prefixes) {
        if (text.size() > prefix.text.size() &&
            equalsIgnoringCase(text.substr(0, prefix.text.size()), prefix.text)) {
            modifiers.*prefix.flag = true;
            text.remove_prefix(prefix.text.size());
            return true;
        }
    }
    return false;
}

std::optional<KeyStroke> strokeOfName(std::string_view name) {
    for (const NamedKey& key : namedKeys) {
        if (equalsIgnoringCase(name, key.name)) {
            return KeyStroke{key.virtualKey, false};
        }
    }
    if (name.size() == 1) {
        return keyForCharacter(name.front());
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyEvent> parseKeyName(std::string_view text) {
    KeyModifiers modifiers;
    while (takeModifier(text, modifiers)) {
    }
    const std::optional<KeyStroke> stroke = strokeOfName(text);
    if (!stroke) {
        return std::nullopt;
    }
    modifiers.shift = modifiers.shift || stroke->shift;
    return KeyEvent{stroke->virtualKey, modifiers,
                    producedCharacter(stroke->virtualKey, modifiers)};
}

} // namespace pathwise::window
