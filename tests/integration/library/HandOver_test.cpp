// The word processor's polls: JUMPTOTOPIC and SEARCHTOPIC answering by the
// hand-over state, and the map slots an accepted list is collected into.

#include "HeadlessRecords.h"
#include "LibraryFixture.h"
#include "WindowClasses.h"
#include "window/ListBoxWindow.h"
#include "window/Window.h"

namespace pathwise::lodestar {
namespace {

using HandOver = LibraryTest;

// Takes a fresh snapshot on every call, so each check sees the state exactly as the preceding
// library call left it.
std::int16_t signalState() {
    return testing::stateSnapshot()->signalState;
}

// Each row gives the state set by SIGNALDLL, JUMPTOTOPIC's answer, the state after and the beeps.
// State 0 answers -1. State 1 hands over the SETTOPICNUM context and resets to 0. State 3 answers
// -2 and resets. States 2 and 4 answer -2 with one beep and stay put.
TEST_F(HandOver, JumpToTopicAnswersByTheState) {
    struct Row {
        std::int16_t state;
        const char* answer;
        std::int16_t after;
        int beeps;
    };
    // The cast holds because the fixture starts the application on a HeadlessHost. Beeps are
    // counted as the difference around each call.
    const auto beeps = [&] { return static_cast<window::HeadlessHost&>(app().host()).beeps(); };
    SETTOPICNUM("top00000011");
    for (const Row row : {Row{0, "-1", 0, 0}, Row{1, "top00000011", 0, 0}, Row{2, "-2", 2, 1},
                          Row{3, "-2", 0, 0}, Row{4, "-2", 4, 1}}) {
        SIGNALDLL(row.state);
        const int before = beeps();
        EXPECT_STREQ(JUMPTOTOPIC(), row.answer) << row.state;
        EXPECT_EQ(signalState(), row.after) << row.state;
        EXPECT_EQ(beeps() - before, row.beeps) << row.state;
    }
    // After state 1 is answered the state is back to 0, so the next poll falls into the first row
    // and answers "-1".
    SIGNALDLL(1);
    EXPECT_STREQ(JUMPTOTOPIC(), "top00000011");
    EXPECT_STREQ(JUMPTOTOPIC(), "-1") << "a pick is answered once";
}

// One SEARCHTOPIC case: the state set before the call, the expected answer and the expected state
// after.
struct SearchCase {
    std::int16_t before;
    std::int16_t answer;
    std::int16_t after;
};

// State 3 answers -2 and state 4 answers 0, and both reset to 0. At state 0 with no tracker, an
// "ERROR" box is shown and -2 is returned.
TEST_F(HandOver, SearchTopicAnswersAnAbortASkipAndAMissingTracker) {
    for (const SearchCase c : {SearchCase{3, -2, 0}, SearchCase{4, 0, 0}}) {
        SIGNALDLL(c.before);
        EXPECT_EQ(SEARCHTOPIC("dough"), c.answer) << c.before;
        EXPECT_EQ(signalState(), c.after) << c.before;
    }
    SIGNALDLL(0);
    pathwise::testing::answers(app()).answer("ERROR", window::IDOK);
    EXPECT_EQ(SEARCHTOPIC("dough"), -2) << "no tracker";
    EXPECT_EQ(pathwise::testing::answers(app()).shown(), std::vector<std::string>{"ERROR"});
    // The phrase is stored before the tracker is looked for, so READSEARCHTOPIC has it even though
    // the search failed. No list has been collected yet, so both slots are null.
    EXPECT_STREQ(READSEARCHTOPIC(), "dough");
    EXPECT_EQ(GETCONTEXTSTRING(0), nullptr);
    EXPECT_EQ(GETTITLESTRING(900), nullptr);
}

// The tracker's side of a cross-reference search, played by the test: a
// tracker stand-in that records the commands it gets, the hidden list box of
// accepted lines and the word processor's window.
class SearchTopicTest : public LibraryTest {
protected:
    // Default member initializers run after the LibraryTest base is built, so the application
    // exists before the tracker starts and before the processor window is bound to it.
    Tracker tracker_ = startTracker();
    window::Window processor_{app()};

    // The processor window gets the word processor's class, which is the window the library is
    // expected to refocus later. SIGNALDLL(0) starts each test from the idle state.
    void SetUp() override {
        ASSERT_NE(tracker_.window, 0);
        ASSERT_TRUE(processor_.create(
            window::WindowSpec{.className = pathwise::window_class::WordProcessor}));
        SIGNALDLL(0);
    }

    // A hidden list box holding the lines, handed over as the tracker does.
    std::unique_ptr<window::ListBoxWindow> handOver(const std::vector<std::string>& lines) {
        // The list box has no parent and is a hidden popup. Once it is filled, SETLISTWINDOW names
        // it and SIGNALDLL(2) marks the list as handed over. The returned object keeps the wrapper
        // alive, but the library itself destroys the window.
        auto list = std::make_unique<window::ListBoxWindow>(app(), 0, window::ListBoxStyle{});
        EXPECT_TRUE(list->create(window::WindowSpec{
            .className = "ListBox", .title = "temp", .style = window::WS_POPUP, .visible = false}));
        for (const auto& line : lines)
            (void)list->list().addString(line);
        SETLISTWINDOW(list->hwnd());
        SIGNALDLL(2);
        return list;
    }

    // Maps a null slot to "(null)" so every slot can be compared as a string in one vector.
    static std::string text(const char* slot) { return slot != nullptr ? slot : "(null)"; }
};

// At state 0 with a tracker, SEARCHTOPIC stores the phrase, posts commands 16 and 15, sets state 1
// and returns -1. A call at state 1 posts nothing, which the marker arriving next proves.
TEST_F(SearchTopicTest, ThePhraseGoesToTheTrackerWhichIsThenWaitedFor) {
    EXPECT_EQ(SEARCHTOPIC("recipe library"), -1);
    EXPECT_EQ(signalState(), 1);
    EXPECT_STREQ(READSEARCHTOPIC(), "recipe library");
    EXPECT_EQ(tracker_.process.expect("command "), "16");
    EXPECT_EQ(tracker_.process.expect("command "), "15");
    EXPECT_EQ(SEARCHTOPIC("recipe library"), -1) << "under way";
    EXPECT_EQ(signalState(), 1);
    postMarker(tracker_.window);
    EXPECT_EQ(tracker_.process.expect("command "), "999") << "nothing posted the second time";
}

// Each line splits at its first tab: the context comes before it and the title after it, with
// later tabs kept. A line with no tab becomes the context with an empty title. The last line is
// read as 163 characters, so its title keeps 92 t's, and its context is cut from 70 to 60 c's.
TEST_F(SearchTopicTest, TheAcceptedLinesAreSplitAtTheirFirstTab) {
    const std::string longContext(70, 'c');
    const std::string longTitle(160, 't');
    const auto list =
        handOver({"top00000011\tWelcome\tsee step 3", "top00000022@DEMO.HLP\tMixing\t",
                  "no tab at all", longContext + "\t" + longTitle});
    const window::Hwnd listBox = list->hwnd();
    // SEARCHTOPIC returns the number of lines collected, 4 here, and resets the state to 0.
    EXPECT_EQ(SEARCHTOPIC("ignored"), 4);
    EXPECT_EQ(signalState(), 0);
    const std::vector<std::string> expected{"top00000011",          "Welcome\tsee step 3",
                                            "top00000022@DEMO.HLP", "Mixing\t",
                                            "no tab at all",        "",
                                            std::string(60, 'c'),   std::string(92, 't')};
    std::vector<std::string> slots;
    for (int i = 0; i < 4; ++i) {
        slots.push_back(text(GETCONTEXTSTRING(static_cast<std::int16_t>(i))));
        slots.push_back(text(GETTITLESTRING(static_cast<std::int16_t>(i))));
    }
    EXPECT_EQ(slots, expected) << "the last line is read with 163 characters: 70, a tab, 92";
    EXPECT_FALSE(app().desktop().windowInfo(listBox).has_value()) << "the library destroyed it";
    EXPECT_EQ(app().desktop().focus(), processor_.hwnd());
}

// A first hand-over fills slot 0, and the focus is then moved away so the second call must bring
// it back. An empty list answers 0 like a skip and leaves slot 0 as it was. Slot 1 was never
// filled, so it stays null.
TEST_F(SearchTopicTest, AnEmptyListIsAnsweredLikeASkipAndSlotsBeyondItStay) {
    const auto first = handOver({"top00000011\tKept\t"});
    ASSERT_EQ(SEARCHTOPIC("first"), 1);
    (void)app().desktop().setFocus(tracker_.window);
    const auto list = handOver({});
    const window::Hwnd listBox = list->hwnd();
    EXPECT_EQ(SEARCHTOPIC("second"), 0);
    EXPECT_EQ(signalState(), 0);
    EXPECT_FALSE(app().desktop().windowInfo(listBox).has_value());
    EXPECT_EQ(app().desktop().focus(), processor_.hwnd());
    EXPECT_EQ(text(GETCONTEXTSTRING(0)), "top00000011");
    EXPECT_EQ(text(GETTITLESTRING(1)), "(null)");
}

// A list window of 0 at state 2 shows "ERROR", answers -2 and resets to 0. The next call then
// starts a search at state 1 and answers -1.
TEST_F(SearchTopicTest, AGoneListOrTrackerIsToldAndEndsTheSearch) {
    SETLISTWINDOW(0);
    SIGNALDLL(2);
    pathwise::testing::answers(app()).answer("ERROR", window::IDOK);
    EXPECT_EQ(SEARCHTOPIC("dough"), -2) << "no list box";
    EXPECT_EQ(signalState(), 0);

    EXPECT_EQ(SEARCHTOPIC("dough"), -1);
    tracker_.process.kill(); // gone without a word, as a crash would leave it
    (void)tracker_.process.wait();
    // The tracker's window may remain on the desktop briefly after its process ends, so the check
    // waits until the desktop no longer knows it.
    ASSERT_TRUE(pathwise::testing::waitUntil(
        [&] { return !app().desktop().windowInfo(tracker_.window).has_value(); }));
    pathwise::testing::answers(app()).answer("ERROR", window::IDOK);
    EXPECT_EQ(SEARCHTOPIC("dough"), -2) << "the tracker is gone";
    EXPECT_EQ(signalState(), 0);
    EXPECT_EQ(pathwise::testing::answers(app()).shown(),
              (std::vector<std::string>{"ERROR", "ERROR"}));

    // State 7 matches no case, answers 0 and resets the state.
    SIGNALDLL(7);
    EXPECT_EQ(SEARCHTOPIC("dough"), 0) << "a state no part of the system sets";
    EXPECT_EQ(signalState(), 0);
}

} // namespace
} // namespace pathwise::lodestar
