#include "project/TextStream.h"

#include <string>

namespace pathwise::tracker {
namespace {

using Traits = std::filebuf::traits_type;

} // namespace

std::optional<TextStream> TextStream::Open(const std::filesystem::path& file) {
    TextStream stream;
    if (stream.file_.open(file, std::ios::in | std::ios::binary) == nullptr)
        return std::nullopt;
    return stream;
}

// The next character with "\r\n" turned into "\n", or eof.
int TextStream::nextChar() {
    const int c = file_.sbumpc();
    if (c == '\r' && file_.sgetc() == '\n')
        return file_.sbumpc();
    return c;
}

bool TextStream::ReadLine(std::string& part, std::size_t maxChars) {
    part.clear();
    std::size_t read = 0;
    bool nulSeen = false;
    while (read < maxChars) {
        const int c = nextChar();
        if (c == Traits::eof())
            break;
        ++read;
        nulSeen = nulSeen || c == '\0';
        if (!nulSeen)
            part.push_back(Traits::to_char_type(c));
        if (c == '\n')
            break;
    }
    return read > 0;
}

} // namespace pathwise::tracker
