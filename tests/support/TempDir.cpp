#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace pathwise::testing {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pathwise-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

PrivateDesktop::PrivateDesktop() {
    ::setenv("PATHWISE_DESKTOP", dir_.path().c_str(), 1);
}

} // namespace pathwise::testing
