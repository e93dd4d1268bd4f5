#pragma once

// Reads the topics of one RTF source of a help project: the subset help
// authors write, as word processors save it.
//
// - Groups and control words; a group whose first word follows \* and is
//   unknown is skipped whole, as are the destinations that hold no text
//   (document information, headers and footers, list tables, the metafile
//   copies of pictures for older readers, ...). Other unknown words are
//   ignored.
// - \page ends a topic. The footnotes # $ K + ! give its context strings,
//   title, keywords, browse sequence and entry macros.
// - Character formatting: \b \i \ul \uldb \strike \v \fs \f \cf \plain, with
//   the font and colour tables, and the style sheet's paragraph (\sN) and
//   character (\csN) styles, whose formatting applies where the text names
//   them; a paragraph keeps its style's name and outline level.
// - Characters: \'hh in the code page of the font's \fcharset (or \cpg),
//   else the document's (\ansicpg, \pc, \pca, \mac), symbol fonts by their
//   own tables; \uN with \ucN stand-ins skipped; the escapes \\ \{ \} \~ \_
//   and the named quotes and dashes.
// - Paragraphs: \par \pard \li \fi \ri \sb \sa \sl \ql \qc \qr \qj \keepn \tx
//   \outlinelevel \ls \ilvl, \tab and \line. A list item's bullet or number
//   is the text of its \listtext (or \pntext) group, as written.
// - Tables: rows (\trowd \trleft \trgaph \cellx ... \row) of cells (\cell)
//   of \intbl paragraphs.
// - Fields show their result; a HYPERLINK to a context string makes it a
//   jump (see FieldInstruction.h).
// - Pictures: embedded ones (\pict, see EmbeddedPicture.h) and by reference
//   (see PictureReference.h), each a resource of the topic; hot spots (see
//   ParagraphBuilder.h).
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
