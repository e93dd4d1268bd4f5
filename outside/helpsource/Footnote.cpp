#include "Footnote.h"

#include "SourceText.h"

namespace pathwise::helpsource {

bool IsFootnoteMark(char c) {
    return std::string_view("#$K+!*@>A").find(c) != std::string_view::npos && c != 0;
}

Footnote ReadFootnote(std::string_view text, char markBefore) {
    const std::string_view trimmed = Trimmed(text);
    const bool ownMark = trimmed.size() >= 1 && IsFootnoteMark(trimmed[0]) &&
                         (trimmed.size() == 1 || trimmed[1] == ' ' || trimmed[1] == '\t');
    if (ownMark)
        return {trimmed[0], std::string(Trimmed(trimmed.substr(1)))};
    return {IsFootnoteMark(markBefore) ? markBefore : '\0', std::string(trimmed)};
}

void ApplyFootnote(HelpTopic& topic, const Footnote& note) {
    switch (note.mark) {
    case '#':
        if (!note.value.empty())
            topic.contextStrings.push_back(note.value);
        return;
    case '$':
        topic.title = note.value;
        return;
    case 'K':
        for (std::string_view rest = note.value; !rest.empty();) {
            const auto end = rest.find(';');
            const std::string_view keyword = Trimmed(rest.substr(0, end));
            if (!keyword.empty())
                topic.keywords.emplace_back(keyword);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
        return;
    case '+':
        topic.browse = note.value.empty() ? std::string("auto") : note.value;
        return;
    default:
        return;
    }
}

} // namespace pathwise::helpsource
