#pragma once

#include "profile/IniLine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::profile {

// The text of a settings file as a list of lines, each with its own line end,
// so that serialising gives back the very bytes that were parsed. Lookups and
// edits name sections and keys without regard to ASCII case, and blanks around
// the names given are ignored.
//
// When a name occurs more than once, the first section of that name is the
// section, and the first entry of a key in it is the entry. Lines before the
// first section header belong to no section.
class IniText {
public:
    [[nodiscard]] static IniText parse(std::string_view bytes);
    [[nodiscard]] std::string serialise() const;

    [[nodiscard]] const std::vector<IniLine>& lines() const { return lines_; }

    // The line end new lines get: "\r\n" when the first line end of the text
    // is "\r\n", otherwise "\n".
    [[nodiscard]] std::string_view lineEnd() const;

    [[nodiscard]] std::optional<std::string_view> value(std::string_view section,
                                                        std::string_view key) const;
    // Keys of the section in file order, each spelling once.
    [[nodiscard]] std::vector<std::string_view> keys(std::string_view section) const;
    // Section names in file order, each spelling once.
    [[nodiscard]] std::vector<std::string_view> sections() const;

    // Replaces the value of an existing entry in place, keeping everything of
    // its line up to the blanks after '=' and its line end; or adds the entry
    // after the last non-blank line of the section; or adds the section, after
    // a blank line, at the end. Returns false, changing nothing, when the names
    // or the value cannot be stored.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    // Removes every entry of the key from the section. False when refused.
    bool removeKey(std::string_view section, std::string_view key);
    // Removes every section of that name, header to next header. False when refused.
    bool removeSection(std::string_view section);

private:
    // Lines [header, end) of one section: its header and the lines that follow
    // it up to the next header.
    struct Span {
        std::size_t header;
        std::size_t end;
    };

    [[nodiscard]] std::optional<Span> findSection(std::string_view name) const;
    [[nodiscard]] std::size_t sectionEnd(std::size_t header) const;
    [[nodiscard]] std::optional<std::size_t> findEntry(Span span, std::string_view key) const;
    [[nodiscard]] std::size_t afterLastNonBlankLine(Span span) const;

    void replaceValue(std::size_t line, std::string_view value);
    void appendSection(std::string_view section, std::string_view key, std::string_view value);
    void insertLine(std::size_t at, std::string text);
    void terminateLastLine();

    std::vector<IniLine> lines_;
};

} // namespace pathwise::profile
