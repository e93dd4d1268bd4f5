// adopt PROJECT [--levels=cnt|outline|menus] [--dry-run]: makes an author's
// help project ready for the tracker. Its topics become the tracker's [MAP]
// entries (through the library), tied to the author's context strings by
// [ALIAS] lines, and their 'K' keywords its keyword file. No source
// changes; the project keeps every line it had, a copy of it as PROJECT.bak.

#include "AdoptedKeywords.h"
#include "AdoptedProjectText.h"
#include "AdoptedTopics.h"
#include "LibraryMap.h"
#include "StepLog.h"
#include "Steps.h"
#include "profile/AtomicFile.h"
#include "profile/FileBytes.h"
#include "profile/FileRewrite.h"
#include "window/FolderSearch.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pathwise::wordproc {

namespace {

namespace fs = std::filesystem;
using helpsource::HelpProject;

// A file that is there and may not be written, as the profile layer sees it.
bool isReadOnly(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return false;
    return (status.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// Where the tracker finds the keyword file: beside the help file, of the
// same name, in any case ("GUIDE.HLP" has "GUIDE.KEY" or "guide.key").
fs::path keywordFileOf(const fs::path& project) {
    const std::string name = project.stem().string() + ".KEY";
    const fs::path folder = project.parent_path().empty() ? fs::path(".") : project.parent_path();
    if (fs::exists(folder / name))
        return project.parent_path() / name;
    const auto found = window::findIgnoringCase(folder, name, [](const fs::path&) { return true; });
    return project.parent_path() / (found ? found->filename() : fs::path(name));
}

struct Adoption {
    LevelSource source = LevelSource::contents;
    std::vector<AdoptedTopic> topics{};
    ProjectChange change{};
    KeywordFile keywords{};
    fs::path keywordFile{};
};

class Adopter {
public:
    Adopter(StepContext& context, const StepArguments& arguments)
        : log_(context.log), project_(arguments.words()[0]), levels_(arguments.text("levels")),
          dryRun_(arguments.flag("dry-run")) {}

    StepOutcome run() {
        const auto adoption = plan();
        if (!adoption)
            return StepOutcome::failed;
        for (const std::string& notice : adoption->keywords.notices)
            log_.result("notice: " + notice);
        if (dryRun_) {
            tellChanges(*adoption);
            return StepOutcome::done;
        }
        if (!write(*adoption))
            return StepOutcome::failed;
        log_.result("adopt: " + std::to_string(adoption->topics.size()) + " topics of " +
                    project_.string() + " ready for the tracker, levels from " +
                    std::string(levelSourceName(adoption->source)) + "; " +
                    adoption->keywordFile.string() + ": " +
                    std::to_string(adoption->keywords.keywordCount) + " keywords");
        return StepOutcome::done;
    }

private:
    bool refuse(const std::string& why) {
        log_.error(project_.string() + " " + why + ": nothing was written");
        return false;
    }

    std::optional<Adoption> plan() {
        std::optional<LevelSource> named;
        if (!levels_.empty() && !(named = levelSourceNamed(levels_))) {
            log_.error("--levels takes cnt, outline or menus");
            return std::nullopt;
        }
        original_ = profile::readFileBytes(project_);
        if (original_.status != profile::FileBytes::Status::read) {
            refuse("cannot be read");
            return std::nullopt;
        }
        const HelpProject help = HelpProject::Read(project_);
        Adoption adoption{.source = named.value_or(LevelSource::contents)};
        if (!named)
            adoption.source = firstGivingSource(help, topicsWithContexts(help));
        auto topics = adoptedTopics(help, adoption.source);
        if (const auto* why = std::get_if<std::string>(&topics)) {
            refuse(*why);
            return std::nullopt;
        }
        adoption.topics = std::move(std::get<std::vector<AdoptedTopic>>(topics));
        if (!planFiles(help, adoption))
            return std::nullopt;
        const auto adopted = helpsource::ProjectFile::Parse(adoption.change.text, project_);
        if (const auto clashes = mapClashes(help, adopted, adoption.topics)) {
            refuse(*clashes);
            return std::nullopt;
        }
        return adoption;
    }

    bool planFiles(const HelpProject& help, Adoption& adoption) {
        const auto mapLines = libraryMapLines(adoption.topics);
        if (!mapLines)
            return refuse("could not have its entries written by the library");
        std::vector<std::string> aliases;
        for (const AdoptedTopic& topic : adoption.topics)
            aliases.push_back(topic.context + "=" + topic.authorContext);
        adoption.change = adoptedProjectText(original_.bytes, *mapLines, aliases);
        if (adoption.change.refusal)
            return refuse(*adoption.change.refusal);
        adoption.keywords = adoptedKeywords(topicKeywords(help, adoption.topics));
        adoption.keywordFile = keywordFileOf(project_);
        return true;
    }

    void tellChanges(const Adoption& adoption) {
        const std::string name = project_.string();
        if (adoption.change.text == original_.bytes) {
            log_.result(name + ": no change");
        } else {
            for (const std::string& line : adoption.change.removed)
                log_.result(name + ": - " + line);
            for (const std::string& line : adoption.change.added)
                log_.result(name + ": + " + line);
        }
        log_.result(adoption.keywordFile.string() + ": " +
                    std::to_string(adoption.keywords.keywordCount) + " keywords would be written");
        log_.result("adopt: nothing was written (--dry-run)");
    }

    bool write(const Adoption& adoption) {
        if (isReadOnly(project_))
            return refuse("is read-only");
        if (isReadOnly(adoption.keywordFile))
            return refuse("has a read-only keyword file " + adoption.keywordFile.string());
        if (adoption.change.text != original_.bytes && !writeProject(adoption.change.text))
            return false;
        if (!profile::rewriteFile(adoption.keywordFile, [&](const std::string&) {
                return std::optional<std::string>(adoption.keywords.text);
            })) {
            log_.error("the keyword file " + adoption.keywordFile.string() +
                       " could not be written (the project was adopted)");
            return false;
        }
        return true;
    }

    // The copy first: the project is only replaced once its old bytes are kept.
    bool writeProject(const std::string& text) {
        fs::path backup = project_;
        backup += ".bak";
        if (!profile::replaceFileAtomically(backup, original_.bytes))
            return refuse("could not be copied to " + backup.string());
        const bool written = profile::rewriteFile(project_, [&](const std::string& before) {
            return before == original_.bytes ? std::optional<std::string>(text) : std::nullopt;
        });
        if (!written)
            log_.error(project_.string() + " changed while it was adopted, or could not be "
                                           "written: it is as it was");
        return written;
    }

    StepLog& log_;
    fs::path project_;
    std::string levels_;
    bool dryRun_;
    profile::FileBytes original_;
};

StepOutcome adopt(StepContext& context, const StepArguments& arguments) {
    return Adopter(context, arguments).run();
}

} // namespace

StepSpec adoptStep() {
    return {"adopt",
            "PROJECT [--levels=cnt|outline|menus] [--dry-run]",
            "make the help project PROJECT ready for the tracker: its topics as [MAP] entries\n"
            "      tied by [ALIAS] to their context strings, levels from the contents file, the\n"
            "      headings or the menus; its K keywords as the keyword file",
            1,
            1,
            {{"levels", OptionKind::text}, {"dry-run", OptionKind::flag}},
            adopt};
}

} // namespace pathwise::wordproc
