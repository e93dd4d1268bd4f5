/*
 * Writes the files of a large help project: a project file with a [MAP] of 900 topics, a keyword
 * file of 4000 lines, and a short LARGE.HLP whose path is returned. Every value is built from its
 * topic or line number, so each run writes the same files. Every file is opened through create,
 * which truncates it and throws when it cannot be opened.
 */
#include "LargeProject.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pathwise::tools {
namespace {

constexpr int topicCount = 900;
constexpr int keywordLineCount = 4000;
constexpr std::size_t titleLength = 119;
constexpr std::size_t keywordLength = 24;
constexpr std::size_t topicListLength = 999;

// Level 0 for the root, then chapters that go down to level 6 and back.
int levelOf(int topic) {
    // Topic 0 is level 0, topics 1 to 6 are levels 1 to 6, and topic 7 starts again at level 1.
    return topic == 0 ? 0 : 1 + (topic - 1) % 6;
}

std::string contextString(int topic) {
    char text[32];
    // Seven digits of the topic come first, then the level digit: topic 12, at level 6, gives
    // "top00000126", 11 characters.
    std::snprintf(text, sizeof text, "top%07d%d", topic, levelOf(topic));
    return text;
}

std::string title(int topic) {
    std::string text = "Topic " + std::to_string(topic) + " of the largest project, at level " +
                       std::to_string(levelOf(topic)) + ":";
    // Pads with " filler" until the text reaches at least 119 characters, then cuts it to exactly
    // 119.
    while (text.size() < titleLength)
        text += " filler";
    text.resize(titleLength);
    return text;
}

std::string keyword(int line) {
    char text[32];
    std::snprintf(text, sizeof text, "largekeyword%012d", line);
    // Twelve letters and twelve digits make the 24 characters kept here.
    return std::string(text, keywordLength);
}

// Topic numbers separated by commas, exactly 999 characters long.
std::string topicList(int line) {
    std::string list;
    // Starts at line modulo 900 and steps by 7, wrapping at 900, until at least 999 characters are
    // written. The cut to 999 can leave a trailing comma, which is turned into the digit 0.
    for (int topic = line % topicCount; list.size() < topicListLength;
         topic = (topic + 7) % topicCount)
        list += std::to_string(topic) + ",";
    list.resize(topicListLength);
    if (list.back() == ',')
        list.back() = '0';
    return list;
}

std::ofstream create(const std::filesystem::path& file) {
    // Binary mode keeps '\n' from being translated, so line endings are the same on every
    // platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return out;
}

void writeProjectFile(const std::filesystem::path& file) {
    auto out = create(file);
    out << "[OPTIONS]\nTITLE=The largest project the tracker takes\n\n"
        << "[LODESTAR]\nNumLevels=7\nIndentPoints=10\nLineSpace=16\n\n"
        << "[MAP] \n";
    for (int topic = 0; topic < topicCount; ++topic)
        out << contextString(topic) << '\t' << topic << "\t;" << title(topic) << '\n';
}

void writeKeywordFile(const std::filesystem::path& file) {
    auto out = create(file);
    for (int line = 0; line < keywordLineCount; ++line)
        out << keyword(line) << '\t' << topicList(line) << '\n';
}

} // namespace

std::filesystem::path WriteLargeProject(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    writeProjectFile(directory / "LARGE.HPJ");
    writeKeywordFile(directory / "LARGE.KEY");
    // The temporary stream writes one line and is closed at the end of the statement.
    create(directory / "LARGE.HLP") << "Stands for the compiled help file of LARGE.HPJ; "
                                       "the tracker never reads it.\n";
    return directory / "LARGE.HLP";
}

} // namespace pathwise::tools
