#include "Footnote.h"

#include "SourceText.h"

namespace pathwise::helpsource {

namespace {

// The macros of a '!' footnote: separated by ';' outside quotes and brackets.
void addMacros(std::vector<std::string>& macros, std::string_view text) {
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    const auto add = [&](std::size_t end) {
        const std::string_view macro = Trimmed(text.substr(start, end - start));
        if (!macro.empty())
            macros.emplace_back(macro);
        start = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '`')
            quote = c == '`' ? '\'' : '"';
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ';' && depth == 0)
            add(i);
    }
    add(text.size());
}

} // namespace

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
    case '!':
        addMacros(topic.entryMacros, note.value);
        return;
    default:
        return;
    }
}

} // namespace pathwise::helpsource
