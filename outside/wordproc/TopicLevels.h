#pragma once

// Where an adopted project's outline levels come from:
//
//   cnt      the contents file: a page's topic takes its line's level;
//   outline  the sources' headings: \outlinelevel, or a style "heading N";
//   menus    the contents topic's jump lists, breadth first (MenuLevels.cpp).
//
// Each source places the topics it knows; placedLevels() fills in the rest.

#include "HelpProject.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pathwise::wordproc {

enum class LevelSource { contents, outline, menus };

inline constexpr int kDeepestLevel = 9;

// The source --levels names ("cnt", "outline", "menus").
[[nodiscard]] std::optional<LevelSource> levelSourceNamed(std::string_view name);
[[nodiscard]] std::string_view levelSourceName(LevelSource source);

// The level each of `rows` (topic indexes) has from `source`; nothing for a
// topic the source does not place.
using PlacedLevels = std::vector<std::optional<int>>;
[[nodiscard]] PlacedLevels placedLevels(LevelSource source, const helpsource::HelpProject& project,
                                        const std::vector<std::size_t>& rows);
[[nodiscard]] PlacedLevels menuLevels(const helpsource::HelpProject& project,
                                      const std::vector<std::size_t>& rows);

// The first source that places any of the rows: the contents file, then the
// headings, then the menus (which place at least the contents topic).
[[nodiscard]] LevelSource firstGivingSource(const helpsource::HelpProject& project,
                                            const std::vector<std::size_t>& rows);

// Every row's level: a placed one as placed, and one the source does not
// place one level below the nearest placed row before it.
[[nodiscard]] std::vector<int> filledLevels(const PlacedLevels& placed);

} // namespace pathwise::wordproc
