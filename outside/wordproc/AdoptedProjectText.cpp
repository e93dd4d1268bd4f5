#include "AdoptedProjectText.h"

#include "SourceText.h"

#include <algorithm>
#include <set>

namespace pathwise::wordproc {

namespace {

struct Line {
    std::string text;
    std::string end; // "\r\n", "\n", or empty for a last line without one
};

using Lines = std::vector<Line>;

// The line that ends the tracker's entries when an author's line after
// them begins with "top" (the tracker reads every such line as an entry).
constexpr std::string_view kEntriesEnd = "; the tracker's entries end here";

Lines splitKeepingEnds(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({std::string(text), {}});
            break;
        }
        const bool crlf = newline > 0 && text[newline - 1] == '\r';
        lines.push_back(
            {std::string(text.substr(0, crlf ? newline - 1 : newline)), crlf ? "\r\n" : "\n"});
        text.remove_prefix(newline + 1);
    }
    return lines;
}

std::string lineEndOf(const Lines& lines) {
    return lines.empty() || lines.front().end.empty() ? "\r\n" : lines.front().end;
}

// The section name of a header line ("MAP" for " [map] "); nothing for other lines.
std::optional<std::string> sectionOf(const Line& line) {
    const std::string_view text = helpsource::Trimmed(line.text);
    if (!text.starts_with('['))
        return std::nullopt;
    const auto close = text.find(']');
    return helpsource::UpperAscii(helpsource::Trimmed(text.substr(1, close - 1)));
}

std::size_t firstSection(const Lines& lines, std::string_view name) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [name](const Line& line) { return sectionOf(line) == name; });
    return static_cast<std::size_t>(found - lines.begin());
}

std::size_t sectionEnd(const Lines& lines, std::size_t header) {
    std::size_t end = header + 1;
    while (end < lines.size() && !sectionOf(lines[end]))
        ++end;
    return end;
}

// "top00000012=IDH_TOOLS": the context it gives, when it is of adopt's form.
std::optional<std::string> adoptedAlias(const Line& line) {
    const std::string_view text = line.text;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || !isAdoptedContext(text.substr(0, equals)))
        return std::nullopt;
    return std::string(text.substr(0, equals));
}

// The contexts adopt tied to topics before, from every [ALIAS] section.
std::set<std::string> adoptedAliases(const Lines& lines) {
    std::set<std::string> contexts;
    bool inAlias = false;
    for (const Line& line : lines) {
        if (const auto section = sectionOf(line))
            inAlias = *section == "ALIAS";
        else if (inAlias)
            if (const auto context = adoptedAlias(line))
                contexts.insert(*context);
    }
    return contexts;
}

class ProjectEditor {
public:
    ProjectEditor(std::string_view project, const std::vector<std::string>& mapLines,
                  const std::vector<std::string>& aliasLines)
        : lines_(splitKeepingEnds(project)), end_(lineEndOf(lines_)), mapLines_(mapLines),
          aliasLines_(aliasLines), earlier_(adoptedAliases(lines_)) {}

    ProjectChange run() {
        if (!dropEarlierEntries())
            return std::move(change_);
        dropEarlierAliases();
        addAliases();
        addEntries();
        for (const Line& line : lines_)
            change_.text.append(line.text).append(line.end);
        return std::move(change_);
    }

private:
    Line added(const std::string& text) {
        change_.added.push_back(text);
        return {text, end_};
    }

    void insert(std::size_t at, const std::vector<std::string>& texts) {
        Lines block;
        for (const std::string& text : texts)
            block.push_back(added(text));
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    }

    void erase(std::size_t at) {
        change_.removed.push_back(lines_[at].text);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // A header the tracker finds: it looks for a line that begins "[MAP]".
    bool trackerFinds(std::size_t header) const {
        return header < lines_.size() && lines_[header].text.starts_with("[MAP]");
    }

    bool dropEarlierEntries() {
        const std::size_t header = firstSection(lines_, "MAP");
        if (!trackerFinds(header))
            return true;
        const std::size_t first = header + 1;
        while (first < lines_.size() && lines_[first].text.starts_with("top")) {
            const std::string& text = lines_[first].text;
            const std::string context = text.substr(0, text.find_first_of("\t "));
            if (!isAdoptedContext(context))
                break; // the author's own line, such as "topics_index 12"
            if (!earlier_.contains(context)) {
                change_.refusal = "the first [MAP] section begins with the tracker's entry \"" +
                                  text +
                                  "\", which adopt did not write: move it after the section's "
                                  "other lines, or remove it, and adopt again";
                return false;
            }
            erase(first);
        }
        if (first < lines_.size() && lines_[first].text == kEntriesEnd)
            erase(first);
        return true;
    }

    void dropEarlierAliases() {
        bool inAlias = false;
        for (std::size_t i = 0; i < lines_.size();) {
            if (const auto section = sectionOf(lines_[i]))
                inAlias = *section == "ALIAS";
            else if (const auto context = inAlias ? adoptedAlias(lines_[i]) : std::nullopt;
                     context && earlier_.contains(*context)) {
                erase(i);
                continue;
            }
            ++i;
        }
    }

    // A new section goes at the end, after a blank line.
    std::size_t newSectionAtEnd(const std::string& header) {
        if (!lines_.empty() && lines_.back().end.empty())
            lines_.back().end = end_;
        if (!lines_.empty() && !helpsource::Trimmed(lines_.back().text).empty())
            lines_.push_back({{}, end_});
        lines_.push_back(added(header));
        return lines_.size();
    }

    void addAliases() {
        const std::size_t header = firstSection(lines_, "ALIAS");
        if (header == lines_.size()) {
            insert(newSectionAtEnd("[ALIAS]"), aliasLines_);
            return;
        }
        // After the section's last line that is not blank.
        std::size_t at = sectionEnd(lines_, header);
        while (at > header + 1 && helpsource::Trimmed(lines_[at - 1].text).empty())
            --at;
        if (lines_[at - 1].end.empty())
            lines_[at - 1].end = end_;
        insert(at, aliasLines_);
    }

    void addEntries() {
        const std::vector<std::string> entries(mapLines_.begin() + 1, mapLines_.end());
        const std::size_t header = firstSection(lines_, "MAP");
        if (trackerFinds(header)) {
            if (lines_[header].end.empty())
                lines_[header].end = end_;
            const bool authorLineLooksLikeEntry =
                header + 1 < lines_.size() && lines_[header + 1].text.starts_with("top");
            if (authorLineLooksLikeEntry)
                insert(header + 1, {std::string(kEntriesEnd)});
            insert(header + 1, entries);
            return;
        }
        // No [MAP] section the tracker finds: the entries get a section of
        // their own, before the first [MAP] section there is.
        if (header == lines_.size()) {
            insert(newSectionAtEnd(mapLines_.front()), entries);
            return;
        }
        std::vector<std::string> section{mapLines_.front()};
        section.insert(section.end(), entries.begin(), entries.end());
        insert(header, section);
    }

    Lines lines_;
    std::string end_;
    const std::vector<std::string>& mapLines_;
    const std::vector<std::string>& aliasLines_;
    std::set<std::string> earlier_;
    ProjectChange change_;
};

} // namespace

bool isAdoptedContext(std::string_view context) {
    return context.size() == 11 && context.starts_with("top") &&
           std::all_of(context.begin() + 3, context.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

ProjectChange adoptedProjectText(std::string_view project, const std::vector<std::string>& mapLines,
                                 const std::vector<std::string>& aliasLines) {
    return ProjectEditor(project, mapLines, aliasLines).run();
}

} // namespace pathwise::wordproc
