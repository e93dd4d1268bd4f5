#pragma once

#include <string>
#include <string_view>

namespace pathwise::profile {

// One line of a settings file: its text and the line end that followed it
// ("\r\n", "\n", or empty for a last line without a line end).
struct IniLine {
    std::string text;
    std::string end;

    friend bool operator==(const IniLine&, const IniLine&) = default;
};

enum class LineKind {
    other,   // blank line, comment, or anything that is not a header or an entry
    section, // "[name]"
    entry,   // "key=value"
};

// What a line means. The views point into the text that was classified.
struct LineMeaning {
    LineKind kind = LineKind::other;
    std::string_view name;  // section name or key, blanks trimmed
    std::string_view value; // value of an entry, blanks trimmed
};

// Reads one line's text:
// - a line whose first non-blank byte is '[' is a section header; the name runs
//   to the first ']' (or to the end of the line when there is none);
// - a line whose first non-blank byte is ';' is a comment;
// - a line holding '=' with a non-empty key before it is an entry;
// - anything else (blank lines, help-project map lines, stray text) is other.
[[nodiscard]] LineMeaning classifyLine(std::string_view text);

// True when the line holds nothing but spaces and tabs.
[[nodiscard]] bool isBlankLine(std::string_view text);

} // namespace pathwise::profile
