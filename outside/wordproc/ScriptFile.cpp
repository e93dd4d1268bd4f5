#include "ScriptFile.h"

namespace pathwise::wordproc {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The words of a line: blanks separate them; between double quotes (which
// may stand anywhere in a word) blanks belong to the word, and a backslash
// before a quote or a backslash stands for that character.
std::variant<std::vector<std::string>, std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (quoted && c == '\\' && at + 1 < line.size() &&
            (line[at + 1] == '"' || line[at + 1] == '\\')) {
            word += line[++at];
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && isBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::string("a quote is not closed");
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace

std::variant<std::vector<ScriptLine>, std::string> readScript(std::string_view script) {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!script.empty()) {
        const auto end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        ++number;
        auto words = wordsOf(line);
        if (auto* wrong = std::get_if<std::string>(&words))
            return "line " + std::to_string(number) + ": " + *wrong;
        auto& found = std::get<std::vector<std::string>>(words);
        if (found.empty() || found.front().starts_with('#'))
            continue;
        lines.push_back({number, std::move(found)});
    }
    return lines;
}

} // namespace pathwise::wordproc
