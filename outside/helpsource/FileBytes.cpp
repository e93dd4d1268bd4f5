#include "FileBytes.h"

#include <fstream>

namespace pathwise::helpsource {

namespace fs = std::filesystem;

namespace {

// A file larger than this is not read.
constexpr std::uintmax_t kLargestFile = 256u << 20;

} // namespace

std::optional<std::string> ReadFileBytes(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const auto size = fs::file_size(file, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace pathwise::helpsource
