#include "profile/FileRewrite.h"

#include "profile/AtomicFile.h"
#include "profile/FileBytes.h"
#include "profile/FileLock.h"

#include <system_error>

namespace pathwise::profile {
namespace {

std::filesystem::path canonicalPath(const std::filesystem::path& file) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(file, ec);
    if (ec)
        return {};
    auto canonical = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute : canonical;
}

} // namespace

bool rewriteFile(const std::filesystem::path& file,
                 const std::function<std::optional<std::string>(const std::string&)>& edit) {
    const auto target = canonicalPath(file);
    if (target.empty() || !target.has_filename())
        return false;
    const auto lock = FileLock::acquire(target);
    if (!lock)
        return false;

    const auto before = readFileBytes(target);
    if (before.status == FileBytes::Status::failed)
        return false;
    const auto after = edit(before.bytes);
    if (!after)
        return false;
    if (*after == before.bytes) // nothing to do, and a missing file stays missing
        return true;
    return replaceFileAtomically(target, *after);
}

} // namespace pathwise::profile
