#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pathwise::profile {

// Settings files of the form
//
//   [Section]
//   Key=Value
//
// such as a help project file. Sections and keys match without regard to ASCII
// case; blanks around keys and values are not part of them. Every line a write
// does not touch keeps its bytes, line end included. There is no cache: every
// read sees the file as it is on disk.

// The value of `key` in `section`, or `defaultValue` when either is absent (or
// the file is missing or unreadable). The result is cut to what a buffer of
// `size` bytes holds with its terminating NUL: at most size - 1 bytes.
//
// Without a key, the result lists the keys of the section; without a section,
// the names of all sections. Each name is followed by a NUL, so that a buffer
// holding the result and one more NUL ends in two; only names that fit whole
// are listed. A missing section lists nothing.
[[nodiscard]] std::string getPrivateProfileString(std::optional<std::string_view> section,
                                                  std::optional<std::string_view> key,
                                                  std::string_view defaultValue, std::size_t size,
                                                  const std::filesystem::path& file);

// The number the value of `key` starts with (see parseProfileInt), or
// `defaultValue` when the key is absent or its value starts with no number.
[[nodiscard]] int getPrivateProfileInt(std::string_view section, std::string_view key,
                                       int defaultValue, const std::filesystem::path& file);

// Changes one setting, creating the file when it is missing:
// - section, key and value: sets the value (see IniText::setValue);
// - no value: deletes the key;
// - no key: deletes the whole section (a value given is ignored);
// - nothing at all: flushes; with no cache there is nothing to flush, so it
//   succeeds without touching the file.
// A section without a name but with a key or value is refused. So are names
// or values holding a line break or NUL, keys holding '=' and sections holding
// ']'. A refused write returns false and leaves the file as it was.
bool writePrivateProfileString(std::optional<std::string_view> section,
                               std::optional<std::string_view> key,
                               std::optional<std::string_view> value,
                               const std::filesystem::path& file);

} // namespace pathwise::profile
