#pragma once

#include <filesystem>
#include <string>

namespace pathwise::testing {

// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A desktop of the test's own: a fresh directory named in PATHWISE_DESKTOP
// for this process and every program it starts.
class PrivateDesktop {
public:
    PrivateDesktop();
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

} // namespace pathwise::testing
