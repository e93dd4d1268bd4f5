#pragma once

// The tracker's only accelerator table, "ACCELERATORS_1".

#include "window/AcceleratorTable.h"

#include <optional>
#include <string_view>

namespace pathwise::tracker {

std::optional<window::AcceleratorTable> loadAccelerators(std::string_view name);

} // namespace pathwise::tracker
