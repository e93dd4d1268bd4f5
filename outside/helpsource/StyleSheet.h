#pragma once

// A source's style sheet (\stylesheet): each entry's number (\sN for a
// paragraph style, \csN for a character style), its name and its
// formatting words, kept as the tokens the source writes so that naming the
// style in the text replays them. The tokens' words point into the source:
// a style sheet lives no longer than the read of its source.

#include "RtfToken.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

struct Style {
    std::string name;
    std::vector<RtfToken> words; // formatting words, in order
};

class StyleSheet {
public:
    enum class Kind { paragraph, character, other };

    // An entry starts with its group (or with the sheet, for an entry
    // written without one); words and text outside an entry are ignored.
    void startEntry();
    void setNumber(Kind kind, int number);
    void addWord(const RtfToken& word);
    void addToName(std::string_view utf8);
    // The entry ends at its ';' or at the end of its group.
    void endEntry();

    // Null when the sheet has no such style.
    [[nodiscard]] const Style* paragraphStyle(int number) const;
    [[nodiscard]] const Style* characterStyle(int number) const;

private:
    struct Entry {
        Kind kind = Kind::paragraph;
        int number = 0; // an entry without \s is style 0
        Style style;
    };

    std::map<int, Style> paragraphs_;
    std::map<int, Style> characters_;
    std::optional<Entry> entry_;
};

} // namespace pathwise::helpsource
