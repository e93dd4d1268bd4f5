#include "project/FileInformation.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pathwise::tracker {

namespace {

using std::to_string;

// "Created at:\t%u:%u, on %u/%u/%u\n": day before month, as the box always showed it.
std::string createdLine(PackedFileTime written) {
    const FileStamp at = UnpackFileTime(written);
    return "Created at:\t" + to_string(at.hour) + ':' + to_string(at.minute) + ", on " +
           to_string(at.day) + '/' + to_string(at.month) + '/' + to_string(at.year) + '\n';
}

std::string fileLines(const FileInformationValues& values, const char* fileLabel,
                      const char* sizeLabel) {
    return std::string(fileLabel) + '\t' + values.helpFile + '\n' + sizeLabel + '\t' +
           to_string(values.facts.size) + " bytes\n" + createdLine(values.facts.written);
}

std::string countLines(const FileInformationValues& values) {
    return "Total topics:\t" + to_string(values.topicCount) + "\nTotal levels:\t" +
           to_string(values.numLevels);
}

} // namespace

std::optional<HelpFileFacts> ReadHelpFileFacts(const std::filesystem::path& file) {
    // Non-blocking, so that a pipe without a writer does not hold the tracker.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    std::tm local{};
    if (!regular || ::localtime_r(&status.st_mtime, &local) == nullptr)
        return std::nullopt;
    return HelpFileFacts{static_cast<std::int64_t>(status.st_size), PackFileTime(local)};
}

std::string FileInformationText(const FileInformationValues& values, bool companionMode) {
    if (companionMode)
        return fileLines(values, "Help Project File:", "File Size:") + countLines(values);
    return fileLines(values, "Help File:", "Help File Size:") + "Project File:\t" +
           values.projectFile + '\n' + countLines(values) + "\nNo. topic groups:\t" +
           to_string(values.topicGroups);
}

} // namespace pathwise::tracker
