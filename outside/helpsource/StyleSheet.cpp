#include "StyleSheet.h"

#include "SourceText.h"

namespace pathwise::helpsource {

namespace {

// Style names and formatting are short; longer ones are cut.
constexpr std::size_t kNameLength = 64;
constexpr std::size_t kMostWords = 48;

const Style* find(const std::map<int, Style>& styles, int number) {
    const auto it = styles.find(number);
    return it == styles.end() ? nullptr : &it->second;
}

} // namespace

void StyleSheet::startEntry() {
    endEntry();
    entry_.emplace();
}

void StyleSheet::setNumber(Kind kind, int number) {
    if (!entry_)
        return;
    entry_->kind = kind;
    entry_->number = number;
}

void StyleSheet::addWord(const RtfToken& word) {
    if (!entry_)
        return;
    if (entry_->style.words.size() < kMostWords)
        entry_->style.words.push_back(word);
}

void StyleSheet::addToName(std::string_view utf8) {
    if (!entry_)
        return;
    std::string& name = entry_->style.name;
    if (name.size() < kNameLength)
        name += utf8.substr(0, kNameLength - name.size());
}

void StyleSheet::endEntry() {
    if (!entry_)
        return;
    Entry entry = std::move(*entry_);
    entry_.reset();
    entry.style.name = std::string(Trimmed(entry.style.name));
    if (entry.style.name.empty() && entry.style.words.empty())
        return; // the sheet's own group, around its entries
    if (entry.kind == Kind::paragraph)
        paragraphs_.insert_or_assign(entry.number, std::move(entry.style));
    else if (entry.kind == Kind::character)
        characters_.insert_or_assign(entry.number, std::move(entry.style));
}

const Style* StyleSheet::paragraphStyle(int number) const {
    return find(paragraphs_, number);
}

const Style* StyleSheet::characterStyle(int number) const {
    return find(characters_, number);
}

} // namespace pathwise::helpsource
