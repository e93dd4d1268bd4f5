#pragma once

// The pictures of the programs' icons, drawn on a grid of 16 by 16 units;
// the caller scales the painter to the icon's size.

class QPainter;

namespace pathwise::icons {

// The tracker: a page of an outline, its rows indented by level, one row
// under the selection bar.
void paintTrackerIcon(QPainter& painter);

// The help viewer: a closed book with a question mark on its cover.
void paintViewerIcon(QPainter& painter);

} // namespace pathwise::icons
