#pragma once

// Reads the topics of one RTF source of a help project: the subset help
// authors write.
//
// - Groups and control words; a group whose first word follows \* and is
//   unknown is skipped whole, as are the destinations that hold no text
//   (style sheet, document information, embedded pictures, headers, field
//   instructions, ...). Other unknown words are ignored.
// - \page ends a topic. The footnotes # $ K + give its context strings,
//   title, keywords and browse sequence.
// - Character formatting: \b \i \ul \uldb \strike \v \fs \f \cf \plain, with
//   the font and colour tables; characters as \'hh, \uN and the escapes
//   \\ \{ \} \~ \_ and the named quotes and dashes.
// - Paragraphs: \par \pard \li \fi \ri \sb \sa \ql \qc \qr \qj \keepn \tx,
//   \tab and \line.
// - Hot spots and pictures by reference (see ParagraphBuilder.h and
//   PictureReference.h).
//
// Any input is read to its end in time linear in its size: a missing
// closing brace ends the groups still open, a surplus one is ignored, and
// groups nested deeper than a bound take their parent's formatting.

#include "HelpTopic.h"

#include <string_view>
#include <vector>

namespace pathwise::helpsource {

// The topics in source order. A topic without footnotes and without text
// (such as the empty rest after the last \page) is not one.
[[nodiscard]] std::vector<HelpTopic> ReadHelpSource(std::string_view rtf);

} // namespace pathwise::helpsource
