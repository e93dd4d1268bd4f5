#include "window/KeyboardLayout.h"

#include "window/Messages.h"

#include <array>

namespace pathwise::window {
namespace {

// A key of the typing area and the characters it types without and with Shift.
struct TypingKey {
    std::uint16_t virtualKey;
    char plain;
    char shifted;
};

constexpr std::array<TypingKey, 22> typingKeys{{
    {'0', '0', ')'},           {'1', '1', '!'},          {'2', '2', '@'},
    {'3', '3', '#'},           {'4', '4', '$'},          {'5', '5', '%'},
    {'6', '6', '^'},           {'7', '7', '&'},          {'8', '8', '*'},
    {'9', '9', '('},           {VK_SPACE, ' ', ' '},     {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},
}};

// Editing keys that produce a control character, without and with Ctrl.
struct ControlKey {
    std::uint16_t virtualKey;
    char plain;
    char withControl;
};

constexpr std::array<ControlKey, 4> controlKeys{{
    {VK_BACK, 0x08, 0x7F},
    {VK_TAB, 0x09, 0},
    {VK_RETURN, 0x0D, 0x0A},
    {VK_ESCAPE, 0x1B, 0x1B},
}};

bool isLetterKey(std::uint16_t virtualKey) {
    return virtualKey >= 'A' && virtualKey <= 'Z';
}

char letterCharacter(std::uint16_t virtualKey, KeyModifiers modifiers) {
    if (modifiers.control) {
        return static_cast<char>(virtualKey - 'A' + 1);
    }
    return static_cast<char>(modifiers.shift ? virtualKey : virtualKey - 'A' + 'a');
}

char typingCharacter(const TypingKey& key, KeyModifiers modifiers) {
    if (modifiers.control) {
        return key.virtualKey == VK_SPACE ? ' ' : 0;
    }
    return modifiers.shift ? key.shifted : key.plain;
}

} // namespace

char producedCharacter(std::uint16_t virtualKey, KeyModifiers modifiers) {
    if (modifiers.alt) {
        return 0;
    }
    if (isLetterKey(virtualKey)) {
        return letterCharacter(virtualKey, modifiers);
    }
    for (const TypingKey& key : typingKeys) {
        if (key.virtualKey == virtualKey) {
            return typingCharacter(key, modifiers);
        }
    }
    for (const ControlKey& key : controlKeys) {
        if (key.virtualKey == virtualKey) {
            return modifiers.control ? key.withControl : key.plain;
        }
    }
    return 0;
}

std::optional<KeyStroke> keyForCharacter(char character) {
    if (character >= 'a' && character <= 'z') {
        return KeyStroke{static_cast<std::uint16_t>(character - 'a' + 'A'), false};
    }
    if (character >= 'A' && character <= 'Z') {
        return KeyStroke{static_cast<std::uint16_t>(character), false};
    }
    for (const TypingKey& key : typingKeys) {
        if (key.plain == character) {
            return KeyStroke{key.virtualKey, false};
        }
        if (key.shifted == character) {
            return KeyStroke{key.virtualKey, true};
        }
    }
    return std::nullopt;
}

} // namespace pathwise::window
