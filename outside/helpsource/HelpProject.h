#pragma once

// A help project read from its sources: the project file, the topics of
// the RTF files its [FILES] names in source order, and its contents file.
// A topic is known by its index in source order. It is found by any of its
// context strings (without regard to case) and through [ALIAS]; [MAP]
// numbers lead to topics for the help calls of programs, and the tracker's
// "top" entries give the numbers the viewer reports.
//
// A source that is missing, cannot be read or is not RTF (a Word document
// saved as such) adds no topics and is a problem; the other sources are read.

#include "ContentsFile.h"
#include "HelpSources.h"
#include "ProjectFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pathwise::helpsource {

struct SourceFile {
    std::string name;                            // as [FILES] writes it
    SourcePlace place;                           // its [FILES] line
    std::optional<std::filesystem::path> path{}; // where it was found
    std::string trouble{}; // why it adds no topics ("is missing", ...); empty when read
    std::size_t firstTopic = 0;
    std::size_t topicCount = 0;
    std::vector<int> topicLines{}; // the line each topic starts on
};

class HelpProject {
public:
    [[nodiscard]] static HelpProject Read(const std::filesystem::path& projectFile);

    const ProjectFile& project() const { return project_; }
    const std::vector<SourceFile>& files() const { return files_; }
    // The topics in source order; none for a project without [FILES].
    const std::shared_ptr<const HelpSources>& sources() const { return sources_; }
    std::size_t topicCount() const { return sources_->topics().size(); }
    // The contents file: named by CNT=, else the one beside the project.
    const std::optional<ContentsFile>& contents() const { return contents_; }
    // What reading found wrong: the project's problems, then the sources'.
    const std::vector<Problem>& problems() const { return problems_; }

    // The topic of a context string, [ALIAS] chains followed.
    [[nodiscard]] std::optional<std::size_t> topicOf(std::string_view context) const;
    // The topic a program's help call by number shows: a "top" entry by its
    // position, any other [MAP] entry by its number.
    [[nodiscard]] std::optional<std::size_t> topicOfNumber(std::int32_t number) const;
    // The number the viewer reports for a topic: the position of the "top"
    // entry whose context (or an alias of it) is the topic's.
    [[nodiscard]] std::optional<int> reportedNumber(std::size_t topic) const;
    // The topic shown first: CONTENTS=, else the first.
    [[nodiscard]] std::optional<std::size_t> startTopic() const;
    // The file a topic comes from and the line it starts on.
    [[nodiscard]] SourcePlace placeOf(std::size_t topic) const;

private:
    explicit HelpProject(ProjectFile project);
    void readSources();
    void readContents();
    void numberTopics();

    ProjectFile project_;
    std::vector<SourceFile> files_;
    std::shared_ptr<const HelpSources> sources_;
    std::optional<ContentsFile> contents_;
    std::vector<Problem> problems_;
    std::unordered_map<std::int32_t, std::string> byNumber_; // map entries, first of a number
    std::vector<std::string> byPosition_;                    // "top" entries' contexts
    std::vector<std::optional<int>> reported_;               // each topic's
};

// The first bytes of a Word document (a compound file), which is not RTF.
[[nodiscard]] bool IsWordDocument(std::string_view bytes);

} // namespace pathwise::helpsource
