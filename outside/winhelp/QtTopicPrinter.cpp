#include "TopicPrinter.h"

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

class QtTopicPrinter : public TopicPrinter {
public:
    QtTopicPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
        if (QPrinterInfo::defaultPrinter().isNull())
            printer_->setOutputFormat(QPrinter::PdfFormat);
    }

    std::string print(const PrintPage& page) override {
        if (printer_->outputFormat() == QPrinter::PdfFormat)
            printer_->setOutputFileName(
                QDir(printFolder()).filePath(QString("topic-%1.pdf").arg(page.number)));
        QPainter painter;
        if (!painter.begin(printer_.get()))
            return "Cannot print: " + page.title;
        drawPage(painter, page);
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
    static void drawPage(QPainter& painter, const PrintPage& page) {
        const int line = painter.fontMetrics().height() * 3 / 2;
        int y = line;
        for (const std::string& text :
             {page.title, "Context: " + page.context, "Topic " + std::to_string(page.number)}) {
            painter.drawText(0, y, QString::fromStdString(text));
            y += line;
        }
    }

    std::unique_ptr<QPrinter> printer_;
};

} // namespace

std::unique_ptr<TopicPrinter> MakeQtTopicPrinter() {
    return std::make_unique<QtTopicPrinter>();
}

} // namespace pathwise::winhelp
