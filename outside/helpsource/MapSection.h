#pragma once

// The [MAP] section of a help project: the context numbers programs ask
// for help by. Every form authors write:
//
//   IDH_OPEN 17                 IDH_OPEN=0x11
//   #define IDH_OPEN 17         #include <APP.HM>   #include "C:\PROJ\APP.H"
//
// Numbers are decimal or hexadecimal (0x...). Comments are ';' or '//' to
// the line's end and '/* */', also over several lines. Included files (C
// headers such as .h and .hm files) hold the same lines; their names are
// found beside the project or in its ROOT folders, in any case, a drive
// path reduced to the file's name. A #define without a number (a header's
// guard, an expression) is not a context number and is passed over.

#include "ProjectFile.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace pathwise::helpsource {

class MapSection {
public:
    using FindFile = std::function<std::optional<std::filesystem::path>(std::string_view)>;
    using PlaceName = std::function<std::string(const std::filesystem::path&)>;

    MapSection(FindFile find, PlaceName placeName);

    // One line of the project's own [MAP] section; `trackerPosition` for the
    // tracker's "top" entries.
    void readLine(std::string_view line, const SourcePlace& place,
                  std::optional<int> trackerPosition);

    std::vector<MapEntry>& entries() { return entries_; }
    std::vector<Problem>& problems() { return problems_; }

private:
    void read(std::string_view line, const SourcePlace& place, std::optional<int> trackerPosition,
              bool& inComment, int depth);
    void directive(std::string_view line, const SourcePlace& place, int depth);
    void include(std::string_view name, const SourcePlace& place, int depth);
    void entry(std::string_view context, std::string_view number, std::string note,
               const SourcePlace& place, std::optional<int> trackerPosition);

    FindFile find_;
    PlaceName placeName_;
    bool inComment_ = false; // the project's own lines
    std::vector<MapEntry> entries_;
    std::vector<Problem> problems_;
};

// A number as C writes it: decimal or 0x hexadecimal, with an optional
// sign and L or U after it; nothing for anything else.
[[nodiscard]] std::optional<std::int32_t> ReadContextNumber(std::string_view text);

} // namespace pathwise::helpsource
