#include "ContentsFile.h"

#include "FileBytes.h"
#include "SourceText.h"

namespace pathwise::helpsource {

namespace {

constexpr int kDeepestLevel = 9;

// The place of the first '=' not written "\=".
std::size_t equalsOf(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (text[i] == '=')
            return i;
    }
    return std::string_view::npos;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '=')
            ++i;
        out.push_back(text[i]);
    }
    return out;
}

// "ctx@file>window" into its parts.
void readTarget(std::string_view target, ContentsEntry& entry) {
    const auto window = target.find('>');
    if (window != std::string_view::npos) {
        entry.window = std::string(Trimmed(target.substr(window + 1)));
        target = target.substr(0, window);
    }
    const auto file = target.find('@');
    if (file != std::string_view::npos) {
        entry.file = std::string(Trimmed(target.substr(file + 1)));
        target = target.substr(0, file);
    }
    entry.context = std::string(Trimmed(target));
}

} // namespace

ContentsFile ContentsFile::Read(const std::filesystem::path& file, std::string placeName) {
    const auto text = ReadFileBytes(file);
    if (!text) {
        ContentsFile contents;
        contents.problems_.push_back({{std::move(placeName), 0}, "cannot read the contents file"});
        return contents;
    }
    return Parse(*text, std::move(placeName));
}

ContentsFile ContentsFile::Parse(std::string_view text, std::string placeName) {
    ContentsFile contents;
    int number = 0;
    for (const std::string_view line : SplitLines(text))
        contents.line(Trimmed(line), SourcePlace{placeName, ++number});
    return contents;
}

void ContentsFile::line(std::string_view text, const SourcePlace& place) {
    if (text.empty() || text.starts_with(';'))
        return;
    if (text.starts_with(':'))
        command(text.substr(1), place);
    else
        entry(text, place);
}

void ContentsFile::command(std::string_view text, const SourcePlace& place) {
    const auto space = text.find_first_of(" \t");
    const std::string name = UpperAscii(text.substr(0, space));
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view{} : Trimmed(text.substr(space));
    if (name == "BASE") {
        base_ = std::string(rest);
    } else if (name == "TITLE") {
        title_ = std::string(rest);
    } else if (name == "INDEX") {
        const auto equals = equalsOf(rest);
        if (equals == std::string_view::npos)
            indexFiles_.push_back({{}, std::string(rest), place});
        else
            indexFiles_.push_back({unescaped(Trimmed(rest.substr(0, equals))),
                                   std::string(Trimmed(rest.substr(equals + 1))), place});
    } else if (name == "LINK") {
        links_.push_back({{}, std::string(rest), place});
    } else if (name == "INCLUDE") {
        includes_.push_back({{}, std::string(rest), place});
    } else if (name != "NOFIND") {
        problems_.push_back(
            {place, "unknown contents command :" + std::string(text.substr(0, space))});
        return;
    }
    if (rest.empty() && name != "NOFIND")
        problems_.push_back({place, ":" + std::string(text) + " names nothing"});
}

void ContentsFile::entry(std::string_view text, const SourcePlace& place) {
    const auto space = text.find_first_of(" \t");
    const std::string_view digits = text.substr(0, space);
    const bool isLevel = digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9';
    if (!isLevel || space == std::string_view::npos) {
        problems_.push_back({place, "a contents line begins with a level from 1 to " +
                                        std::to_string(kDeepestLevel) + ": " + std::string(text)});
        return;
    }
    ContentsEntry item{.level = digits[0] - '0', .place = place};
    const int deepest =
        entries_.empty() ? 1 : entries_.back().level + (entries_.back().book ? 1 : 0);
    if (item.level > deepest) {
        problems_.push_back(
            {place,
             "level " + std::to_string(item.level) + " under level " +
                 (entries_.empty() ? std::string("none") : std::to_string(entries_.back().level))});
        return;
    }
    const std::string_view rest = Trimmed(text.substr(space));
    const auto equals = equalsOf(rest);
    item.book = equals == std::string_view::npos;
    item.title = unescaped(Trimmed(rest.substr(0, equals)));
    if (!item.book)
        readTarget(rest.substr(equals + 1), item);
    if (item.title.empty() || (!item.book && item.context.empty())) {
        problems_.push_back({place, item.title.empty()
                                        ? "a contents entry without a title"
                                        : "the page " + item.title + " names no topic"});
        return;
    }
    entries_.push_back(std::move(item));
}

} // namespace pathwise::helpsource
