#include "LinkTarget.h"

#include "SourceText.h"

namespace pathwise::helpsource {

Link ParseLinkTarget(std::string_view hidden, Link::Kind kind) {
    Link link;
    std::string_view text = Trimmed(hidden);
    if (!text.empty() && (text.front() == '%' || text.front() == '*')) {
        link.look = text.front() == '%' ? Link::Look::plain : Link::Look::noColour;
        text = Trimmed(text.substr(1));
    }
    if (!text.empty() && text.front() == '!') {
        link.kind = Link::Kind::macro;
        link.target = Trimmed(text.substr(1));
        if (link.target.empty())
            link.kind = Link::Kind::none;
        return link;
    }
    const auto window = text.find('>');
    if (window != std::string_view::npos) {
        link.window = Trimmed(text.substr(window + 1));
        text = text.substr(0, window);
    }
    const auto file = text.find('@');
    if (file != std::string_view::npos) {
        link.file = Trimmed(text.substr(file + 1));
        text = text.substr(0, file);
    }
    link.target = Trimmed(text);
    link.kind = link.target.empty() ? Link::Kind::none : kind;
    return link;
}

} // namespace pathwise::helpsource
