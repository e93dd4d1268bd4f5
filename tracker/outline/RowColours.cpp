#include "outline/RowColours.h"

#include "window/PaintContext.h"

namespace pathwise::tracker {

using namespace window;

void UseRowColours(PaintContext& context, const DisplaySettings& display, bool selected,
                   int level) {
    if (display.UseColours) {
        context.setBackgroundColor(selected ? Color{display.SelectionBarColor}
                                            : context.systemColor(SystemColor::window));
        context.setTextColor(Color{display.ColourOfLevel(level)});
        return;
    }
    context.setBackgroundColor(
        context.systemColor(selected ? SystemColor::highlight : SystemColor::window));
    context.setTextColor(
        context.systemColor(selected ? SystemColor::highlightText : SystemColor::windowText));
}

} // namespace pathwise::tracker
