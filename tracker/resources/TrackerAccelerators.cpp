#include "TrackerAccelerators.h"

#include "window/KeyNames.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pathwise::tracker {

namespace {

struct Keys {
    int command;
    std::vector<const char*> keys;
};

// Named keys, letters and digits are virtual-key entries (named keys with
// "Ctrl+" carry the Ctrl flag); Ctrl with a letter and "?" are character
// entries, so Backspace (the character of Ctrl+H) also gives command 133.
const std::vector<Keys>& acceleratorKeys() {
    static const std::vector<Keys> table{
        {1, {"Y", "Ctrl+Y"}},
        {2, {"Z"}},
        {4, {"Q", "Ctrl+Q"}},
        {5, {"I", "Ctrl+I"}},
        {11, {"F", "Ctrl+F"}},
        {12, {"C", "Ctrl+C"}},
        {13, {"X", "Ctrl+X"}},
        {14, {"A", "Ctrl+A"}},
        {15, {"T", "Ctrl+T"}},
        {18, {"Esc"}},
        {19, {"Delete"}},
        {21, {"Insert"}},
        {22, {"E", "Ctrl+E"}},
        {23, {"O", "Ctrl+O"}},
        {101, {"Down"}},
        {102, {"Up"}},
        {103, {"PgUp"}},
        {104, {"PgDn"}},
        {105, {"Enter"}},
        {106, {"Left"}},
        {107, {"Right"}},
        {108, {"Ctrl+Enter"}},
        {109, {"Home", "Ctrl+Home"}},
        {110, {"Ctrl+Up"}},
        {111, {"Ctrl+Down"}},
        {112, {"End", "Ctrl+End"}},
        {113, {"Ctrl+PgUp"}},
        {114, {"Ctrl+PgDn"}},
        {115, {"Ctrl+Left", "U", "Ctrl+U"}},
        {116, {"Ctrl+Right"}},
        {117, {"Tab"}},
        {119, {"R", "Ctrl+R"}},
        {120, {"Space"}},
        {121, {"N"}},
        {123, {"Ctrl+B"}},
        {124, {"W", "Ctrl+W"}},
        {128, {"1"}},
        {129, {"2"}},
        {130, {"3"}},
        {131, {"?"}},
        {132, {"F1"}},
        {133, {"H", "Ctrl+H"}},
        {135, {"P", "Ctrl+P"}},
        {138, {"G", "Ctrl+G"}},
        {139, {"S", "Ctrl+S"}},
        {141, {"D", "Ctrl+D"}},
        {144, {"L", "Ctrl+L"}},
        {145, {"M", "Ctrl+M"}},
    };
    return table;
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

window::Accelerator entry(std::string_view key, int command) {
    if (key == "?")
        return window::Accelerator::character('?', command);
    if (key.size() == 6 && key.starts_with("Ctrl+") && isLetter(key[5]))
        return window::Accelerator::controlCharacter(key[5], command);
    auto event = window::parseKeyName(key);
    if (!event)
        throw std::logic_error("unknown key in the accelerator table: " + std::string(key));
    return window::Accelerator::virtualKey(event->virtualKey, command, event->modifiers);
}

} // namespace

std::optional<window::AcceleratorTable> loadAccelerators(std::string_view name) {
    if (name != "ACCELERATORS_1")
        return std::nullopt;
    window::AcceleratorTable table;
    for (const auto& [command, keys] : acceleratorKeys())
        for (const char* key : keys)
            table.add(entry(key, command));
    return table;
}

} // namespace pathwise::tracker
