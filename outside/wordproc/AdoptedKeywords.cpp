#include "AdoptedKeywords.h"

#include "SourceText.h"

#include <map>

namespace pathwise::wordproc {

namespace {

// What the tracker and the library hold of a keyword: its first 24 bytes,
// a list of fewer than 999 characters, 3999 keywords.
constexpr std::size_t kKeywordBytes = 24;
constexpr std::size_t kLongestList = 998;
constexpr std::size_t kMostKeywords = 3999;

// The first `bytes` bytes of a UTF-8 text, never half a character.
std::string cutToBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return std::string(text);
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

// A keyword as a line of the file holds it: no tab or line end inside.
std::string keywordText(std::string_view written) {
    std::string text(helpsource::Trimmed(written));
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

class KeywordCollector {
public:
    void add(const std::string& written, std::size_t position) {
        std::string keyword = keywordText(written);
        if (keyword.empty())
            return;
        if (keyword.size() > kKeywordBytes) {
            std::string kept = cutToBytes(keyword, kKeywordBytes);
            notice("the keyword \"" + keyword + "\" is kept as \"" + kept +
                   "\" (the tracker holds 24 characters of a keyword)");
            keyword = std::move(kept);
        }
        const std::string key = helpsource::UpperAscii(keyword);
        auto found = slotOf_.find(key);
        if (found == slotOf_.end()) {
            if (entries_.size() >= kMostKeywords) {
                notice("the keyword \"" + keyword + "\" is left out (the tracker holds 3999)");
                return;
            }
            found = slotOf_.emplace(key, entries_.size()).first;
            entries_.push_back({keyword, {}, 0, false});
        }
        addPosition(entries_[found->second], position);
    }

    KeywordFile file() && {
        KeywordFile file;
        file.keywordCount = entries_.size();
        file.notices = std::move(notices_);
        for (const Entry& entry : entries_)
            file.text.append(entry.keyword).append("\t").append(entry.list).append("\n");
        return file;
    }

private:
    struct Entry {
        std::string keyword;
        std::string list;
        std::size_t lastPosition;
        bool full = false; // the list has no room left
    };

    void addPosition(Entry& entry, std::size_t position) {
        const std::string number = std::to_string(position);
        if (entry.full || (!entry.list.empty() && entry.lastPosition == position))
            return; // a topic that gives a keyword twice is listed once
        const std::size_t length = entry.list.size() + (entry.list.empty() ? 0 : 1) + number.size();
        if (length > kLongestList) {
            notice("the keyword \"" + entry.keyword + "\" leads to topic " + number +
                   " and more that the tracker cannot list with it");
            entry.full = true;
            return;
        }
        entry.list.append(entry.list.empty() ? "" : ",").append(number);
        entry.lastPosition = position;
    }

    void notice(std::string text) { notices_.push_back(std::move(text)); }

    std::vector<Entry> entries_;
    std::map<std::string, std::size_t> slotOf_;
    std::vector<std::string> notices_;
};

} // namespace

KeywordFile adoptedKeywords(const std::vector<std::vector<std::string>>& keywords) {
    KeywordCollector collector;
    for (std::size_t position = 0; position < keywords.size(); ++position)
        for (const std::string& keyword : keywords[position])
            collector.add(keyword, position);
    return std::move(collector).file();
}

} // namespace pathwise::wordproc
