#include "qt/QtCommonDialogs.h"

#include "qt/QtText.h"
#include "window/Application.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

QStringList nameFilters(const OpenFileRequest& request) {
    QStringList filters;
    for (const auto& [description, patterns] : request.filters) {
        QString list = toQString(patterns);
        list.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << toQString(description) + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return filters;
}

// Runs the framework's loop until the user has closed the dialog.
bool runModal(Application& app, QDialog& dialog) {
    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished] { finished = true; });
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.open();
    app.runUntil([&finished] { return finished; });
    return dialog.result() == QDialog::Accepted;
}

QColor toQColor(Color color) {
    return QColor(color.red(), color.green(), color.blue());
}

Color fromQColor(const QColor& color) {
    return Color::rgb(static_cast<std::uint8_t>(color.red()),
                      static_cast<std::uint8_t>(color.green()),
                      static_cast<std::uint8_t>(color.blue()));
}

} // namespace

OpenFileResult showOpenFileDialog(Application& app, const OpenFileRequest& request,
                                  QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(request));
    if (!request.initialDir.empty())
        dialog.setDirectory(toQString(request.initialDir));
    if (!request.initialName.empty())
        dialog.selectFile(toQString(request.initialName));
    dialog.setDefaultSuffix(toQString(request.defaultExtension));
    if (!runModal(app, dialog) || dialog.selectedFiles().isEmpty())
        return {};
    return OpenFileResult{true, fromQString(dialog.selectedFiles().front()), 0};
}

ColorResult showColorDialog(Application& app, const ColorRequest& request, QWidget* owner) {
    for (int i = 0; i < static_cast<int>(request.customColors.size()); ++i)
        QColorDialog::setCustomColor(i,
                                     toQColor(request.customColors[static_cast<std::size_t>(i)]));
    QColorDialog dialog(toQColor(request.initial), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool ok = runModal(app, dialog);
    ColorResult result{ok, request.initial, request.customColors, 0};
    for (int i = 0; i < static_cast<int>(result.customColors.size()); ++i)
        result.customColors[static_cast<std::size_t>(i)] = fromQColor(QColorDialog::customColor(i));
    if (ok)
        result.color = fromQColor(dialog.selectedColor());
    return result;
}

} // namespace pathwise::qt
