/*
 * Draw calls become PaintRecords appended in call order; sizes are fixed measures scaled by the
 * current font. A text record is measured when it is drawn, so a later setFont leaves it
 * unchanged.
 */
#include "window/RecordingPaintContext.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pathwise::window {
namespace {

// Rect keeps edges; the record keeps the top left point and the size from width() and height().
PaintRecord areaRecord(PaintRecord::Kind kind, Rect area) {
    PaintRecord record;
    record.kind = kind;
    record.x = area.left;
    record.y = area.top;
    record.width = area.width();
    record.height = area.height();
    return record;
}

// A standard measure at the font's size.
int scaled(int standard, const TextFont& font) {
    // Zero half points keeps the standard measure.
    if (font.halfPoints == 0)
        return standard;
    // The +10 rounds to the nearest pixel: at 24 half points a character is (8*24+10)/20 = 10
    // pixels and a line (16*24+10)/20 = 19. The floor of 1 keeps a measure from becoming 0, as
    // (8*1+10)/20 would.
    return std::max(1, (standard * font.halfPoints + 10) / 20);
}

} // namespace

void RecordingPaintContext::drawText(Point at, std::string_view text) {
    records_.push_back(textRecord(PaintRecord::Kind::text, at, text));
}

void RecordingPaintContext::drawTransparentText(Point at, std::string_view text) {
    records_.push_back(textRecord(PaintRecord::Kind::transparentText, at, text));
}

void RecordingPaintContext::fillRect(Rect area, Color color) {
    PaintRecord record = areaRecord(PaintRecord::Kind::fill, area);
    record.foreground = color;
    records_.push_back(std::move(record));
}

void RecordingPaintContext::drawBitmap(Point at, Size size, std::string_view name) {
    PaintRecord record = areaRecord(PaintRecord::Kind::bitmap, Rect::at(at, size));
    record.text = name;
    records_.push_back(std::move(record));
}

int RecordingPaintContext::textWidth(std::string_view text) const {
    // Counts bytes: a two-byte UTF-8 letter takes two cells.
    return static_cast<int>(text.size()) * scaled(characterWidth, font_);
}

int RecordingPaintContext::lineHeight() const {
    return scaled(textLineHeight, font_);
}

std::vector<std::string> RecordingPaintContext::lines() const {
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const PaintRecord& record : records_) {
        out.push_back(formatPaintRecord(record));
    }
    return out;
}

PaintRecord RecordingPaintContext::textRecord(PaintRecord::Kind kind, Point at,
                                              std::string_view text) const {
    // The colours and font in effect now are copied in, so each text record is complete without
    // the state changes before it.
    return {.kind = kind,
            .x = at.x,
            .y = at.y,
            .width = textWidth(text),
            .height = lineHeight(),
            .text = std::string(text),
            .foreground = textColor_,
            .background = backgroundColor_,
            .font = font_};
}

} // namespace pathwise::window
