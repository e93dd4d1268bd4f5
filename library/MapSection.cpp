#include "MapSection.h"

#include "TextCharacters.h"

#include <algorithm>
#include <string_view>

namespace pathwise::lodestar {

namespace {

// The longest line the tracker reads as one line of a project.
constexpr std::size_t kLongestProjectLine = 138;

// A file keeps the line ends of its first line; a new file (or one without
// a line end yet) gets CR LF, as help project files have them.
std::string_view lineEndOf(std::string_view file) {
    const auto newline = file.find('\n');
    if (newline == std::string_view::npos)
        return "\r\n";
    return newline > 0 && file[newline - 1] == '\r' ? "\r\n" : "\n";
}

} // namespace

std::string withMapSection(std::string file, std::span<const MapSlot> slots, int first) {
    const std::string lineEnd(lineEndOf(file));
    if (!file.empty() && file.back() != '\n')
        file += lineEnd;
    file.append("[MAP] ").append(lineEnd);
    int number = first - 1;
    for (const MapSlot& slot : slots) {
        const std::string_view context = cutToBytes(slot.contextText, kMapContextLength);
        const std::string numberText = std::to_string(number++);
        // Only a number below -9999 leaves less room than a whole title.
        const std::size_t room = kLongestProjectLine - context.size() - numberText.size() - 3;
        file.append(context)
            .append("\t")
            .append(numberText)
            .append("\t;")
            .append(cutToBytes(slot.titleText, std::min(kMapTitleLength, room)))
            .append(lineEnd);
    }
    return file;
}

} // namespace pathwise::lodestar
