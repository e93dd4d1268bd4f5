// The common dialogs under the Qt host: what the user picks comes back to
// the program; a cancelled dialog answers nothing.

#include "GuiFixture.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <fstream>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

// Does `answer` to the first open dialog of type D as soon as the loop runs.
template <class D> void answerDialog(std::function<void(D&)> answer) {
    // The timer belongs to the application and polls every 10 ms. The caller starts it before the
    // blocking host call, and it fires inside that call's loop once the dialog is up. Before
    // answering, it schedules its own deletion, so it answers only the first visible dialog of
    // type D it finds.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<D*>(widget); dialog != nullptr && dialog->isVisible()) {
                timer->deleteLater();
                answer(*dialog);
                return;
            }
        }
    });
    timer->start(10);
}

class QtHostCommonDialogsTest : public GuiTest {
protected:
    // A fresh folder for each test. The window is there only to be the dialogs' owner.
    pathwise::testing::TempDir files_;
    std::unique_ptr<JournalWindow> window_ = makeWindow(mainSpec());
};

TEST_F(QtHostCommonDialogsTest, TheFileTheUserOpensComesBack) {
    // The file must exist on disk, because the request sets fileMustExist and the dialog is asked
    // to accept it.
    const auto project = files_ / "guide.hpj";
    std::ofstream(project) << "[OPTIONS]\n";
    answerDialog<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(project.string()));
        static_cast<QDialog&>(dialog).accept();
    });
    OpenFileRequest request;
    request.owner = window_->hwnd();
    request.filters = {{"Help projects", "*.hpj"}};
    request.initialDir = files_.path().string();
    request.fileMustExist = true;
    const OpenFileResult result = host().openFileDialog(*app_, request);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.path, project.string());
}

// The filter "*.hlp" is expected to match DEMO.HLP as well as guide.hlp, while notes.txt stays
// out.
TEST_F(QtHostCommonDialogsTest, TheFilterListsFilesInAnyLetterCase) {
    for (const char* name : {"DEMO.HLP", "guide.hlp", "notes.txt"})
        std::ofstream(files_ / name) << "help";
    QStringList listed;
    answerDialog<QFileDialog>([&listed](QFileDialog& dialog) {
        // The folder is read in the background: wait for its files to show.
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        // The poll timer belongs to the dialog and so goes with it. It checks every 20 ms and
        // gives up waiting after 100 tries (about 2 s). Once at least two rows show, or the tries
        // run out, it collects them and rejects, which ends the host call.
        auto* poll = new QTimer(&dialog);
        QObject::connect(poll, &QTimer::timeout, &dialog,
                         [&listed, &dialog, view, poll, tries = 0]() mutable {
                             const QModelIndex root = view->rootIndex();
                             const int rows = view->model()->rowCount(root);
                             if (rows < 2 && ++tries < 100)
                                 return;
                             for (int row = 0; row < rows; ++row)
                                 listed << view->model()->index(row, 0, root).data().toString();
                             poll->stop();
                             dialog.reject();
                         });
        poll->start(20);
    });
    OpenFileRequest request;
    request.owner = window_->hwnd();
    request.filters = {{"Help File (*.HLP)", "*.hlp"}};
    request.initialDir = files_.path().string();
    (void)host().openFileDialog(*app_, request);
    // The view's order is not what is being tested, so the names are sorted first. The sort is
    // case-sensitive, which puts "DEMO.HLP" before "guide.hlp".
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("DEMO.HLP"), QStringLiteral("guide.hlp")}));
}

// An empty request is enough here. A cancel gives ok false and errorCode 0.
TEST_F(QtHostCommonDialogsTest, ACancelledFileDialogAnswersNothing) {
    answerDialog<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    const OpenFileResult result = host().openFileDialog(*app_, OpenFileRequest{});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, 0);
}

// Custom slot 3 is changed while the dialog is open, and slot 0 is passed in through the request.
// Both come back in the result, so the custom colours are read back after the dialog closes.
TEST_F(QtHostCommonDialogsTest, TheColourAndTheCustomColoursComeBack) {
    answerDialog<QColorDialog>([](QColorDialog& dialog) {
        QColorDialog::setCustomColor(3, QColor(10, 20, 30));
        dialog.setCurrentColor(QColor(0, 128, 255));
        dialog.accept();
    });
    ColorRequest request;
    request.owner = window_->hwnd();
    request.initial = Color::rgb(255, 0, 0);
    request.customColors[0] = Color::rgb(1, 2, 3);
    const ColorResult result = host().chooseColor(*app_, request);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.color, Color::rgb(0, 128, 255));
    EXPECT_EQ(result.customColors[0], Color::rgb(1, 2, 3));
    EXPECT_EQ(result.customColors[3], Color::rgb(10, 20, 30));
}

// When the dialog is rejected, the result keeps the request's initial colour.
TEST_F(QtHostCommonDialogsTest, ACancelledColourDialogKeepsTheInitialColour) {
    answerDialog<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    ColorRequest request;
    request.initial = Color::rgb(9, 8, 7);
    const ColorResult result = host().chooseColor(*app_, request);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.color, Color::rgb(9, 8, 7));
}

} // namespace
} // namespace pathwise::qt
