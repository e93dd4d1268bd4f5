#pragma once

// The pictures of a topic's page, by their resources' names (the text's
// pictures, in table cells too): a picture file found beside the project is
// given to the host by its path; an embedded picture by its bytes, under a
// name made from them (the same bytes, the same name); a metafile, embedded
// or a file, becomes a framed box of its size. A segmented hypergraphic
// (.SHG, .MRB, known by its first bytes) is given by its bitmap's bytes, or
// framed when it holds a metafile, with its hot spots. A picture the viewer cannot
// read is left out (the page shows it missing). Sizes are pixels of a 96
// dots-per-inch screen: the size the source asks for, else the picture's own.

#include "HelpSources.h"
#include "TopicPage.h"
#include "window/Host.h"

#include <map>
#include <string>

namespace pathwise::winhelp {

using PagePictures = std::map<std::string, PagePicture, std::less<>>;

[[nodiscard]] PagePictures PicturesOfTopic(const helpsource::HelpTopic& topic,
                                           const helpsource::HelpSources& sources,
                                           window::Host& host);

} // namespace pathwise::winhelp
