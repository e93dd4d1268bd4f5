#include "PageBands.h"
#include "TopicDrawing.h"
#include "TopicPrinter.h"
#include "TopicView.h"
#include "qt/QtHost.h"
#include "qt/QtPaintContext.h"
#include "window/Application.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>

namespace pathwise::winhelp {

namespace {

QString printFolder() {
    const char* named = std::getenv("PATHWISE_PRINT_DIR");
    return named != nullptr && *named != 0 ? QString::fromLocal8Bit(named) : QDir::tempPath();
}

// The printer works at the screen's resolution, so a page is laid out in
// the pixels the window lays a topic out in, and text is measured as there.
class QtTopicPrinter : public TopicPrinter {
public:
    explicit QtTopicPrinter(const qt::BitmapRegistry& bitmaps)
        : bitmaps_(bitmaps), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
        if (QPrinterInfo::defaultPrinter().isNull())
            printer_->setOutputFormat(QPrinter::PdfFormat);
    }

    std::string print(const PrintPage& page) override {
        if (printer_->outputFormat() == QPrinter::PdfFormat)
            printer_->setOutputFileName(
                QDir(printFolder()).filePath(QString("topic-%1.pdf").arg(page.number)));
        printer_->setDocName(QString::fromStdString(page.title));
        QPainter painter;
        if (!painter.begin(printer_.get()))
            return "Cannot print: " + page.title;
        qt::QtPaintContext context(painter, bitmaps_);
        if (page.shown != nullptr && page.shown->text != nullptr)
            drawText(painter, context, page);
        else
            drawPlain(context, page);
        painter.end();
        const QString file = printer_->outputFileName();
        return "Printed: " + page.title + (file.isEmpty() ? "" : " to " + file.toStdString());
    }

    std::string setup() override {
        QPrintDialog dialog(printer_.get());
        dialog.setWindowTitle("Printer Setup");
        return dialog.exec() == QDialog::Accepted ? "Printer setup: changed"
                                                  : "Printer setup: unchanged";
    }

private:
    // The whole topic, its region that does not scroll first, page by page.
    void drawText(QPainter& painter, qt::QtPaintContext& context, const PrintPage& page) {
        TopicView view;
        view.setColours(page.colours);
        view.show(*page.shown);
        const int width = printer_->width();
        view.layOut(context, width, false);
        const std::vector<PageBand> bands = PageBandsOf(view.body(), printer_->height());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (i > 0)
                (void)printer_->newPage();
            const int height = bands[i].bottom - bands[i].top;
            painter.setClipRect(0, 0, width, height);
            DrawTopicLayout(context, view.body(), {0, -bands[i].top}, 0, height);
        }
    }

    static void drawPlain(qt::QtPaintContext& context, const PrintPage& page) {
        const int line = context.lineHeight() * 3 / 2;
        int y = line;
        for (const std::string& text :
             {page.title, "Context: " + page.context, "Topic " + std::to_string(page.number)}) {
            context.drawTransparentText({0, y}, text);
            y += line;
        }
    }

    const qt::BitmapRegistry& bitmaps_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace

std::unique_ptr<TopicPrinter> MakeQtTopicPrinter(window::Application& app) {
    auto* host = dynamic_cast<qt::QtHost*>(&app.host());
    static const qt::BitmapRegistry kNoBitmaps;
    return std::make_unique<QtTopicPrinter>(host != nullptr ? host->bitmaps() : kNoBitmaps);
}

} // namespace pathwise::winhelp
