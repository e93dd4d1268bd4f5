// Feeds arbitrary bytes to the settings-file parser as a file's text, reads
// everything it can find, applies one edit in memory and checks that the edit
// did exactly what it should: the bytes round-trip, the edited setting reads
// back, and every line outside the edit survives byte for byte.
//
// Input: byte 0 picks the edit and the value, byte 1 the section, byte 2 the
// key (existing names or new ones); the rest is the file's text.

#include "FuzzInput.h"
#include "profile/AsciiText.h"
#include "profile/IniLine.h"
#include "profile/IniText.h"
#include "profile/IniValidation.h"
#include "profile/ProfileInt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace pathwise::profile;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

enum class Op { set, removeKey, removeSection };

struct Edit {
    Op op = Op::set;
    std::string section;
    std::string key;
    std::string value;
};

bool isEntryOf(const IniLine& line, std::string_view key) {
    const auto meaning = classifyLine(line.text);
    return meaning.kind == LineKind::entry && equalsIgnoringCase(meaning.name, trimBlanks(key));
}

std::optional<std::string_view> headerName(const IniLine& line) {
    const auto meaning = classifyLine(line.text);
    if (meaning.kind != LineKind::section)
        return std::nullopt;
    return meaning.name;
}

void readEverything(const IniText& ini) {
    const auto sections = ini.sections();
    for (std::size_t s = 0; s < sections.size() && s < 8; ++s) {
        for (const auto key : ini.keys(sections[s])) {
            const auto value = ini.value(sections[s], key);
            check(value.has_value());
            (void)parseProfileInt(*value);
        }
    }
}

std::string pick(const std::vector<std::string_view>& names, std::uint8_t choice,
                 std::string_view fresh) {
    if (names.empty() || choice % (names.size() + 1) == names.size())
        return std::string(fresh);
    return std::string(names[choice % (names.size() + 1)]);
}

std::string pickValue(std::uint8_t choice, std::string_view text) {
    constexpr std::array<std::string_view, 6> values{"1",           "",    " padded\t", "a=b",
                                                     "line\nbreak", "-42x"};
    if (choice % 8 < values.size())
        return std::string(values[choice % 8]);
    return std::string(text.substr(0, (choice >> 3) % 24)); // raw bytes: may hold anything
}

Edit chooseEdit(const IniText& ini, const std::uint8_t* control, std::string_view text) {
    Edit edit;
    edit.op = static_cast<Op>(control[0] % 3);
    edit.section = pick(ini.sections(), control[1], "Fuzz");
    edit.key = pick(ini.keys(edit.section), control[2], "NewKey");
    edit.value = pickValue(static_cast<std::uint8_t>(control[0] / 3), text);
    return edit;
}

bool shouldAccept(const Edit& e) {
    const bool section = isStorableSection(trimBlanks(e.section));
    const bool key = isStorableKey(trimBlanks(e.key));
    switch (e.op) {
    case Op::set:
        return section && key && isStorableValue(e.value);
    case Op::removeKey:
        return section && key;
    case Op::removeSection:
        return section;
    }
    return false;
}

bool apply(IniText& ini, const Edit& e) {
    switch (e.op) {
    case Op::set:
        return ini.setValue(e.section, e.key, e.value);
    case Op::removeKey:
        return ini.removeKey(e.section, e.key);
    case Op::removeSection:
        return ini.removeSection(e.section);
    }
    return false;
}

// The lines a removal must leave, worked out independently of the parser's
// own section search.
std::vector<IniLine> linesKeptByRemoval(const std::vector<IniLine>& lines, const Edit& e) {
    std::vector<IniLine> kept;
    bool inSection = false;
    bool firstSectionSeen = false;
    for (const auto& line : lines) {
        if (const auto name = headerName(line)) {
            const bool match = equalsIgnoringCase(*name, trimBlanks(e.section));
            inSection = match && (e.op == Op::removeSection || !firstSectionSeen);
            firstSectionSeen = firstSectionSeen || match;
        }
        const bool removed =
            e.op == Op::removeSection ? inSection : inSection && isEntryOf(line, e.key);
        if (!removed)
            kept.push_back(line);
    }
    return kept;
}

// Lines a set may add: the entry itself, and for a new section its header and
// a blank line before it.
bool mayBeAdded(const IniLine& line, const Edit& e, std::string_view lineEnd) {
    if (line.end != lineEnd)
        return false;
    const auto meaning = classifyLine(line.text);
    if (line.text.empty())
        return true;
    if (meaning.kind == LineKind::section)
        return meaning.name == trimBlanks(e.section);
    return meaning.kind == LineKind::entry && meaning.name == trimBlanks(e.key) &&
           meaning.value == trimBlanks(e.value);
}

bool sameLine(const IniLine& before, const IniLine& after, bool lastBefore,
              std::string_view lineEnd) {
    if (before.text != after.text)
        return false;
    return before.end == after.end || (lastBefore && before.end.empty() && after.end == lineEnd);
}

bool isReplacement(const IniLine& before, const IniLine& after, const Edit& e) {
    const auto meaning = classifyLine(after.text);
    return isEntryOf(before, e.key) && before.end == after.end && meaning.kind == LineKind::entry &&
           equalsIgnoringCase(meaning.name, trimBlanks(e.key)) &&
           meaning.value == trimBlanks(e.value);
}

// Walks the old and new lines side by side: every old line must come back
// unchanged, apart from one replaced entry or a few added lines.
void checkSetKeptOtherLines(const std::vector<IniLine>& before, const std::vector<IniLine>& after,
                            const Edit& e, std::string_view lineEnd) {
    std::size_t i = 0;
    std::size_t j = 0;
    int added = 0;
    int replaced = 0;
    while (i < before.size()) {
        check(j < after.size());
        if (sameLine(before[i], after[j], i + 1 == before.size(), lineEnd)) {
            ++i;
            ++j;
        } else if (isReplacement(before[i], after[j], e)) {
            ++replaced;
            ++i;
            ++j;
        } else {
            // Lines are added only where the next old line is blank, a header
            // or the end, so they cannot be mistaken for a replacement.
            check(mayBeAdded(after[j], e, lineEnd));
            ++added;
            ++j;
        }
    }
    for (; j < after.size(); ++j, ++added)
        check(mayBeAdded(after[j], e, lineEnd));
    // Nothing changed only when the entry held that value already, which the
    // read-back has checked.
    check(replaced <= 1 && added <= 3 && (replaced == 0 || added == 0));
}

void checkEdit(const IniText& before, const IniText& after, const Edit& e) {
    const auto reparsed = IniText::parse(after.serialise());
    check(reparsed.serialise() == after.serialise());
    switch (e.op) {
    case Op::set:
        check(reparsed.value(e.section, e.key) == std::optional(trimBlanks(e.value)));
        checkSetKeptOtherLines(before.lines(), after.lines(), e, before.lineEnd());
        break;
    case Op::removeKey:
        check(!reparsed.value(e.section, e.key).has_value());
        check(after.lines() == linesKeptByRemoval(before.lines(), e));
        break;
    case Op::removeSection:
        for (const auto name : reparsed.sections())
            check(!equalsIgnoringCase(name, trimBlanks(e.section)));
        check(after.lines() == linesKeptByRemoval(before.lines(), e));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [control, text] = pathwise::fuzz::splitFuzzInput<3>(data, size);

    const auto original = IniText::parse(text);
    check(original.serialise() == text);
    readEverything(original);

    const auto edit = chooseEdit(original, control.data(), text);
    auto edited = original;
    const bool accepted = apply(edited, edit);
    check(accepted == shouldAccept(edit));
    if (!accepted) {
        check(edited.serialise() == text);
        return 0;
    }
    checkEdit(original, edited, edit);
    return 0;
}
