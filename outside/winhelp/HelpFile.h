#pragma once

// A help file as the viewer shows it, read from the help project beside it.
//
// A topic is known by its place in the file: the topics of the RTF sources
// the project's [FILES] names, in source order, then the tracker's "top"
// [MAP] entries that no source has (shown without text, as are all topics
// of a project without [FILES]). A topic is found by any of its context
// strings (without regard to case) or an [ALIAS] of one; a program's help
// call by number finds it through [MAP] (see HelpProject.h). The number the
// viewer reports for a topic is its "top" entry's position; a topic without
// one has none.

#include "HelpProject.h"
#include "HotSpots.h"
#include "TopicPage.h"
#include "window/Host.h"

#include <cstdint>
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

    const std::string& name() const { return name_; }
    int topicCount() const { return static_cast<int>(topics_.size()); }
    bool has(int topic) const { return topic >= 0 && topic < topicCount(); }
    // A topic the file has, as a [MAP] entry would give it.
    TopicRecord record(int topic) const;
    std::string titleOf(int topic) const;
    const helpsource::HelpTopic* textOf(int topic) const;

    // The topic of a context string or an alias of one.
    [[nodiscard]] std::optional<int> topicOf(std::string_view contextString) const;
    // The topic a help call by context number shows.
    [[nodiscard]] std::optional<int> topicOfNumber(std::int32_t number) const;
    // The number reported when the topic is shown; none for a topic the
    // tracker does not list.
    [[nodiscard]] std::optional<int> reportedNumber(int topic) const;
    // The topic shown first and for Contents: CONTENTS=, else the first.
    [[nodiscard]] std::optional<int> startTopic() const;
    // The topic after (by 1) or before (by -1) in the topic's browse
    // sequence; nothing at the sequence's end or for a topic in none.
    [[nodiscard]] std::optional<int> browse(int topic, int by) const;
    [[nodiscard]] bool inBrowseSequence(int topic) const;
    // The topics whose text holds the phrase, in order.
    [[nodiscard]] std::vector<int> search(std::string_view phrase) const;
    // A topic without text offers a jump to each of its subtopics and a
    // pop-up of the topic it belongs to, as the "top" entries' levels say.
    [[nodiscard]] std::vector<HotSpot> hotSpotsOf(int topic) const;
    // What the viewer tells once the file opens: the sources it cannot show.
    const std::string& notice() const { return notice_; }

    // The contents file (.CNT); null for a project without one.
    const helpsource::ContentsFile* contents() const;
    // The file's title for captions: TITLE=, else the contents file's, else its name.
    std::string title() const;

    // The sources; null for a project without [FILES].
    const helpsource::HelpSources* sources() const;

    // The page of a topic the file has; its pictures are added to the host.
    [[nodiscard]] TopicPage page(int topic, window::Host& host) const;

private:
    struct Topic {
        std::optional<std::size_t> source; // its source topic
        std::optional<int> position;       // its "top" entry
    };

    void readProject(const std::filesystem::path& projectFile);
    void listTopics();

    std::string name_;
    std::shared_ptr<const helpsource::HelpProject> project_; // null: no project
    std::vector<TopicRecord> records_;                       // the "top" entries
    std::vector<Topic> topics_;
    std::vector<std::optional<int>> topicOfPosition_;
    std::unordered_map<std::string, int> byRecordContext_; // textless topics, in capitals
    std::string notice_;
};

} // namespace pathwise::winhelp
