#include "TopicDrawing.h"

namespace pathwise::winhelp {

namespace {

constexpr int kFrameMargin = 4; // between a frame and its note, as the layout leaves it

void drawFrame(window::PaintContext& context, const LaidPiece& piece, window::Point at) {
    const window::Rect box = window::Rect::at(at, {piece.box.width(), piece.box.height()});
    context.fillRect({box.left, box.top, box.right, box.top + 1}, piece.colour);
    context.fillRect({box.left, box.bottom - 1, box.right, box.bottom}, piece.colour);
    context.fillRect({box.left, box.top, box.left + 1, box.bottom}, piece.colour);
    context.fillRect({box.right - 1, box.top, box.right, box.bottom}, piece.colour);
    context.setFont(piece.font);
    context.setTextColor(piece.colour);
    context.drawTransparentText({at.x + kFrameMargin, at.y + kFrameMargin / 2}, piece.text);
}

} // namespace

void DrawTopicLayout(window::PaintContext& context, const TopicLayout& layout, window::Point origin,
                     int top, int bottom, std::optional<window::Color> background) {
    const window::Color before = context.backgroundColor();
    if (background)
        context.setBackgroundColor(*background);
    for (const LaidPiece& piece : layout.pieces) {
        const window::Point at{origin.x + piece.box.left, origin.y + piece.box.top};
        if (at.y + piece.box.height() <= top || at.y >= bottom)
            continue;
        switch (piece.kind) {
        case LaidPiece::Kind::picture:
            context.drawBitmap(at, window::Size{piece.box.width(), piece.box.height()}, piece.text);
            continue;
        case LaidPiece::Kind::rule:
            context.fillRect(window::Rect::at(at, {piece.box.width(), piece.box.height()}),
                             piece.colour);
            continue;
        case LaidPiece::Kind::frame:
            drawFrame(context, piece, at);
            continue;
        case LaidPiece::Kind::area:
            continue;
        case LaidPiece::Kind::text:
            break;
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
