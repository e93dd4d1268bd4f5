#pragma once

#include <string>
#include <string_view>

namespace pathwise::tracker {

// The help file's companions share its directory and stem: "/help/DEMO.HLP"
// has the project "/help/DEMO.HPJ" and the keyword file "/help/DEMO.KEY".
// Only a "." in the last path component starts an extension, so a dot in a
// directory name never cuts the path. A name without an extension gives the
// bare extension ("HPJ"), relative to the current directory.
[[nodiscard]] std::string SiblingFileName(std::string_view helpFileName,
                                          std::string_view extension);

// The sibling as it stands on disk: SiblingFileName when that file exists;
// otherwise the first file of its directory whose name matches it without
// regard to letter case (help files come from systems whose names ignore
// case: "guide.hlp" may have "guide.hpj"); otherwise SiblingFileName, so a
// message names the file looked for.
[[nodiscard]] std::string FindSiblingFile(std::string_view helpFileName,
                                          std::string_view extension);

// The last path component of the help file's name, without its extension.
[[nodiscard]] std::string BaseNameOf(std::string_view helpFileName);

} // namespace pathwise::tracker
