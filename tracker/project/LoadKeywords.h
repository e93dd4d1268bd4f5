#pragma once

#include "project/LoaderUi.h"
#include "project/Project.h"
#include "project/TextStream.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace pathwise::tracker {

// Reads the project's keyword lines into project.Keywords: from `stream`, an
// open help project positioned just after its "[KEYWORDS]" line, or, without
// a stream, from the keyword file beside the help file (which then becomes
// KeywordFileName). Takes at most 4000 lines and stops at the first line that
// is not "keyword<TAB>topic list". Closes the stream it reads.
//
// 1 when keyword lines were read; 0 when the keyword file could not be
// opened (no message: the word search reports it) or memory ran out (with a
// message). The rows read before memory ran out stay counted.
std::int16_t LoadKeywords(Project& project, LoaderUi& ui, std::string_view helpFileName,
                          std::optional<TextStream> stream);

} // namespace pathwise::tracker
