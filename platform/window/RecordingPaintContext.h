#pragma once

#include "window/PaintContext.h"
#include "window/PaintRecord.h"

#include <string>
#include <vector>

namespace pathwise::window {

// A paint context that draws nothing and keeps every drawing operation as a
// record, for the headless host, tests and automation. Colour changes are not
// records of their own: each text record carries the colours it was drawn in.
//
// Its standard font is fixed: every character (every byte) is 8 pixels wide
// and a line 16 pixels high, so an opaque text of n characters fills an
// 8n x 16 cell, with the base line 12 pixels down. Another font's size scales
// both: at s half points a character is 8s/20 pixels wide (rounded), a line
// 16s/20 high; bold, italic and the lines add nothing.
class RecordingPaintContext final : public PaintContext {
public:
    static constexpr int characterWidth = 8;
    static constexpr int textLineHeight = 16;

    void setTextColor(Color color) override { textColor_ = color; }
    void setBackgroundColor(Color color) override { backgroundColor_ = color; }
    [[nodiscard]] Color textColor() const override { return textColor_; }
    [[nodiscard]] Color backgroundColor() const override { return backgroundColor_; }

    void drawText(Point at, std::string_view text) override;
    void drawTransparentText(Point at, std::string_view text) override;
    void fillRect(Rect area, Color color) override;
    void drawBitmap(Point at, Size size, std::string_view name) override;

    void setFont(const TextFont& font) override { font_ = font; }
    [[nodiscard]] const TextFont& font() const override { return font_; }

    [[nodiscard]] int textWidth(std::string_view text) const override;
    [[nodiscard]] int lineHeight() const override;
    [[nodiscard]] int textAscent() const override { return lineHeight() * 3 / 4; }

    [[nodiscard]] const std::vector<PaintRecord>& records() const { return records_; }
    // The records as text, one line each (see formatPaintRecord).
    [[nodiscard]] std::vector<std::string> lines() const;
    void clear() { records_.clear(); }

private:
    [[nodiscard]] PaintRecord textRecord(PaintRecord::Kind kind, Point at,
                                         std::string_view text) const;

    // A fresh context draws in the standard scheme's window colours.
    Color textColor_ = defaultSystemColor(SystemColor::windowText);
    Color backgroundColor_ = defaultSystemColor(SystemColor::window);
    TextFont font_;
    std::vector<PaintRecord> records_;
};

} // namespace pathwise::window
