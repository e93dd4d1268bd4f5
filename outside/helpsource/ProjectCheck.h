#pragma once

// What a help author is told about a project: every problem reading found
// (missing or unreadable sources, sources that are not RTF, alias loops,
// [MAP] lines that cannot be read, malformed contents lines), and every
// name that leads nowhere: a context string two topics have, a jump or
// pop-up to an unknown context, a [MAP], [ALIAS], CONTENTS= or contents
// page naming an unknown context, a picture missing or unreadable. Each
// problem once, the project's first, then the sources' in source order.

#include "HelpProject.h"

#include <vector>

namespace pathwise::helpsource {

[[nodiscard]] std::vector<Problem> CheckHelpProject(const HelpProject& help);

} // namespace pathwise::helpsource
