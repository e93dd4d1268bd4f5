#pragma once

// The user's settings as this program knows them: read from WIN.INI or the
// project file, and written back at once when the user changes one. A value
// its file will not take (a read-only file, a full disk) holds for the rest
// of the program's life: later reads of it answer the value the user chose,
// and the user is told once per file that the change is not saved.

#include "project/ProfileAccess.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace pathwise::tracker {

class SessionSettings final : public ProfileAccess {
public:
    // Told the file's path, the first time a write to that file fails.
    using Teller = std::function<void(const std::filesystem::path& file)>;

    void tellWith(Teller teller) { tell_ = std::move(teller); }

    // Sets key=value in the section of `file`, WIN.INI when it is empty.
    // False when the file did not take it; the value holds all the same.
    bool write(std::string_view section, std::string_view key, std::string_view value,
               const std::filesystem::path& file = {});

    // A number setting of WIN.INI: the value held for the session, else the file's.
    [[nodiscard]] int readWinIniInt(std::string_view section, std::string_view key,
                                    int defaultValue);
    // A text setting of `file`, cut to what `size` bytes hold with their NUL.
    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view defaultValue, std::size_t size,
                                         const std::filesystem::path& file);

    void flush(std::string_view file) override;
    [[nodiscard]] int readInt(std::string_view section, std::string_view key, int defaultValue,
                              std::string_view file) override;

private:
    [[nodiscard]] const std::string* held(const std::filesystem::path& file,
                                          std::string_view section, std::string_view key) const;
    [[nodiscard]] int heldOr(const std::filesystem::path& file, std::string_view section,
                             std::string_view key, int fromFile) const;

    std::map<std::string, std::string> held_; // by file, section and key (upper case)
    std::set<std::filesystem::path> told_;
    Teller tell_;
};

} // namespace pathwise::tracker
