#include "window/RecordingPaintContext.h"

#include <string>
#include <utility>

namespace pathwise::window {
namespace {

PaintRecord areaRecord(PaintRecord::Kind kind, Rect area) {
    PaintRecord record;
    record.kind = kind;
    record.x = area.left;
    record.y = area.top;
    record.width = area.width();
    record.height = area.height();
    return record;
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
    return static_cast<int>(text.size()) * characterWidth;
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
    return {.kind = kind,
            .x = at.x,
            .y = at.y,
            .width = textWidth(text),
            .height = lineHeight(),
            .text = std::string(text),
            .foreground = textColor_,
            .background = backgroundColor_};
}

} // namespace pathwise::window
