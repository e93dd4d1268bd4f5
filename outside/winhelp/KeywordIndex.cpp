#include "KeywordIndex.h"

#include "CaseFolding.h"
#include "SourceText.h"

#include <algorithm>
#include <map>

namespace pathwise::winhelp {

KeywordIndex::KeywordIndex(const HelpFile& file) {
    std::map<std::string, IndexKeyword> byFolded;
    for (int topic = 0; topic < file.topicCount(); ++topic) {
        const helpsource::HelpTopic* text = file.textOf(topic);
        if (text == nullptr)
            continue;
        for (const std::string& keyword : text->keywords) {
            const std::string shown(helpsource::Trimmed(keyword));
            if (shown.empty())
                continue;
            IndexKeyword& entry =
                byFolded.try_emplace(helpsource::FoldedCase(shown), IndexKeyword{shown, {}})
                    .first->second;
            if (entry.topics.empty() || entry.topics.back() != topic)
                entry.topics.push_back(topic);
        }
    }
    for (auto& [folded, entry] : byFolded) {
        folded_.push_back(folded);
        keywords_.push_back(std::move(entry));
    }
}

std::optional<std::size_t> KeywordIndex::firstStartingWith(std::string_view typed) const {
    const std::string wanted = helpsource::FoldedCase(helpsource::Trimmed(typed));
    if (wanted.empty())
        return std::nullopt;
    const auto at = std::lower_bound(folded_.begin(), folded_.end(), wanted);
    if (at == folded_.end() || !at->starts_with(wanted))
        return std::nullopt;
    return static_cast<std::size_t>(at - folded_.begin());
}

} // namespace pathwise::winhelp
