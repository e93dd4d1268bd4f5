#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace pathwise::tracker {

// A text file read line by line in parts of bounded length, the way the help
// project and keyword files have always been read:
//
// - Line ends are carriage return and line feed or a line feed alone; either
//   is given back as one "\n". A carriage return not followed by a line feed
//   is an ordinary character.
// - A part holds at most maxChars characters, its "\n" included. A longer
//   line comes back as several parts, and each part counts as a line of its
//   own: only the last one ends with "\n".
// - A part's text ends at its first NUL byte; the bytes after it, up to the
//   end of that part, are read and dropped.
//
// The stream is closed when the object goes away.
class TextStream {
public:
    // Nothing when the file cannot be opened for reading.
    [[nodiscard]] static std::optional<TextStream> Open(const std::filesystem::path& file);

    TextStream(TextStream&&) = default;
    TextStream& operator=(TextStream&&) = default;

    // Reads the next part into `part`, reusing its storage; false at the end
    // of the file, when there is nothing left to read.
    bool ReadLine(std::string& part, std::size_t maxChars);

private:
    TextStream() = default;
    int nextChar();

    std::filebuf file_;
};

} // namespace pathwise::tracker
