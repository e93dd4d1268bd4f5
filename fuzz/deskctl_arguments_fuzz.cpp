// deskctl's command-line readers on arbitrary words: the options and
// operands of a command, numbers and message names, scroll codes, message
// box answers and key names. Never a crash and no error other than a
// Failure (which deskctl reports); every operand is one of the words, in
// order; every option is one the command allows; a number read back from
// its decimal form is the same number.
//
// Input: byte 0 picks the command's usage line; the rest are the words,
// separated by NUL bytes.

#include "Arguments.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "NamedNumbers.h"
#include "window/KeyNames.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace pathwise::deskctl;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// The usage lines of deskctl's commands, and one of every kind.
constexpr std::array<std::string_view, 8> kUsages{
    "",
    "--send",
    "--post",
    "--timeout=MS",
    "--ctrl --post",
    "--vert --horz --post",
    "--right --ctrl --double --post",
    "--ctrl --shift --left-held --right-held --post --timeout=MS",
};

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\0', start);
        words.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return words;
        start = end + 1;
    }
}

bool allowed(std::string_view usage, const std::string& option) {
    for (std::size_t at = usage.find(option); at != std::string_view::npos;
         at = usage.find(option, at + 1)) {
        const std::size_t after = at + option.size();
        const bool starts = at == 0 || usage[at - 1] == ' ';
        const bool ends = after == usage.size() || usage[after] == ' ' || usage[after] == '=';
        if (starts && ends)
            return true;
    }
    return false;
}

void checkArguments(const std::vector<std::string>& words, std::string_view usage) {
    try {
        const Arguments arguments = Arguments::parse(words, usage);
        std::size_t next = 0;
        for (std::size_t i = 0; i < arguments.count(); ++i) {
            while (next < words.size() && words[next] != arguments[i])
                ++next;
            check(next < words.size()); // an operand is a word, in order
            ++next;
        }
        for (const std::string& word : words) {
            const std::string name = word.substr(0, word.find('='));
            if (arguments.flag(name) || arguments.value(name))
                check(allowed(usage, name));
        }
    } catch (const Failure&) {
        // deskctl says what was wrong and exits with status 1
    }
}

void checkWord(const std::string& word) {
    if (const auto number = parseInteger(word))
        check(parseInteger(std::to_string(*number)) == number);
    (void)messageNumber(word);
    (void)scrollCode(word);
    (void)answerNumber(word);
    (void)pathwise::window::parseKeyName(word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [control, text] = pathwise::fuzz::splitFuzzInput<1>(data, size);
    const std::vector<std::string> words = splitWords(text);
    checkArguments(words, kUsages[control[0] % kUsages.size()]);
    for (const std::string& word : words)
        checkWord(word);
    return 0;
}
