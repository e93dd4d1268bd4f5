#pragma once

// A help file as the viewer shows it: the topics of the project beside it,
// numbered by their place in its [MAP] section, and, when the project names
// [FILES], their source text, found by the topics' context strings (without
// regard to case). A topic whose context string no source has shows without
// text; a source topic that [MAP] does not list has no number, so no jump or
// search reaches it.

#include "HelpSources.h"
#include "TopicPage.h"
#include "window/Host.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pathwise::winhelp {

class HelpFile {
public:
    // The file as requests name it, found at `path`: its project is read.
    HelpFile(std::string name, const std::filesystem::path& path);
    HelpFile(std::string name, std::vector<TopicRecord> topics,
             std::shared_ptr<const helpsource::HelpSources> sources);

    const std::string& name() const { return name_; }
    int topicCount() const { return static_cast<int>(topics_.size()); }
    // The [MAP] topics, by number.
    const std::vector<TopicRecord>& topics() const { return topics_; }
    bool has(int number) const { return number >= 0 && number < topicCount(); }
    // For a number the file has.
    const TopicRecord& record(int number) const;
    std::string titleOf(int number) const;
    const helpsource::HelpTopic* textOf(int number) const;

    // The number of the topic with this context string.
    [[nodiscard]] std::optional<int> numberOf(std::string_view contextString) const;
    // The topic after (by 1) or before (by -1) in the topic's browse
    // sequence; nothing at the sequence's end or for a topic in none.
    [[nodiscard]] std::optional<int> browse(int number, int by) const;
    [[nodiscard]] bool inBrowseSequence(int number) const;
    // The numbers of the topics whose text holds the phrase, in order.
    [[nodiscard]] std::vector<int> search(std::string_view phrase) const;

    // The sources; null for a project without [FILES].
    const helpsource::HelpSources* sources() const { return sources_.get(); }

    // The page of a topic the file has; its pictures are added to the host.
    [[nodiscard]] TopicPage page(int number, window::Host& host) const;

private:
    void index();
    std::optional<std::size_t> sourceOf(int number) const;

    std::string name_;
    std::vector<TopicRecord> topics_;
    std::shared_ptr<const helpsource::HelpSources> sources_;
    std::unordered_map<std::string, int> numbers_;     // by context string in capitals
    std::vector<std::optional<std::size_t>> sourceOf_; // each number's source topic
    std::vector<std::optional<int>> numberOfSource_;   // each source topic's number
};

} // namespace pathwise::winhelp
