// Dialogs under the Qt host: each control is a Qt widget at its place showing
// the control's model; what the user does to a widget reaches the dialog
// procedure with the notifications the control's rules give.

#include "DialogFixture.h"
#include "qt/ClientArea.h"
#include "window/Automation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace pathwise::qt {
namespace {

using namespace pathwise::window;

// Each test starts with the test template's dialog already open as modeless; openModeless comes
// from the fixture.
class QtHostDialogTest : public DialogTest {
protected:
    std::unique_ptr<JournalDialog> dialog_ = openModeless();

    // The click goes to the viewport, the widget that takes a list's mouse input, at the centre of
    // the item's rectangle.
    void clickItem(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect place = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, place.center());
        settle();
    }
    // Reads the selection from the widget itself, in ascending row order, so tests can check what
    // the screen shows apart from the model.
    std::vector<int> selectedRows(QListWidget& list) {
        std::vector<int> rows;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->isSelected())
                rows.push_back(i);
        return rows;
    }
};

// Id -1 is the static label. OK is the only default button, and the first automatic radio button
// starts out checked.
TEST_F(QtHostDialogTest, ControlsAreWidgetsWithTheTemplatesTexts) {
    EXPECT_EQ(widget<QLabel>(*dialog_, -1).text(), QStringLiteral("Name:"));
    EXPECT_EQ(widget<QLineEdit>(*dialog_, idName).text(), QStringLiteral("first"));
    EXPECT_EQ(widget<QRadioButton>(*dialog_, idPlainRadio1).text(), QStringLiteral("Plain one"));
    EXPECT_EQ(widget<QCheckBox>(*dialog_, idAutoCheck).text(), QStringLiteral("Auto check"));
    EXPECT_EQ(widget<QPushButton>(*dialog_, IDOK).text(), QStringLiteral("OK"));
    EXPECT_TRUE(widget<QPushButton>(*dialog_, IDOK).isDefault());
    EXPECT_FALSE(widget<QPushButton>(*dialog_, IDCANCEL).isDefault());
    EXPECT_TRUE(widget<QRadioButton>(*dialog_, idAutoRadio1).isChecked());
    EXPECT_FALSE(widget<QRadioButton>(*dialog_, idAutoRadio2).isChecked());
}

// Every control's widget is a direct child of the client area, with exactly the control's window
// rectangle. OK's left edge is its 60 dialog units turned into pixels with the template font's
// base units.
TEST_F(QtHostDialogTest, WidgetsSitAtTheControlsRectanglesInTheClientArea) {
    QWidget& client = frameOf(*dialog_).clientArea();
    for (const int id : {int{idName}, int{idList}, int{idBar}, IDOK}) {
        const Rect r = dialog_->item(id)->windowRect();
        QWidget* shown = widgetOf(*dialog_, id);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parentWidget(), &client);
        EXPECT_EQ(shown->geometry(), QRect(r.left, r.top, r.width(), r.height())) << id;
    }
    const DialogBaseUnits units = host().dialogBaseUnits(dialog_->dialogTemplate().font);
    EXPECT_EQ(dialog_->item(IDOK)->windowRect().left, dialogXToPixels(60, units));
}

// A second dialog with a 12-point Serif font has larger base units than the default. Its client
// width and OK's position come from those units, and its widgets draw in that font. WS_VISIBLE is
// added so that it shows on creation.
TEST_F(QtHostDialogTest, TheTemplatesFontSizesTheDialogAndDrawsItsControls) {
    DialogTemplate t = testDialogTemplate();
    t.style |= WS_VISIBLE;
    t.font = DialogFont{.pointSize = 12, .face = "Serif"};
    JournalDialog large(*app_, t, owner_->hwnd());
    ASSERT_TRUE(large.createModeless());
    settle();
    const DialogBaseUnits plain = host().dialogBaseUnits(std::nullopt);
    const DialogBaseUnits big = host().dialogBaseUnits(t.font);
    EXPECT_GT(big.averageCharWidth, plain.averageCharWidth);
    EXPECT_GT(big.charHeight, plain.charHeight);
    EXPECT_EQ(dialog_->clientSize().width, dialogXToPixels(t.rect.cx, plain));
    EXPECT_EQ(large.clientSize().width, dialogXToPixels(t.rect.cx, big));
    EXPECT_EQ(large.item(IDOK)->windowRect().left, dialogXToPixels(60, big));
    EXPECT_EQ(widget<QPushButton>(large, IDOK).font().pointSize(), 12);
}

// The test expects Apples in row 0 and Pears in row 2 of the three items. A control created hidden
// stays hidden while the others show.
TEST_F(QtHostDialogTest, ListBoxesShowTheirItemsAndAHiddenOneStaysHidden) {
    auto& sorted = widget<QListWidget>(*dialog_, idList);
    ASSERT_EQ(sorted.count(), 3);
    EXPECT_EQ(sorted.item(0)->text(), QStringLiteral("Apples"));
    EXPECT_EQ(sorted.item(2)->text(), QStringLiteral("Pears"));
    EXPECT_EQ(widget<QListWidget>(*dialog_, idExtendedList).selectionMode(),
              QAbstractItemView::ExtendedSelection);
    auto& hidden = widget<QListWidget>(*dialog_, idHiddenList);
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_TRUE(widget<QListWidget>(*dialog_, idList).isVisible());
}

// Each program call shows on its widget. The test expects "Bananas" at row 1, between Apples and
// Pears. The scroll bar takes position 12, and the hidden list appears. None of these changes
// sends LBN_SELCHANGE.
TEST_F(QtHostDialogTest, TheProgramsChangesShowOnTheWidgets) {
    dialog_->setItemText(idName, "second");
    dialog_->checkButton(idPlainCheck, true);
    dialog_->enableItem(IDCANCEL, false);
    (void)dialog_->sendItem(idList, LB_ADDSTRING, 0, 0, "Bananas");
    (void)dialog_->sendItem(idList, LB_SETCURSEL, 1);
    (void)dialog_->sendItem(idBar, SBM_SETPOS, 12);
    dialog_->item(idHiddenList)->show(SW_SHOW);
    settle();
    EXPECT_EQ(widget<QLineEdit>(*dialog_, idName).text(), QStringLiteral("second"));
    EXPECT_TRUE(widget<QCheckBox>(*dialog_, idPlainCheck).isChecked());
    EXPECT_FALSE(widget<QPushButton>(*dialog_, IDCANCEL).isEnabled());
    auto& list = widget<QListWidget>(*dialog_, idList);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("Bananas"));
    EXPECT_EQ(selectedRows(list), std::vector<int>{1});
    EXPECT_EQ(widget<QScrollBar>(*dialog_, idBar).value(), 12);
    EXPECT_FALSE(widget<QListWidget>(*dialog_, idHiddenList).isHidden());
    EXPECT_TRUE(dialog_->idsWith(LBN_SELCHANGE).empty()); // the program's changes do not notify
}

// The click reaches the procedure as BN_CLICKED from IDCANCEL, and the dialog then ends with
// IDCANCEL as its result.
TEST_F(QtHostDialogTest, AClickOnAPushButtonIsBnClicked) {
    QTest::mouseClick(&widget<QPushButton>(*dialog_, IDCANCEL), Qt::LeftButton);
    settle();
    EXPECT_EQ(dialog_->idsWith(BN_CLICKED), std::vector<int>{IDCANCEL});
    EXPECT_TRUE(dialog_->ended());
    EXPECT_EQ(dialog_->result(), IDCANCEL);
}

// A plain radio button does not check itself. The click gives only BN_CLICKED, and the mark
// appears once the program checks idPlainRadio2 within the range idPlainRadio1 to idPlainRadio2.
TEST_F(QtHostDialogTest, APlainRadioButtonClickedKeepsItsMarkUntilTheProgramSetsIt) {
    auto& radio = widget<QRadioButton>(*dialog_, idPlainRadio2);
    QTest::mouseClick(&radio, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialog_->idsWith(BN_CLICKED), std::vector<int>{idPlainRadio2});
    EXPECT_FALSE(radio.isChecked());
    EXPECT_FALSE(dialog_->isChecked(idPlainRadio2));
    dialog_->checkRadioButton(idPlainRadio1, idPlainRadio2, idPlainRadio2);
    settle();
    EXPECT_TRUE(radio.isChecked());
}

// As with a plain radio button, the click notifies but the box stays unchecked.
TEST_F(QtHostDialogTest, APlainCheckBoxClickedKeepsItsMark) {
    auto& box = widget<QCheckBox>(*dialog_, idPlainCheck);
    QTest::mouseClick(&box, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialog_->idsWith(BN_CLICKED), std::vector<int>{idPlainCheck});
    EXPECT_FALSE(box.isChecked());
}

// Automatic buttons update the model, and the widgets follow. Checking the second automatic radio
// button clears the first, and both clicks still send BN_CLICKED, in click order.
TEST_F(QtHostDialogTest, AutomaticButtonsChangeTheirMarksThroughTheModel) {
    QTest::mouseClick(&widget<QRadioButton>(*dialog_, idAutoRadio2), Qt::LeftButton);
    QTest::mouseClick(&widget<QCheckBox>(*dialog_, idAutoCheck), Qt::LeftButton);
    settle();
    EXPECT_TRUE(dialog_->isChecked(idAutoRadio2));
    EXPECT_FALSE(dialog_->isChecked(idAutoRadio1));
    EXPECT_TRUE(widget<QRadioButton>(*dialog_, idAutoRadio2).isChecked());
    EXPECT_FALSE(widget<QRadioButton>(*dialog_, idAutoRadio1).isChecked());
    EXPECT_TRUE(widget<QCheckBox>(*dialog_, idAutoCheck).isChecked());
    EXPECT_EQ(dialog_->idsWith(BN_CLICKED), (std::vector<int>{idAutoRadio2, idAutoCheck}));
}

// end(false) puts the cursor at the end without selecting, so "xy" is appended. Each typed
// character gives one EN_CHANGE, so two in all.
TEST_F(QtHostDialogTest, TypingInTheEditChangesTheControlsTextWithEnChange) {
    auto& line = widget<QLineEdit>(*dialog_, idName);
    line.setFocus();
    line.end(false);
    QTest::keyClicks(&line, QStringLiteral("xy"));
    settle();
    EXPECT_EQ(dialog_->itemText(idName), "firstxy");
    EXPECT_EQ(dialog_->idsWith(EN_CHANGE), (std::vector<int>{idName, idName}));
    EXPECT_EQ(line.text(), QStringLiteral("firstxy"));
}

// A user's click, unlike the program's LB_SETCURSEL, does send LBN_SELCHANGE.
TEST_F(QtHostDialogTest, AClickOnAListItemSelectsItWithLbnSelChange) {
    auto& list = widget<QListWidget>(*dialog_, idList);
    clickItem(list, 1);
    EXPECT_EQ(dialog_->sendItem(idList, LB_GETCURSEL).value, 1);
    EXPECT_EQ(dialog_->idsWith(LBN_SELCHANGE), std::vector<int>{idList});
    EXPECT_EQ(selectedRows(list), std::vector<int>{1});
}

// The double click both selects row 2 and sends LBN_DBLCLK.
TEST_F(QtHostDialogTest, ADoubleClickOnAListItemIsLbnDblClk) {
    auto& list = widget<QListWidget>(*dialog_, idList);
    const QRect place = list.visualItemRect(list.item(2));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    settle();
    EXPECT_EQ(dialog_->idsWith(LBN_DBLCLK), std::vector<int>{idList});
    EXPECT_EQ(dialog_->sendItem(idList, LB_GETCURSEL).value, 2);
}

// Ctrl adds row 2 to row 0, for two selected items. A plain click on row 3 then replaces the whole
// selection. Each of the three clicks sends one LBN_SELCHANGE.
TEST_F(QtHostDialogTest, CtrlClicksSelectManyItemsOfAnExtendedList) {
    auto& list = widget<QListWidget>(*dialog_, idExtendedList);
    clickItem(list, 0);
    clickItem(list, 2, Qt::ControlModifier);
    EXPECT_EQ(dialog_->sendItem(idExtendedList, LB_GETSELCOUNT).value, 2);
    EXPECT_EQ(selectedRows(list), (std::vector<int>{0, 2}));
    clickItem(list, 3);
    EXPECT_EQ(selectedRows(list), std::vector<int>{3});
    EXPECT_EQ(dialog_->idsWith(LBN_SELCHANGE).size(), 3u);
}

// Two LBN_SELCHANGE in all: one for the click on row 0 and one for the Down key moving to row 1.
TEST_F(QtHostDialogTest, ArrowKeysInAListSelectTheNextItem) {
    auto& list = widget<QListWidget>(*dialog_, idList);
    clickItem(list, 0);
    QTest::keyClick(&list, Qt::Key_Down);
    settle();
    EXPECT_EQ(dialog_->sendItem(idList, LB_GETCURSEL).value, 1);
    EXPECT_EQ(selectedRows(list), std::vector<int>{1});
    EXPECT_EQ(dialog_->idsWith(LBN_SELCHANGE).size(), 2u);
}

// The bar starts at 5 (see the next test). The step sends one WM_VSCROLL with SB_LINEDOWN and
// position 0, and the bar shows 6 only because the dialog, following the scroll, sets the new
// position.
TEST_F(QtHostDialogTest, AScrollBarStepIsWmVScrollAndTheBarShowsThePosition) {
    auto& bar = widget<QScrollBar>(*dialog_, idBar);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    settle();
    ASSERT_EQ(dialog_->scrolls.size(), 1u);
    EXPECT_EQ(dialog_->scrolls[0], (HeardScroll{WM_VSCROLL, SB_LINEDOWN, 0, idBar}));
    EXPECT_EQ(bar.value(), 6);
}

// With followScrolls off, the page step is still reported, but the bar stays at 5. The widget's
// own action does not move it.
TEST_F(QtHostDialogTest, TheBarDoesNotMoveOnItsOwn) {
    dialog_->followScrolls = false;
    auto& bar = widget<QScrollBar>(*dialog_, idBar);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    ASSERT_EQ(dialog_->scrolls.size(), 1u);
    EXPECT_EQ(dialog_->scrolls[0].code, SB_PAGEDOWN);
    EXPECT_EQ(bar.value(), 5);
}

// Pressing the thumb, moving it to 9 and releasing give one SB_THUMBTRACK at 9, then
// SB_THUMBPOSITION at 9, then SB_ENDSCROLL, in that order.
TEST_F(QtHostDialogTest, DraggingTheThumbTracksAndEndsWithThePosition) {
    auto& bar = widget<QScrollBar>(*dialog_, idBar);
    bar.setSliderDown(true);
    bar.setSliderPosition(9);
    bar.setSliderDown(false);
    settle();
    ASSERT_EQ(dialog_->scrolls.size(), 3u);
    EXPECT_EQ(dialog_->scrolls[0], (HeardScroll{WM_VSCROLL, SB_THUMBTRACK, 9, idBar}));
    EXPECT_EQ(dialog_->scrolls[1], (HeardScroll{WM_VSCROLL, SB_THUMBPOSITION, 9, idBar}));
    EXPECT_EQ(dialog_->scrolls[2].code, SB_ENDSCROLL);
    EXPECT_EQ(bar.value(), 9);
}

// Return in the edit presses the default button, OK, which reaches the procedure as BN_CLICKED and
// ends the dialog.
TEST_F(QtHostDialogTest, EnterPressesTheDefaultButton) {
    QTest::keyClick(&widget<QLineEdit>(*dialog_, idName), Qt::Key_Return);
    settle();
    EXPECT_EQ(dialog_->idsWith(BN_CLICKED), std::vector<int>{IDOK});
    EXPECT_EQ(dialog_->result(), IDOK);
}

TEST_F(QtHostDialogTest, EscIsCancel) {
    QTest::keyClick(&widget<QLineEdit>(*dialog_, idName), Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialog_->idsWith(BN_CLICKED), std::vector<int>{IDCANCEL});
    EXPECT_EQ(dialog_->result(), IDCANCEL);
}

// Focus starts on the name edit, the first tab stop, and Tab moves it to the first plain radio
// button.
TEST_F(QtHostDialogTest, TheDialogStartsInItsFirstTabStopAndTabMovesOn) {
    QWidget& frame = frameOf(*dialog_);
    EXPECT_EQ(frame.focusWidget(), widgetOf(*dialog_, idName));
    QTest::keyClick(widgetOf(*dialog_, idName), Qt::Key_Tab);
    EXPECT_EQ(frame.focusWidget(), widgetOf(*dialog_, idPlainRadio1));
}

// Once deferred deletions are flushed, the control's widget no longer exists after the dialog
// ends.
TEST_F(QtHostDialogTest, TheControlsGoWithTheDialog) {
    QPointer<QWidget> edit = widgetOf(*dialog_, idName);
    dialog_->end(IDOK);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(edit.isNull());
}

// This uses the bare fixture, so no modeless dialog is open. The code passed to soon runs inside
// execute's loop. There it sees the controls and the owner's frame disabled, types one character
// (one EN_CHANGE) and clicks OK. After execute returns IDOK, the owner is enabled again.
TEST_F(DialogTest, AModalDialogRunsUnderQtUntilTheUserAnswers) {
    JournalDialog dialog(*app_, testDialogTemplate(), owner_->hwnd());
    bool sawControls = false;
    bool ownerTookInput = true;
    soon([&] {
        sawControls = widget<QLineEdit>(dialog, idName).isVisible();
        ownerTookInput = frameOf(*owner_).isEnabled();
        QTest::keyClicks(&widget<QLineEdit>(dialog, idName), QStringLiteral("!"));
        QTest::mouseClick(&widget<QPushButton>(dialog, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.execute(), IDOK);
    EXPECT_TRUE(sawControls);
    EXPECT_FALSE(ownerTookInput) << "the owner's frame is disabled while the dialog runs";
    EXPECT_TRUE(frameOf(*owner_).isEnabled());
    EXPECT_EQ(dialog.idsWith(EN_CHANGE), std::vector<int>{idName});
}

} // namespace
} // namespace pathwise::qt
