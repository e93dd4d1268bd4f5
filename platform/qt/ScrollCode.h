#pragma once

// The scroll code (SB_LINEDOWN, SB_THUMBTRACK...) of a Qt slider action, or
// nothing for actions that scroll nowhere.

#include <optional>

namespace pathwise::qt {

[[nodiscard]] std::optional<int> scrollCodeFor(int sliderAction);

} // namespace pathwise::qt
