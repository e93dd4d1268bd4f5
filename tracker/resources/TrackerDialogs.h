#pragma once

// The tracker's dialog templates, by resource name.

#include "window/DialogTemplate.h"

#include <optional>
#include <string_view>

namespace pathwise::tracker {

std::optional<window::DialogTemplate> loadDialogTemplate(std::string_view name);

} // namespace pathwise::tracker
