#include "FieldInstruction.h"

#include "LinkTarget.h"
#include "SourceText.h"

namespace pathwise::helpsource {

namespace {

// Cuts the instruction into words; a quoted word keeps its spaces.
class FieldWords {
public:
    explicit FieldWords(std::string_view text) : rest_(text) {}

    // The next word; empty at the end.
    std::string_view next() {
        rest_ = Trimmed(rest_);
        if (rest_.empty())
            return {};
        if (rest_.front() == '"') {
            const auto close = rest_.find('"', 1);
            const std::string_view word =
                rest_.substr(1, close == rest_.npos ? rest_.npos : close - 1);
            rest_ = close == rest_.npos ? std::string_view{} : rest_.substr(close + 1);
            return word.empty() ? std::string_view(" ") : word;
        }
        const auto end = std::min(rest_.find_first_of(" \t\""), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

private:
    std::string_view rest_;
};

bool isAddress(std::string_view target) {
    const std::string upper = UpperAscii(target);
    return upper.find("://") != std::string::npos || upper.starts_with("MAILTO:") ||
           upper.starts_with("WWW.") || upper.find('\\') != std::string::npos ||
           upper.find('/') != std::string::npos;
}

// The switches that take an argument of their own: a tip text, a frame.
bool takesArgument(std::string_view word) {
    return word == "\\o" || word == "\\t";
}

} // namespace

Link LinkOfField(std::string_view instruction) {
    FieldWords words(instruction);
    if (UpperAscii(words.next()) != "HYPERLINK")
        return {};
    std::string_view target;
    bool bookmark = false;
    for (std::string_view word = words.next(); !word.empty(); word = words.next()) {
        if (word == "\\l") {
            bookmark = true;
            target = Trimmed(words.next());
        } else if (takesArgument(word)) {
            (void)words.next();
        } else if (word.front() != '\\' && target.empty()) {
            target = Trimmed(word);
        }
    }
    if (!bookmark && target.starts_with('#'))
        target.remove_prefix(1);
    else if (!bookmark && isAddress(target))
        return {};
    return ParseLinkTarget(target, Link::Kind::jump);
}

} // namespace pathwise::helpsource
