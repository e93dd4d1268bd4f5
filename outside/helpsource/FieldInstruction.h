#pragma once

// What a field's instruction (\fldinst) makes of the field's result. A
// HYPERLINK field whose target names a context string makes its result a
// jump:
//   HYPERLINK "HID_FILE_OPEN"        HYPERLINK \l "HID_FILE_OPEN"
//   HYPERLINK "#HID_FILE_OPEN"       HYPERLINK "ctx>window" (as hidden text writes it)
// A web or mail address, another kind of field, or no target: no link (the
// result is shown as plain text).

#include "HelpTopic.h"

#include <string_view>

namespace pathwise::helpsource {

[[nodiscard]] Link LinkOfField(std::string_view instruction);

} // namespace pathwise::helpsource
