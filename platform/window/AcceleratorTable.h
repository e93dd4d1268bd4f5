#pragma once

#include "window/KeyEvent.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace pathwise::window {

// One entry of an accelerator table. A virtual-key entry matches a key with
// exactly its modifiers (an entry without Shift does not match Shift+key). A
// character entry matches the character a keystroke produces, whatever keys
// produced it: "?" matches Shift+/, and Ctrl+H's character 0x08 is also what
// Backspace produces.
struct Accelerator {
    enum class Kind { virtualKey, character };

    Kind kind = Kind::virtualKey;
    std::uint16_t key = 0; // the virtual key, or the character's code
    KeyModifiers modifiers;
    int command = 0;

    [[nodiscard]] static Accelerator virtualKey(std::uint16_t key, int command,
                                                KeyModifiers modifiers = {});
    [[nodiscard]] static Accelerator character(char character, int command);
    // The character entry of Ctrl with a letter ('A' to 'Z'): its control character.
    [[nodiscard]] static Accelerator controlCharacter(char letter, int command);

    friend bool operator==(const Accelerator&, const Accelerator&) = default;
};

// The application's keyboard shortcuts: key events in, command numbers out.
class AcceleratorTable {
public:
    AcceleratorTable() = default;
    AcceleratorTable(std::initializer_list<Accelerator> entries);

    void add(Accelerator entry);
    [[nodiscard]] const std::vector<Accelerator>& entries() const { return entries_; }

    // The command of a key event, or nothing. Virtual-key entries are tried
    // first, so Tab and Enter find their own entries before the character
    // entries of Ctrl+I and Ctrl+M that share their characters. Then the
    // character entries are tried with the event's character; an event without
    // one gets the character its key produces (so Backspace still gives 0x08).
    // Keys held with Alt match virtual-key entries only.
    [[nodiscard]] std::optional<int> translate(const KeyEvent& event) const;

private:
    [[nodiscard]] std::optional<int> byVirtualKey(const KeyEvent& event) const;
    [[nodiscard]] std::optional<int> byCharacter(char character) const;

    std::vector<Accelerator> entries_;
};

} // namespace pathwise::window
