/*
 * Builds the tracker's keyboard accelerator table: loadAccelerators accepts only "ACCELERATORS_1",
 * walks a static list that pairs each command with its key names, and turns every name into one
 * table entry through entry. entry chooses a character, control-character or virtual-key entry.
 * Any name other than "?" or Ctrl with a letter must be accepted by window::parseKeyName, or
 * loading throws std::logic_error.
 */
#include "TrackerAccelerators.h"

#include "TrackerCommands.h"
#include "window/KeyNames.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace pathwise::tracker {

namespace {

// One command with every key name that triggers it; each name becomes its own table entry, so a
// command with three names gets three entries.
struct Keys {
    int command;
    std::vector<const char*> keys;
};

// Named keys, letters and digits are virtual-key entries (named keys with
// "Ctrl+" carry the Ctrl flag); Ctrl with a letter and "?" are character
// entries, so Backspace (the character of Ctrl+H) also gives command 133.
const std::vector<Keys>& acceleratorKeys() {
    // Function-local static, built once on the first call and shared by every later load; rows and
    // keys are added to each table in this order.
    static const std::vector<Keys> table{
        {cmd::CloseSecondary, {"Y", "Ctrl+Y"}},
        {cmd::CloseMainHelp, {"Z"}},
        {cmd::Quit, {"Q", "Ctrl+Q"}},
        {cmd::FileInformation, {"I", "Ctrl+I"}},
        {cmd::KeepFocus, {"F", "Ctrl+F"}},
        {cmd::CollapseLevel, {"C", "Ctrl+C"}},
        {cmd::ExpandLevel, {"X", "Ctrl+X"}},
        {cmd::AllLevels, {"A", "Ctrl+A"}},
        {cmd::TitleSearch, {"T", "Ctrl+T"}},
        {cmd::Minimise, {"Esc"}},
        {cmd::DeleteEntry, {"Delete"}},
        {cmd::AddTopic, {"Insert"}},
        {cmd::ShowContext, {"E", "Ctrl+E"}},
        {cmd::DisplayOptions, {"O", "Ctrl+O"}},
        {cmd::Down, {"Down"}},
        {cmd::Up, {"Up"}},
        {cmd::PageUp, {"PgUp"}},
        {cmd::PageDown, {"PgDn"}},
        {cmd::ActivateSelection, {"Enter"}},
        {cmd::ScrollLeft, {"Left"}},
        {cmd::ScrollRight, {"Right"}},
        {cmd::ShowSecondary, {"Ctrl+Enter"}},
        {cmd::FirstTopic, {"Home", "Ctrl+Home"}},
        {cmd::PreviousSameLevel, {"Ctrl+Up"}},
        {cmd::NextSameLevel, {"Ctrl+Down"}},
        {cmd::LastTopic, {"End", "Ctrl+End"}},
        {cmd::ScrollPageUp, {"Ctrl+PgUp"}},
        {cmd::ScrollPageDown, {"Ctrl+PgDn"}},
        {cmd::ParentTopic, {"Ctrl+Left", "U", "Ctrl+U"}},
        {cmd::NextLevel, {"Ctrl+Right"}},
        {cmd::SwitchWindow, {"Tab"}},
        {cmd::Reposition, {"R", "Ctrl+R"}},
        {cmd::GoToHelp, {"Space"}},
        {cmd::FocusSecondary, {"N"}},
        {cmd::AbortOperation, {"Ctrl+B"}},
        {cmd::WordSearch, {"W", "Ctrl+W"}},
        {cmd::Level1, {"1"}},
        {cmd::Level2, {"2"}},
        {cmd::Level3, {"3"}},
        {cmd::ShortCutKeys, {"?"}},
        {cmd::HowToUse, {"F1"}},
        {cmd::Overview, {"H", "Ctrl+H"}},
        {cmd::PrintTopics, {"P", "Ctrl+P"}},
        {cmd::TopicGroups, {"G", "Ctrl+G"}},
        {cmd::SaveGroup, {"S", "Ctrl+S"}},
        {cmd::DeleteGroup, {"D", "Ctrl+D"}},
        {cmd::HistoryList, {"L", "Ctrl+L"}},
        {cmd::RunHelpMacro, {"M", "Ctrl+M"}},
    };
    return table;
}

// Only uppercase ASCII letters pass, so a name such as "Ctrl+a" or "Ctrl+1" is not made a
// control-character entry and goes to the key-name parser instead.
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The checks run in order: "?" first, then exactly six characters of "Ctrl+" plus a letter. So
// "Ctrl+Y" becomes a control-character entry with key[5] = 'Y', while "Ctrl+Up" (seven characters)
// or "Ctrl+PgUp" is parsed and keeps its modifiers on a virtual-key entry.
window::Accelerator entry(std::string_view key, int command) {
    if (key == "?")
        return window::Accelerator::character('?', command);
    if (key.size() == 6 && key.starts_with("Ctrl+") && isLetter(key[5]))
        return window::Accelerator::controlCharacter(key[5], command);
    auto event = window::parseKeyName(key);
    // A rejected name can only come from the static list above, not from the user. The throw
    // leaves loadAccelerators with no table returned.
    if (!event)
        throw std::logic_error("unknown key in the accelerator table: " + std::string(key));
    return window::Accelerator::virtualKey(event->virtualKey, command, event->modifiers);
}

} // namespace

// Any other name, the empty one included, gives nullopt; each accepted call builds a new table
// from the shared list.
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
