#include "qt/KeyTranslation.h"

#include "window/KeyboardLayout.h"
#include "window/Messages.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

// Keys whose virtual key is not their own character code.
constexpr std::array<std::pair<int, std::uint16_t>, 45> kSpecialKeys{{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Semicolon, VK_OEM_1},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
    {Qt::Key_Meta, 0},
    {Qt::Key_CapsLock, 0},
    {Qt::Key_NumLock, 0},
}};

// The upper row of the digit keys, as Qt names the shifted keys.
constexpr std::array<std::pair<int, char>, 10> kShiftedDigits{{
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
}};

bool typesControlCharacter(std::uint16_t virtualKey) {
    return virtualKey == VK_BACK || virtualKey == VK_TAB || virtualKey == VK_RETURN ||
           virtualKey == VK_ESCAPE;
}

// Control characters (Ctrl with a key, Backspace, Tab, Enter, Esc) follow the
// classic rules; printable characters are what the user's layout typed.
char typedCharacter(std::uint16_t virtualKey, KeyModifiers modifiers, const QString& text) {
    if (modifiers.control || modifiers.alt || typesControlCharacter(virtualKey))
        return producedCharacter(virtualKey, modifiers);
    if (text.size() != 1)
        return 0;
    const char16_t unit = text.front().unicode();
    if (unit < 0x20 || unit == 0x7F || unit > 0xFF)
        return 0;
    return static_cast<char>(unit);
}

} // namespace

std::optional<std::uint16_t> virtualKeyFor(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::uint16_t>(qtKey); // Qt numbers them by their ASCII codes too
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    for (const auto& [key, digit] : kShiftedDigits)
        if (key == qtKey)
            return static_cast<std::uint16_t>(digit);
    for (const auto& [key, virtualKey] : kSpecialKeys)
        if (key == qtKey)
            return virtualKey == 0 ? std::nullopt : std::optional<std::uint16_t>(virtualKey);
    return std::nullopt;
}

KeyModifiers modifiersFor(Qt::KeyboardModifiers modifiers) {
    return KeyModifiers{.control = modifiers.testFlag(Qt::ControlModifier),
                        .shift = modifiers.testFlag(Qt::ShiftModifier),
                        .alt = modifiers.testFlag(Qt::AltModifier)};
}

std::optional<KeyEvent> translateKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                     const QString& text) {
    const auto virtualKey = virtualKeyFor(qtKey);
    if (!virtualKey)
        return std::nullopt;
    const KeyModifiers held = modifiersFor(modifiers);
    return KeyEvent{*virtualKey, held, typedCharacter(*virtualKey, held, text)};
}

std::optional<KeyEvent> translateKey(const QKeyEvent& event) {
    return translateKey(event.key(), event.modifiers(), event.text());
}

} // namespace pathwise::qt
