// Dialogs from templates under the headless host: their control windows, the
// controls' notification rules as the dialog procedure sees them, list box
// messages, keys, modal loops and other programs using the controls.

#include "DialogFixture.h"
#include "HeadlessRecords.h"
#include "window/Automation.h"
#include "window/ButtonWindow.h"
#include "window/ControlFactory.h"
#include "window/Edit.h"
#include "window/ListBox.h"
#include "window/ResponseTable.h"

#include <functional>
#include <thread>

namespace pathwise::window {
namespace {

// Each WS_GROUP style in findTemplate starts a group: the two plain radios form one group, the two
// auto radios another, and the check box starts a third.
enum : int {
    kName = 101,
    kWords = 102,
    kPlainList = 103,
    kPlainA = 110,
    kPlainB = 111,
    kAutoA = 120,
    kAutoB = 121,
    kCheck = 130,
    kBar = 140,
};

constexpr Style kVisible = WS_CHILD | WS_VISIBLE;

// Twelve controls, all visible children; the static label has id -1, and OK is the default push
// button.
DialogTemplate findTemplate() {
    DialogTemplate t;
    t.name = "FindDlg";
    t.caption = "Find";
    t.rect = {10, 10, 200, 120};
    t.controls = {
        {ControlKind::staticText, -1, "&Name:", {4, 4, 30, 8}, kVisible},
        {ControlKind::edit, kName, "first", {40, 4, 100, 12}, kVisible | WS_TABSTOP},
        {ControlKind::listBox, kWords, "", {4, 20, 80, 60}, kVisible | LBS_NOTIFY | LBS_SORT},
        {ControlKind::listBox, kPlainList, "", {90, 20, 60, 60}, kVisible},
        {ControlKind::radioButton, kPlainA, "Plain &A", {4, 84, 40, 10}, kVisible | WS_GROUP},
        {ControlKind::radioButton, kPlainB, "Plain &B", {50, 84, 40, 10}, kVisible},
        {ControlKind::autoRadioButton, kAutoA, "Auto A", {4, 96, 40, 10}, kVisible | WS_GROUP},
        {ControlKind::autoRadioButton, kAutoB, "Auto B", {50, 96, 40, 10}, kVisible},
        {ControlKind::checkBox, kCheck, "Check", {100, 96, 40, 10}, kVisible | WS_GROUP},
        {ControlKind::scrollBar, kBar, "", {160, 4, 10, 80}, kVisible | SBS_VERT},
        {ControlKind::defaultPushButton, IDOK, "OK", {150, 100, 40, 14}, kVisible},
        {ControlKind::pushButton, IDCANCEL, "Cancel", {100, 100, 40, 14}, kVisible},
    };
    return t;
}

class DialogTest : public DialogFixture {
protected:
    // The dialog is created modeless for each test, and its journal is cleared so the "init" entry
    // from creation does not show up in later comparisons.
    void SetUp() override {
        ASSERT_TRUE(app_);
        ASSERT_TRUE(dialog_.createModeless());
        dialog_.journal.clear();
    }
    // Base class members are initialised first, so app_ already holds the started Application when
    // dialog_ is built from it.
    JournalDialog dialog_{*app_, findTemplate()};

    // Each word is added with LB_ADDSTRING to the sorted, notifying list, so its final index
    // depends on the sort order rather than on the order of the calls.
    void fillWords(std::initializer_list<const char*> words) {
        for (const char* word : words)
            dialog_.sendItem(kWords, LB_ADDSTRING, 0, 0, word);
    }
};

TEST_F(DialogTest, ControlsAreChildWindowsWithTheirClassesIdsAndTexts) {
    auto& desktop = app_->desktop();
    EXPECT_EQ(dialog_.className(), "Dialog");
    EXPECT_EQ(dialog_.title(), "Find");
    // Checked against the template's 200x120 size, which doubles horizontally and vertically at
    // these units.
    EXPECT_EQ(dialog_.clientSize(), (Size{400, 240})); // 8x16 base units
    const auto children = desktop.listWindows(dialog_.hwnd());
    // Every template control, including the static label, becomes exactly one child window of the
    // dialog.
    ASSERT_EQ(children.size(), findTemplate().controls.size());
    struct Expected {
        int id;
        const char* className;
        const char* text;
    };
    for (const Expected& e : {Expected{kName, "Edit", "first"}, Expected{kWords, "ListBox", ""},
                              Expected{kPlainA, "Button", "Plain &A"},
                              Expected{kBar, "ScrollBar", ""}, Expected{IDOK, "Button", "OK"}}) {
        const auto info = desktop.windowInfo(dialog_.itemHandle(e.id));
        ASSERT_TRUE(info) << e.id;
        EXPECT_EQ(info->className, e.className);
        EXPECT_EQ(info->title, e.text);
        EXPECT_EQ(info->parent, dialog_.hwnd());
        EXPECT_EQ(info->controlId, e.id);
    }
    // Edit rect {40,4,100,12} at 8x16 base units gives left 80, top 8, right 80+200 and bottom
    // 8+24 in pixels.
    EXPECT_EQ(dialog_.item(kName)->windowRect(), (Rect{80, 8, 280, 32}));
    EXPECT_EQ(dialog_.itemText(kName), "first");
    EXPECT_EQ(dialog_.sendItem(kName, WM_GETTEXT).text, "first");
    EXPECT_EQ(dialog_.defaultButtonId(), IDOK);
}

// act drives the dialog through one control, and journal is the exact list of entries that act
// must produce.
struct RuleCase {
    const char* name;
    std::function<void(JournalDialog&)> act;
    std::vector<std::string> journal;
};

// Setting the edit text by any route notifies, selecting a list item or checking a radio from the
// program does not, a user selection notifies only when the list has LBS_NOTIFY, a double-click
// produces two commands, and a press notifies for plain and auto radios alike.
TEST_F(DialogTest, NotificationRulesThroughTheControlWindows) {
    const std::vector<RuleCase> cases{
        {"edit set by the program",
         [](JournalDialog& d) { d.setItemText(kName, "x"); },
         {"command 101 768"}},
        {"edit WM_SETTEXT",
         [](JournalDialog& d) { d.sendItem(kName, WM_SETTEXT, 0, 0, "y"); },
         {"command 101 768"}},
        {"list selected by the program",
         [](JournalDialog& d) { d.sendItem(kWords, LB_SETCURSEL, 1); },
         {}},
        {"list selected by the user",
         [](JournalDialog& d) { d.sendItem(kWords, AM_SELECT, 1); },
         {"command 102 1"}},
        {"list double-clicked by the user",
         [](JournalDialog& d) { d.sendItem(kWords, AM_DBLCLICK, 0); },
         {"command 102 1", "command 102 2"}},
        {"list without the notify style",
         [](JournalDialog& d) { d.sendItem(kPlainList, AM_SELECT, 0); },
         {}},
        {"plain radio pressed",
         [](JournalDialog& d) { d.sendItem(kPlainB, AM_PRESS); },
         {"command 111 0"}},
        {"radio checked by the program",
         [](JournalDialog& d) { d.sendItem(kAutoB, BM_SETCHECK, 1); },
         {}},
        {"auto radio pressed",
         [](JournalDialog& d) { d.sendItem(kAutoB, AM_PRESS); },
         {"command 121 0"}},
    };
    // Each list gets items first, so the indexes that the cases select exist.
    fillWords({"beta", "alpha"});
    dialog_.sendItem(kPlainList, LB_ADDSTRING, 0, 0, "one");
    // The cases share one dialog and run in order; the journal is cleared before each case so that
    // each comparison sees only what that case's act produced.
    for (const auto& c : cases) {
        dialog_.journal.clear();
        c.act(dialog_);
        EXPECT_EQ(dialog_.journal, c.journal) << c.name;
    }
}

TEST_F(DialogTest, PlainRadioKeepsItsMarkAndAutoRadioMovesIt) {
    // checkRadioButton marks kPlainA in the range kPlainA to kPlainB; pressing kPlainB then
    // notifies but moves no mark.
    dialog_.checkRadioButton(kPlainA, kPlainB, kPlainA);
    dialog_.sendItem(kPlainB, AM_PRESS);
    EXPECT_TRUE(dialog_.isChecked(kPlainA));
    EXPECT_FALSE(dialog_.isChecked(kPlainB));

    // The auto pair is in its own group, so moving its mark to kAutoB leaves the plain group's
    // mark on kPlainA.
    dialog_.checkButton(kAutoA, true);
    dialog_.sendItem(kAutoB, AM_PRESS);
    EXPECT_FALSE(dialog_.isChecked(kAutoA));
    EXPECT_EQ(dialog_.sendItem(kAutoB, BM_GETCHECK).value, BST_CHECKED);
    EXPECT_TRUE(dialog_.isChecked(kPlainA)) << "another group keeps its marks";

    dialog_.sendItem(kCheck, AM_PRESS);
    EXPECT_FALSE(dialog_.isChecked(kCheck)) << "a plain check box leaves its mark to the program";
}

TEST_F(DialogTest, ListBoxMessages) {
    // Sorting ignores case, so the order is alpha, Alps, beta, Gamma, and index 3 is Gamma.
    fillWords({"Gamma", "alpha", "beta", "Alps"});
    auto send = [&](MessageId msg, std::uint32_t w = 0, std::int32_t l = 0, std::string text = {}) {
        return dialog_.sendItem(kWords, msg, w, l, std::move(text));
    };
    EXPECT_EQ(send(LB_GETCOUNT).value, 4);
    EXPECT_EQ(send(LB_GETTEXT, 0).text, "alpha");
    EXPECT_EQ(send(LB_GETTEXT, 3).text, "Gamma");
    // An index past the end gives LB_ERR instead of text.
    EXPECT_EQ(send(LB_GETTEXT, 9).value, LB_ERR);
    // An index of 0xFFFFFFFF appends without sorting, so zeta lands at index 4.
    EXPECT_EQ(send(LB_INSERTSTRING, 0xFFFFFFFF, 0, "zeta").value, 4);
    EXPECT_EQ(send(LB_SETITEMDATA, 2, 77).value, LB_OKAY);
    EXPECT_EQ(send(LB_GETITEMDATA, 2).value, 77);
    // The search starting at 0xFFFF covers the whole list, and the prefix match ignores case, so
    // "GA" finds Gamma at 3.
    EXPECT_EQ(send(LB_FINDSTRING, 0xFFFF, 0, "GA").value, 3);
    // Deleting returns the count of items left, four here after zeta goes.
    EXPECT_EQ(send(LB_DELETESTRING, 4).value, 4);
    // Nothing has been selected yet, so the list reports LB_ERR.
    EXPECT_EQ(send(LB_GETCURSEL).value, LB_ERR);
    EXPECT_EQ(send(LB_SETCURSEL, 1).value, 1);
    EXPECT_EQ(send(LB_GETSEL, 1).value, 1);
    EXPECT_EQ(send(LB_GETSELITEMS).value, LB_ERR) << "not an extended list";
    send(LB_RESETCONTENT);
    EXPECT_EQ(send(LB_GETCOUNT).value, 0);
    // None of these program messages reaches the dialog as a command.
    EXPECT_TRUE(dialog_.journal.empty());
}

TEST_F(DialogTest, SelectStringFindsByPrefixAndWrapsAround) {
    fillWords({"apple", "banana", "blueberry", "cherry"}); // sorted: 0 apple ... 3 cherry
    struct Case {
        std::uint32_t start;
        const char* prefix;
        int found;
        int selected;
    };
    // The search starts after start and wraps around: from 2, "B" passes cherry and finds banana
    // at 1; from 0, "apple" wraps back to index 0 itself; a miss gives LB_ERR and leaves the
    // earlier selection at 0.
    for (const Case& c : {Case{0xFFFFFFFF, "b", 1, 1}, Case{1, "b", 2, 2}, Case{2, "B", 1, 1},
                          Case{3, "a", 0, 0}, Case{0, "apple", 0, 0}, Case{0, "kiwi", LB_ERR, 0}}) {
        EXPECT_EQ(dialog_.sendItem(kWords, LB_SELECTSTRING, c.start, 0, c.prefix).value, c.found)
            << c.start << " " << c.prefix;
        EXPECT_EQ(dialog_.sendItem(kWords, LB_GETCURSEL).value, c.selected);
    }
    EXPECT_TRUE(dialog_.journal.empty()) << "the program's selection does not notify";
}

TEST(ExtendedListBox, HiddenListBoxOfAWindowAnswersSelectionMessages) {
    testing::PrivateDesktop desktop;
    auto app = Application::start("LISTTEST", std::make_unique<HeadlessHost>());
    ASSERT_TRUE(app);
    Window owner(*app);
    ASSERT_TRUE(owner.create(WindowSpec{.className = "Owner", .title = "Owner"}));
    // The template lacks WS_VISIBLE, so the control window is created hidden, yet it still answers
    // messages.
    auto list = makeControlWindow(
        *app, owner.hwnd(),
        ControlTemplate{ControlKind::listBox, 7, "", {}, WS_CHILD | LBS_EXTENDEDSEL}, Rect{});
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->visible());
    for (const char* text : {"a", "b", "c", "d"})
        list->handle(Message{list->hwnd(), LB_ADDSTRING, 0, 0, text});
    // wParam 1 selects and lParam is the index, marking items 1 and 3.
    list->handle(LB_SETSEL, 1, 1);
    list->handle(LB_SETSEL, 1, 3);
    // A ctrl-click on item 2 adds it to the selection without clearing the others, and moves the
    // caret to it.
    list->handle(Message{list->hwnd(), AM_SELECT, 2, AM_CLICK_CTRL, {}});
    EXPECT_EQ(list->handle(LB_GETSELCOUNT).value, 3);
    const auto items = list->handle(LB_GETSELITEMS);
    EXPECT_EQ(items.value, 3);
    // The selected indexes come back ascending and separated by spaces, with the count in value.
    EXPECT_EQ(items.text, "1 2 3");
    EXPECT_EQ(list->handle(LB_GETCARETINDEX).value, 2);
}

TEST_F(DialogTest, ScrollBarReportsTheUsersScrollToTheDialog) {
    // The range is 0 to 50; a position of 70 is clamped to 50, and SBM_SETPOS returns the previous
    // position, 0.
    dialog_.sendItem(kBar, SBM_SETRANGE, 0, 50);
    EXPECT_EQ(dialog_.sendItem(kBar, SBM_SETPOS, 70).value, 0);
    EXPECT_EQ(dialog_.sendItem(kBar, SBM_GETPOS).value, 50);
    dialog_.sendItem(kBar, AM_SCROLL, SB_THUMBTRACK, 20);
    dialog_.sendItem(kBar, AM_SCROLL, SB_LINEDOWN, 0);
    // Each user scroll reaches the dialog as one vscroll entry with the scroll code, the position
    // and the bar's id.
    EXPECT_EQ(dialog_.journal, (std::vector<std::string>{"vscroll 5 20 140", "vscroll 1 0 140"}));
    EXPECT_EQ(dialog_.sendItem(kBar, SBM_GETPOS).value, 50) << "the bar does not move on its own";
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscCancels) {
    // The key is posted rather than handled directly, so it only takes effect when yield runs the
    // queue.
    app_->post(dialog_.hwnd(), AM_KEY, 0, 0, "Esc");
    app_->yield();
    // Esc reaches the dialog as command IDCANCEL with code 0, and the dialog then ends with
    // IDCANCEL as its result.
    EXPECT_EQ(dialog_.journal, (std::vector<std::string>{"command 2 0"}));
    EXPECT_FALSE(dialog_.exists()) << "a modeless dialog goes at its end";
    EXPECT_EQ(dialog_.result(), IDCANCEL);

    JournalDialog second(*app_, findTemplate());
    ASSERT_TRUE(second.createModeless());
    second.enableItem(IDOK, false);
    // Enter is sent directly as WM_KEYDOWN; with the default button disabled nothing happens, and
    // once it is enabled again Enter ends the dialog with IDOK.
    second.handle(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(second.exists()) << "a disabled default button does not answer Enter";
    second.enableItem(IDOK, true);
    second.handle(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(second.result(), IDOK);
    EXPECT_FALSE(second.exists());
}

// The main window of the modal test: writes down commands and whether it was
// enabled on the desktop when they came.
class MainWindow : public Responds<MainWindow, Window> {
public:
    using Responds::Responds;
    std::vector<std::string> journal;

    // The table is a function-local static, so it is built once and shared by every MainWindow; it
    // maps command 500 to cmRefresh.
    static const ResponseTable<MainWindow>& responseTable() {
        static const ResponseTable<MainWindow> table{onCommand(500, &MainWindow::cmRefresh)};
        return table;
    }

private:
    void cmRefresh() {
        // The owner's enabled flag is read when the command is handled, which shows whether a
        // modal dialog had disabled it at that moment.
        const auto info = app().desktop().windowInfo(hwnd());
        journal.push_back((info->flags & desktop::kEnabled) ? "refresh enabled"
                                                            : "refresh disabled");
    }
};

TEST_F(DialogFixture, AModalDialogServesPostedCommandsAndDisablesItsOwner) {
    MainWindow main(*app_);
    ASSERT_TRUE(main.create(
        WindowSpec{.className = "Main", .title = "Main", .rect = {100, 100, 700, 500}}));
    app_->setMainWindow(&main);
    // Command 500 is posted before execute, so it waits in the queue and is served by the dialog's
    // modal loop while the owner is disabled.
    app_->post(main.hwnd(), WM_COMMAND, 500);
    // The script for the dialog captioned Find sets the name field to "river" and ends it with
    // IDOK, which is where the edit-change entry and "command 1 0" in the journal come from.
    pathwise::testing::answers(*app_).answer("Find", IDOK,
                                             [](Dialog& d) { d.setItemText(kName, "river"); });

    JournalDialog dialog(*app_, findTemplate(), main.hwnd());
    EXPECT_EQ(dialog.execute(), IDOK);
    EXPECT_EQ(main.journal, (std::vector<std::string>{"refresh disabled"}));
    EXPECT_EQ(dialog.journal, (std::vector<std::string>{"init", "command 101 768", "command 1 0"}));
    EXPECT_EQ(dialog.itemText(kName), "river");
    EXPECT_FALSE(dialog.exists());
    // Once the modal loop ends, the dialog is gone and the owner is enabled again.
    EXPECT_TRUE(app_->desktop().windowInfo(main.hwnd())->flags & desktop::kEnabled);
    // The template's left of 10 dialog units is 20 pixels at 8x16 base units, and it is measured
    // from the owner's left of 100.
    EXPECT_EQ(dialog.windowRect().left, 100 + 20) << "template position from the owner";
}

TEST_F(DialogFixture, CentredOnTheOwnerOrOnTheDesktop) {
    MainWindow main(*app_);
    // The odd sizes make the two centring formulas round differently: the owner case halves left
    // plus right minus width, and the desktop case subtracts half the width from half the screen.
    ASSERT_TRUE(main.create(WindowSpec{.className = "Main", .rect = {100, 100, 501, 301}}));
    ASSERT_TRUE(app_->desktop().setScreenRect({0, 0, 1025, 769}));
    JournalDialog onOwner(*app_, findTemplate(), main.hwnd());
    onOwner.centre();
    ASSERT_TRUE(onOwner.createModeless());
    JournalDialog onDesktop(*app_, findTemplate(), main.hwnd());
    onDesktop.centreOnDesktop();
    ASSERT_TRUE(onDesktop.createModeless());
    const Rect owner = onOwner.windowRect();
    const Rect desktop = onDesktop.windowRect();
    EXPECT_EQ(owner.left, (100 + 501 - owner.width()) / 2);
    EXPECT_EQ(owner.top, (100 + 301 - owner.height()) / 2);
    EXPECT_EQ(desktop.left, 1025 / 2 - desktop.width() / 2);
    EXPECT_EQ(desktop.top, 769 / 2 - desktop.height() / 2);
}

TEST_F(DialogTest, AnotherProgramReadsAndSetsTheControls) {
    fillWords({"north", "south"});
    std::vector<std::string> seen;
    bool done = false;
    // The peer works on another thread while the main thread pumps messages in runUntil; without
    // that pumping, the peer's sends would get no answer.
    std::thread other([&] {
        auto peer = desktop::DesktopClient::connect("PEER");
        if (!peer) {
            // done is also set on a failed connect, so runUntil ends early and the check on seen
            // fails instead of waiting out the timeout.
            done = true;
            return;
        }
        const std::string caption = "Find";
        const Hwnd dialog = (*peer)->findWindow("Dialog", &caption);
        // Children come back in template order, so the edit is handled before the list, which
        // gives "typed" before "south".
        for (Hwnd child : (*peer)->listWindows(dialog)) {
            const auto info = (*peer)->windowInfo(child);
            if (info->controlId == kWords) {
                // Index 1 of the sorted list is south; the peer's AM_SELECT then counts as a user
                // selection and notifies the dialog.
                seen.push_back((*peer)->send(child, LB_GETTEXT, 1)->text);
                (*peer)->send(child, AM_SELECT, 0);
            } else if (info->controlId == kName) {
                (*peer)->send(child, WM_SETTEXT, 0, 0, "typed");
                // The peer's WM_SETTEXT notifies the dialog just as a program change would, and
                // the new title is visible to the peer.
                seen.push_back((*peer)->windowInfo(child)->title);
            }
        }
        done = true;
    });
    app_->runUntil([&] { return done; }, std::chrono::seconds(10));
    other.join();
    EXPECT_EQ(seen, (std::vector<std::string>{"typed", "south"}));
    EXPECT_EQ(dialog_.journal, (std::vector<std::string>{"command 101 768", "command 102 1"}));
}

} // namespace
} // namespace pathwise::window
