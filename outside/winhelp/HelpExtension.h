#pragma once

// The help extension library (LODESTAR), loaded as the help file's macros
// would load it: opened by path and its exports resolved by name. Without the
// library the viewer runs on and every call answers 0.
//
// The library is the file of its soname (LODESTAR_LIBRARY_FILE,
// liblodestar.so.N) in the folder PATHWISE_LODESTAR names (or the file it
// names), else in the lib folder beside the program's folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pathwise::winhelp {

// The notification codes the viewer gives the library's handler.
namespace Notice {
inline constexpr std::uint16_t WhatMessages = 1; // which notices it wants
inline constexpr std::uint16_t MinMax = 2;
inline constexpr std::uint16_t Size = 3;
inline constexpr std::uint16_t Init = 4;
inline constexpr std::uint16_t Term = 5;
inline constexpr std::uint16_t StartJump = 6;
inline constexpr std::uint16_t EndJump = 7;
inline constexpr std::uint16_t ChangeFile = 8;
} // namespace Notice

// What the answer to WhatMessages asks for.
inline constexpr std::int32_t kWantsInitTerm = 0x02;
inline constexpr std::int32_t kWantsJumps = 0x04;

// The library's path as the environment and the program's place give it.
[[nodiscard]] std::optional<std::filesystem::path> LodestarPath();

class HelpExtension {
public:
    // Loads the library at `path`; an extension without a library when it
    // cannot be loaded.
    explicit HelpExtension(const std::optional<std::filesystem::path>& path);
    HelpExtension(const HelpExtension&) = delete;
    HelpExtension& operator=(const HelpExtension&) = delete;
    ~HelpExtension();

    bool loaded() const { return library_ != nullptr; }
    const std::string& loadError() const { return loadError_; }

    // The library's handler: WhatMessages first, then the notices it asked for.
    void start();
    void notify(std::uint16_t code);
    bool wants(std::int32_t kind) const { return (wanted_ & kind) != 0; }

    std::int16_t registerFile(const std::string& name);
    std::int16_t displayText(std::int16_t topic);
    // An export without arguments (the buttons' exports), by name.
    std::int16_t call(const std::string& exportName);

private:
    void* symbol(const char* name) const;

    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> library_;
    std::string loadError_;
    std::int32_t wanted_ = 0;
};

} // namespace pathwise::winhelp
