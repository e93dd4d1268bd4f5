#include "window/AcceleratorTable.h"

#include "window/KeyboardLayout.h"

namespace pathwise::window {
namespace {

char characterOf(const KeyEvent& event) {
    if (event.character != 0) {
        return event.character;
    }
    return producedCharacter(event.virtualKey, event.modifiers);
}

std::uint16_t codeOf(char character) {
    return static_cast<unsigned char>(character);
}

} // namespace

Accelerator Accelerator::virtualKey(std::uint16_t key, int command, KeyModifiers modifiers) {
    return {Kind::virtualKey, key, modifiers, command};
}

Accelerator Accelerator::character(char character, int command) {
    return {Kind::character, codeOf(character), {}, command};
}

Accelerator Accelerator::controlCharacter(char letter, int command) {
    return character(static_cast<char>(letter - 'A' + 1), command);
}

AcceleratorTable::AcceleratorTable(std::initializer_list<Accelerator> entries)
    : entries_(entries) {}

void AcceleratorTable::add(Accelerator entry) {
    entries_.push_back(entry);
}

std::optional<int> AcceleratorTable::translate(const KeyEvent& event) const {
    if (auto command = byVirtualKey(event)) {
        return command;
    }
    if (event.modifiers.alt) {
        return std::nullopt;
    }
    const char character = characterOf(event);
    return character == 0 ? std::nullopt : byCharacter(character);
}

std::optional<int> AcceleratorTable::byVirtualKey(const KeyEvent& event) const {
    for (const Accelerator& entry : entries_) {
        if (entry.kind == Accelerator::Kind::virtualKey && entry.key == event.virtualKey &&
            entry.modifiers == event.modifiers) {
            return entry.command;
        }
    }
    return std::nullopt;
}

std::optional<int> AcceleratorTable::byCharacter(char character) const {
    for (const Accelerator& entry : entries_) {
        if (entry.kind == Accelerator::Kind::character && entry.key == codeOf(character)) {
            return entry.command;
        }
    }
    return std::nullopt;
}

} // namespace pathwise::window
