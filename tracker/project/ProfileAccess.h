#pragma once

#include <string_view>

namespace pathwise::tracker {

// The per-project settings a load reads from the project file's private
// profile. Put behind an interface so that a test can watch the flush and the
// reads; PrivateProfileAccess is the real thing.
class ProfileAccess {
public:
    virtual ~ProfileAccess() = default;

    // Drops any cached copy of `file`, so that settings other programs wrote
    // since are read afresh.
    virtual void flush(std::string_view file) = 0;

    [[nodiscard]] virtual int readInt(std::string_view section, std::string_view key,
                                      int defaultValue, std::string_view file) = 0;
};

// The settings files of the platform's profile module.
class PrivateProfileAccess final : public ProfileAccess {
public:
    void flush(std::string_view file) override;
    [[nodiscard]] int readInt(std::string_view section, std::string_view key, int defaultValue,
                              std::string_view file) override;
};

} // namespace pathwise::tracker
