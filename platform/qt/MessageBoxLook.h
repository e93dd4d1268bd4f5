#pragma once

// How a message box looks under Qt: before it is first shown, its text is
// measured with the real font and wrapped at a readable width; the box, the
// text and the row of buttons (centred under it) are sized and placed to fit,
// in the framework's model, so the rectangles automation reads are the ones
// on the screen. A box with an icon flag shows the matching standard icon
// left of the text.

#include "window/DialogUnits.h"

class QWidget;

namespace pathwise::window {
class MessageBoxDialog;
}

namespace pathwise::qt {

void dressMessageBox(window::MessageBoxDialog& box, QWidget& clientArea,
                     window::DialogBaseUnits units);

} // namespace pathwise::qt
