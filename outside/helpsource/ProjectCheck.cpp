#include "ProjectCheck.h"

#include "PictureSize.h"
#include "SourceText.h"

#include <unordered_set>

namespace pathwise::helpsource {

namespace {

class Checker {
public:
    explicit Checker(const HelpProject& help) : help_(help), problems_(help.problems()) {}

    std::vector<Problem> run() {
        if (help_.project().hasFiles()) {
            names();
            for (std::size_t t = 0; t < help_.topicCount(); ++t)
                topic(t);
        }
        return WithoutRepeats(std::move(problems_));
    }

private:
    bool known(std::string_view context) const { return help_.topicOf(context).has_value(); }

    void unknown(const SourcePlace& place, std::string_view what, std::string_view context) {
        problems_.push_back(
            {place, std::string(what) + " names the unknown context " + std::string(context)});
    }

    // The names the project and the contents file give.
    void names() {
        const ProjectFile& project = help_.project();
        const std::string& contents = project.options().contents;
        if (!contents.empty() && !known(contents))
            unknown({project.path().filename().string(), 0}, "CONTENTS=", contents);
        for (const AliasEntry& alias : project.aliases())
            if (!known(alias.target))
                unknown(alias.place, "the alias " + alias.context, alias.target);
        for (const MapEntry& entry : project.map())
            if (!known(entry.context))
                unknown(entry.place, "[MAP]", entry.context);
        if (help_.contents())
            for (const ContentsEntry& entry : help_.contents()->entries())
                if (!entry.book && entry.file.empty() && !known(entry.context))
                    unknown(entry.place, "the page " + entry.title, entry.context);
    }

    void topic(std::size_t t) {
        const HelpTopic& topic = help_.sources()->topics()[t];
        const SourcePlace place = help_.placeOf(t);
        for (const std::string& context : topic.contextStrings)
            if (!contexts_.insert(UpperAscii(context)).second)
                problems_.push_back({place, "the context " + context + " is given twice"});
        for (const Paragraph& paragraph : topic.paragraphs)
            for (const Inline& piece : paragraph.inlines)
                inlinePiece(piece, place);
    }

    void inlinePiece(const Inline& piece, const SourcePlace& place) {
        using Kind = Link::Kind;
        const Link& link = piece.link;
        if ((link.kind == Kind::jump || link.kind == Kind::popup) && link.file.empty() &&
            !known(link.target))
            unknown(place, link.kind == Kind::jump ? "a jump" : "a pop-up", link.target);
        if (piece.kind == Inline::Kind::picture)
            picture(piece.text, place);
    }

    void picture(const std::string& name, const SourcePlace& place) {
        const auto file = help_.project().findPicture(name);
        if (!file)
            problems_.push_back({place, "the picture " + name + " is missing"});
        else if (!PictureSizeOfFile(*file))
            problems_.push_back({place, "the picture " + name + " cannot be read"});
    }

    const HelpProject& help_;
    std::vector<Problem> problems_;
    std::unordered_set<std::string> contexts_;
};

} // namespace

std::vector<Problem> CheckHelpProject(const HelpProject& help) {
    return Checker(help).run();
}

} // namespace pathwise::helpsource
