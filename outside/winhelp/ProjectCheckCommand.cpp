#include "ProjectCheckCommand.h"

#include "HelpTopics.h"
#include "ProjectCheck.h"
#include "SourceText.h"

namespace pathwise::winhelp {

namespace fs = std::filesystem;
using namespace helpsource;

namespace {

void listTopics(const HelpProject& help, std::ostream& out) {
    for (const SourceFile& file : help.files()) {
        out << file.name << ": " << file.topicCount << (file.topicCount == 1 ? " topic" : " topics")
            << '\n';
        for (std::size_t t = file.firstTopic; t < file.firstTopic + file.topicCount; ++t) {
            const HelpTopic& topic = help.sources()->topics()[t];
            const std::string context =
                topic.contextStrings.empty() ? "(no context)" : topic.contextStrings.front();
            out << "  " << context << "  " << topic.title << '\n';
        }
    }
}

} // namespace

int CheckProject(const fs::path& file, std::ostream& out) {
    const bool helpFile = UpperAscii(file.extension().string()) == ".HLP";
    const fs::path project = helpFile ? ProjectFileOf(file).value_or(file) : file;
    const HelpProject help = HelpProject::Read(project);
    listTopics(help, out);
    const std::vector<Problem> problems = CheckHelpProject(help);
    for (const Problem& problem : problems)
        out << ToString(problem) << '\n';
    return problems.empty() ? 0 : 1;
}

} // namespace pathwise::winhelp
