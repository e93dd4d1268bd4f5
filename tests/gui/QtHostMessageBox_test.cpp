// Message boxes under the Qt host: a dialog with its text above a row of
// buttons; a click on a button ends it with that answer.

#include "DialogFixture.h"
#include "window/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

// The visible top-level with that caption, or null.
QWidget* topLevelTitled(const QString& title) {
    // Walks every top-level widget and returns the first one that is both visible and has exactly
    // this caption; hidden top-levels with the same caption are passed over.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    return nullptr;
}

// findChildren searches all descendants, and the match is exact, so a mnemonic ampersand must be
// part of the text asked for, as in "&No".
QPushButton* buttonTexted(QWidget& box, const QString& text) {
    for (auto* button : box.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

struct SeenBox {
    QString text;
    std::vector<QString> buttons;
    std::vector<int> buttonTops;
    bool textAboveButtons = false;
};

// Labels whose text is empty are skipped, and the last non-empty label found is taken as the box's
// text.
SeenBox look(QWidget& box) {
    SeenBox seen;
    QLabel* label = nullptr;
    for (auto* each : box.findChildren<QLabel*>())
        if (!each->text().isEmpty())
            label = each;
    if (label != nullptr)
        seen.text = label->text();
    // Only visible buttons are recorded, in the order findChildren returns them, so the test's
    // expected list follows that order.
    for (auto* button : box.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        seen.buttons.push_back(button->text());
        seen.buttonTops.push_back(button->y());
        // Each visible button overwrites the flag, so it ends up describing the last one only:
        // true when the label's bottom edge lies strictly above that button's top.
        seen.textAboveButtons = label != nullptr && label->geometry().bottom() < button->y();
    }
    return seen;
}

class QtHostMessageBoxTest : public DialogTest {
protected:
    // Looks at the box once it is up and clicks the button with that text.
    void answerWhenShown(const QString& caption, const QString& buttonText) {
        // The lambda copies both strings because the references passed in need not outlive this
        // call.
        soon([this, caption, buttonText] {
            QWidget* box = topLevelTitled(caption);
            // If no visible box has the caption when the lambda runs, nothing is clicked and seen_
            // keeps its empty defaults.
            if (box == nullptr)
                return;
            seen_ = look(*box);
            if (QPushButton* button = buttonTexted(*box, buttonText))
                QTest::mouseClick(button, Qt::LeftButton);
        });
    }
    SeenBox seen_;
};

TEST_F(QtHostMessageBoxTest, ItShowsItsTextAndButtonsAndAClickAnswers) {
    // The answer is arranged before messageBox is called, because messageBox returns only once a
    // button has ended the box.
    answerWhenShown(QStringLiteral("Save"), QStringLiteral("&No"));
    const int answer =
        messageBox(*app_, owner_->hwnd(), "Save the changes?", "Save", MB_YESNOCANCEL);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(seen_.text, QStringLiteral("Save the changes?"));
    EXPECT_EQ(seen_.buttons, (std::vector<QString>{QStringLiteral("&Yes"), QStringLiteral("&No"),
                                                   QStringLiteral("Cancel")}));
    ASSERT_EQ(seen_.buttonTops.size(), 3u);
    // Equal tops for the first and the third button mean all three sit in one row.
    EXPECT_EQ(seen_.buttonTops[0], seen_.buttonTops[2]); // one row
    EXPECT_TRUE(seen_.textAboveButtons);
}

TEST_F(QtHostMessageBoxTest, ALongTextWrapsInsteadOfWideningTheBox) {
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "a few words ";
    int width = 0;
    soon([&] {
        if (QWidget* box = topLevelTitled(QStringLiteral("Long"))) {
            width = box->width();
            if (QPushButton* ok = buttonTexted(*box, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        }
    });
    EXPECT_EQ(messageBox(*app_, owner_->hwnd(), words, "Long", MB_OK | MB_ICONASTERISK), IDOK);
    const DialogBaseUnits units = host().dialogBaseUnits(std::nullopt);
    EXPECT_GT(width, 0);
    // The text is 30 × 12 = 360 characters, so a box that widened to hold it on one line would be
    // far wider than 80 average character widths.
    EXPECT_LT(width, 80 * units.averageCharWidth);
}

TEST_F(QtHostMessageBoxTest, EscAnswersCancel) {
    // Escape goes to the focused widget when there is one, otherwise to the box itself.
    soon([] {
        if (QWidget* box = topLevelTitled(QStringLiteral("Quit")))
            QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box,
                            Qt::Key_Escape);
    });
    EXPECT_EQ(messageBox(*app_, owner_->hwnd(), "Quit now?", "Quit", MB_OKCANCEL), IDCANCEL);
}

} // namespace
} // namespace pathwise::qt
