#pragma once

// The tracker's [MAP] entries of adopted topics as the library writes them:
// INITGLOBALARRAYS, STOREARRAY for each topic, SAVEMAPVALUES, as the map
// step calls them, into a file of their own that is read back and removed.

#include "AdoptedTopic.h"

#include <optional>
#include <string>
#include <vector>

namespace pathwise::wordproc {

// The section's header line, then one line per topic, without line ends;
// nothing when the library could not write them.
[[nodiscard]] std::optional<std::vector<std::string>>
libraryMapLines(const std::vector<AdoptedTopic>& topics);

} // namespace pathwise::wordproc
