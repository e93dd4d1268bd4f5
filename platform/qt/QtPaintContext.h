#pragma once

// The framework's paint context over a QPainter: what a window's paint code
// draws lands on a Qt widget (or image). Text is drawn in the painter's font
// (the standard one) or in the font the paint code sets; its cell is as wide
// as the font's advance and one line of the font high.

#include "window/PaintContext.h"

#include <QFont>
#include <QFontMetrics>

class QPainter;

namespace pathwise::qt {

class BitmapRegistry;

class QtPaintContext final : public window::PaintContext {
public:
    QtPaintContext(QPainter& painter, const BitmapRegistry& bitmaps);

    void setTextColor(window::Color color) override { textColor_ = color; }
    void setBackgroundColor(window::Color color) override { backgroundColor_ = color; }
    [[nodiscard]] window::Color textColor() const override { return textColor_; }
    [[nodiscard]] window::Color backgroundColor() const override { return backgroundColor_; }

    void drawText(window::Point at, std::string_view text) override;
    void drawTransparentText(window::Point at, std::string_view text) override;
    void fillRect(window::Rect area, window::Color color) override;
    void drawBitmap(window::Point at, window::Size size, std::string_view name) override;

    void setFont(const window::TextFont& font) override;
    [[nodiscard]] const window::TextFont& font() const override { return font_; }

    [[nodiscard]] int textWidth(std::string_view text) const override;
    [[nodiscard]] int lineHeight() const override;
    [[nodiscard]] int textAscent() const override;

private:
    QPainter& painter_;
    const BitmapRegistry& bitmaps_;
    QFont standard_;
    window::TextFont font_;
    QFontMetrics metrics_;
    window::Color textColor_ = window::defaultSystemColor(window::SystemColor::windowText);
    window::Color backgroundColor_ = window::defaultSystemColor(window::SystemColor::window);
};

} // namespace pathwise::qt
