// Message boxes and common dialogs under the headless host: answered by an
// in-process script, by another program through automation, by keys, and
// by the modal bound when no one answers.

#include "ChildProcess.h"
#include "DialogFixture.h"
#include "HeadlessRecords.h"
#include "window/Automation.h"
#include "window/CommonDialogs.h"
#include "window/MessageBeep.h"
#include "window/MessageBox.h"

#include <cstdlib>

namespace pathwise::window {
namespace {

using MessageBoxTest = DialogFixture;

// Answers are queued by caption: the "Other" answer is queued first but waits for a box with that
// caption, while the "Delete" callback inspects the box while it is shown.
TEST_F(MessageBoxTest, AScriptAnswersByCaptionAndSeesTheBox) {
    std::vector<std::string> seen;
    pathwise::testing::answers(*app_).answer("Other", IDCANCEL);
    pathwise::testing::answers(*app_).answer("Delete", IDYES, [&](Dialog& box) {
        auto& desktop = app_->desktop();
        seen.push_back(desktop.windowInfo(box.hwnd())->className);
        for (Hwnd child : desktop.listWindows(box.hwnd())) {
            const auto info = desktop.windowInfo(child);
            seen.push_back(info->className + " " + std::to_string(info->controlId) + " " +
                           info->title);
        }
        seen.push_back("default " + std::to_string(box.defaultButtonId()));
    });
    EXPECT_EQ(messageBox(*app_, 0, "Delete the group?", "Delete", MB_YESNO | MB_DEFBUTTON2), IDYES);
    // The box lists its static text with id -1, then one button per choice with ids 6 and 7, and
    // MB_DEFBUTTON2 makes the second button the default.
    EXPECT_EQ(seen, (std::vector<std::string>{"MessageBox", "Static -1 Delete the group?",
                                              "Button 6 &Yes", "Button 7 &No", "default 7"}));
    EXPECT_EQ(pathwise::testing::answers(*app_).pending(), 1u)
        << "the other caption's answer waits";
    EXPECT_EQ(messageBox(*app_, 0, "Really?", "Other", MB_OKCANCEL | MB_ICONSTOP), IDCANCEL);
    EXPECT_EQ(pathwise::testing::answers(*app_).shown(),
              (std::vector<std::string>{"Delete", "Other"}));
}

// Each case queues an answer of 0 whose callback only posts a key, so the result comes from the
// key: Enter takes the default button, and Esc takes Cancel, or OK when OK is the only button.
TEST_F(MessageBoxTest, KeysAnswerTheBox) {
    struct Case {
        unsigned flags;
        const char* key;
        int answer;
    };
    for (const Case& c :
         {Case{MB_YESNO | MB_DEFBUTTON2, "Enter", IDNO}, Case{MB_YESNO, "Enter", IDYES},
          Case{MB_OKCANCEL, "Esc", IDCANCEL}, Case{MB_OK, "Esc", IDOK}}) {
        pathwise::testing::answers(*app_).answer(
            "Keys", 0, [&](Dialog& box) { app_->post(box.hwnd(), AM_KEY, 0, 0, c.key); });
        EXPECT_EQ(messageBox(*app_, 0, "Text", "Keys", c.flags), c.answer) << c.key;
    }
}

// The peer is given the caption and the answer 6; it prints the box text it read and then "1"
// after answering, and must exit with 0.
TEST_F(MessageBoxTest, AnotherProgramReadsAndAnswersTheBox) {
    Window owner(*app_);
    ASSERT_TRUE(owner.create(WindowSpec{.className = "Owner", .title = "Owner"}));
    testing::ChildProcess peer(testing::builtProgram("window_answer_peer"), {"Confirm", "6"});
    EXPECT_EQ(
        messageBox(*app_, owner.hwnd(), "Replace the file?", "Confirm", MB_YESNO | MB_ICONASTERISK),
        IDYES);
    EXPECT_EQ(peer.expect("text: "), "Replace the file?");
    EXPECT_EQ(peer.expect("answered: "), "1");
    EXPECT_EQ(peer.wait(), 0);
}

// The variable bounds how long an unanswered box waits, here 100 ms; each box then gives its
// cancel-like answer: IDCANCEL, IDNO, or IDOK when OK is the only button.
TEST_F(MessageBoxTest, AnUnansweredBoxGivesItsCancelAnswerAfterTheBound) {
    ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "100", 1);
    EXPECT_EQ(messageBox(*app_, 0, "Nobody", "Wait", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(messageBox(*app_, 0, "Nobody", "Wait", MB_YESNO), IDNO);
    EXPECT_EQ(messageBox(*app_, 0, "Nobody", "", MB_OK), IDOK);
    ::unsetenv("PATHWISE_MODAL_TIMEOUT_MS");
    // The box shown with an empty caption is recorded under the caption "Error".
    EXPECT_EQ(pathwise::testing::answers(*app_).shown().back(), "Error") << "an empty caption";
}

// Both beeps reach the headless host's count; MB_ICONASTERISK maps to Asterisk, while MB_ICONSTOP
// gives Default.
TEST_F(MessageBoxTest, BeepsGoToTheHost) {
    auto& host = static_cast<HeadlessHost&>(app_->host());
    messageBeep(*app_, beepForIcon(MB_ICONASTERISK));
    messageBeep(*app_);
    EXPECT_EQ(host.beeps(), 2);
    EXPECT_EQ(beepForIcon(MB_ICONASTERISK), Beep::Asterisk);
    EXPECT_EQ(beepForIcon(MB_ICONSTOP), Beep::Default);
}

// With no queued answer, the open dialog reports not ok with error 0 and the colour dialog keeps
// its initial colour; a queued answer is used by the next dialog of its kind.
TEST_F(MessageBoxTest, CommonDialogsAreCancelledUnlessAScriptAnswers) {
    OpenFileRequest open;
    open.filters = {{"Help projects", "*.hpj"}};
    open.defaultExtension = "hpj";
    const auto cancelled = openFileDialog(*app_, open);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(cancelled.errorCode, 0);

    pathwise::testing::answers(*app_).answerOpenFile({true, "/tmp/help/guide.hpj", 0});
    const auto chosen = openFileDialog(*app_, open);
    EXPECT_TRUE(chosen.ok);
    EXPECT_EQ(chosen.path, "/tmp/help/guide.hpj");

    ColorRequest colour;
    colour.initial = Color::rgb(1, 2, 3);
    const auto kept = chooseColor(*app_, colour);
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(kept.color, Color::rgb(1, 2, 3));
    pathwise::testing::answers(*app_).answerColor({true, Color::rgb(0, 0, 255), {}, 0});
    EXPECT_EQ(chooseColor(*app_, colour).color, Color::rgb(0, 0, 255));
}

} // namespace
} // namespace pathwise::window
