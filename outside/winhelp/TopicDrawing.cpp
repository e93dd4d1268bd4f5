#include "TopicDrawing.h"

namespace pathwise::winhelp {

void DrawTopicLayout(window::PaintContext& context, const TopicLayout& layout, window::Point origin,
                     int top, int bottom, std::optional<window::Color> background) {
    const window::Color before = context.backgroundColor();
    if (background)
        context.setBackgroundColor(*background);
    for (const LaidPiece& piece : layout.pieces) {
        const window::Point at{origin.x + piece.box.left, origin.y + piece.box.top};
        if (at.y + piece.box.height() <= top || at.y >= bottom)
            continue;
        if (piece.kind == LaidPiece::Kind::picture) {
            context.drawBitmap(at, window::Size{piece.box.width(), piece.box.height()}, piece.text);
            continue;
        }
        context.setFont(piece.font);
        context.setTextColor(piece.colour);
        if (background)
            context.drawText(at, piece.text);
        else
            context.drawTransparentText(at, piece.text);
    }
    context.setFont(window::TextFont{});
    context.setBackgroundColor(before);
}

} // namespace pathwise::winhelp
