/*
 * Packs a help request's file name and macro into one message text and back, and splits a file
 * name at its window name.
 */
#include "window/HelpRequest.h"

namespace pathwise::window {

std::string encodeHelpRequest(const HelpRequestText& request) {
    return request.file + '\n' + request.macro;
}

HelpRequestText decodeHelpRequest(std::string_view text) {
    // Only the first line feed separates, so a macro containing line feeds comes back whole; with
    // none, all of the text is the file and the macro is empty.
    const auto end = text.find('\n');
    if (end == std::string_view::npos)
        return {std::string(text), {}};
    return {std::string(text.substr(0, end)), std::string(text.substr(end + 1))};
}

HelpFileName splitHelpFileName(std::string_view name) {
    // The last '>' is the split, so "A>B>C" gives file "A>B" and window "C".
    const auto mark = name.rfind('>');
    if (mark == std::string_view::npos)
        return {std::string(name), {}};
    return {std::string(name.substr(0, mark)), std::string(name.substr(mark + 1))};
}

} // namespace pathwise::window
