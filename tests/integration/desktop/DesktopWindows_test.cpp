// Windows of several real programs on one desktop: who may see, destroy and
// focus what, and what is left when a program dies.

#include "DesktopFixture.h"

namespace pathwise::testing {
namespace {

using Windows = DesktopFixture;

// The peer's serve command gave its window the class MS_WINHELP, the title "MS_WINHELP window" and
// the rect 10,10,210,110, so the title lookups and the rect check below depend on those values.
TEST_F(Windows, AnotherProgramFindsAWindowByClassAndTitle) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("MS_WINHELP", peerWindow);
    EXPECT_EQ(self().findWindow("ms_winhelp"), peerWindow)
        << "classes match without regard to case";
    const std::string title = "MS_WINHELP window";
    const std::string other = "another title";
    EXPECT_EQ(self().findWindow("MS_WINHELP", &title), peerWindow);
    // A title that does not match hides the window even though its class matches.
    EXPECT_EQ(self().findWindow("MS_WINHELP", &other), 0);
    EXPECT_EQ(self().findWindow("TrackerMain"), 0);
    auto info = self().windowInfo(peerWindow);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->module, "PEER");
    EXPECT_EQ(info->pid, peer.pid());
    EXPECT_EQ(info->rect, (Rect{10, 10, 210, 110}));
}

TEST_F(Windows, TheWindowsOfAKilledProgramAreGoneAndTheirOwnersAreTold) {
    Hwnd mine = ownWindow("Owner");
    Hwnd peerWindow = 0;
    // The peer's window is made with this program's window as its owner, so the destroy notice
    // below must name that window.
    ChildProcess peer = servingPeer("Owned", peerWindow, "PEER", mine);
    ASSERT_TRUE(self().isWindow(peerWindow));
    peer.kill();
    // Killing the peer only ends its process; the service drops its windows later, so the test
    // polls instead of checking once.
    EXPECT_TRUE(waitUntil([&] { return !self().isWindow(peerWindow); }));
    // The notice comes to this program because it owns the dead window.
    auto told = awaitEvent<WindowDestroyedEvent>([&](auto& e) { return e.hwnd == peerWindow; });
    ASSERT_TRUE(told);
    EXPECT_EQ(told->owner, mine);
    EXPECT_TRUE(self().isWindow(mine));
}

TEST_F(Windows, AnyProgramMayDestroyAnyWindowAndItsOwnerDoesIt) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Victim", peerWindow);
    // The service does not destroy the window itself: the peer's send handler gets
    // kDestroyRequest, prints "destroy-request", destroys its own window and answers 1.
    auto destroyed = self().destroyWindow(peerWindow);
    ASSERT_TRUE(destroyed) << destroyed.error().message;
    EXPECT_EQ(peer.expect("destroy-request "), std::to_string(peerWindow));
    EXPECT_FALSE(self().isWindow(peerWindow));
}

TEST_F(Windows, DestroyingAWindowTakesItsOwnedWindowsAlong) {
    Hwnd main = ownWindow("Main");
    // The second argument makes the dialog owned by the main window, so destroying the main window
    // must remove the dialog too.
    Hwnd dialog = ownWindow("Dialog", main);
    ASSERT_TRUE(self().destroyWindow(main));
    EXPECT_FALSE(self().isWindow(dialog));
}

TEST_F(Windows, FocusMovesAcrossProgramsAndBothAreTold) {
    Hwnd mine = ownWindow("Mine");
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Theirs", peerWindow);
    // setFocus answers the window that held focus before, which is 0 here because nothing had
    // focus yet.
    EXPECT_EQ(self().setFocus(mine), 0);
    EXPECT_EQ(self().setFocus(peerWindow), mine);
    EXPECT_EQ(self().focus(), peerWindow);
    EXPECT_EQ(self().activeWindow(), peerWindow);
    // Both sides get an event that names the other window: this program is told mine lost focus to
    // the peer's window, and the peer prints that its window gained focus from mine.
    auto lost = awaitEvent<FocusEvent>([&](auto& e) { return e.hwnd == mine && !e.gained; });
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->other, peerWindow);
    EXPECT_EQ(peer.expect("focus "),
              std::to_string(peerWindow) + " gained " + std::to_string(mine));
}

TEST_F(Windows, AnotherProgramsMoveIsToldToTheOwner) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Moved", peerWindow);
    // kSwpNoZOrder keeps the stacking as it was; the peer prints "changed" when its
    // WindowChangedEvent arrives.
    ASSERT_TRUE(self().setWindowPos(peerWindow, 0, {300, 40, 500, 240}, kSwpNoZOrder));
    EXPECT_EQ(peer.expect("changed "), std::to_string(peerWindow));
    EXPECT_EQ(self().windowInfo(peerWindow)->rect, (Rect{300, 40, 500, 240}));
    ASSERT_TRUE(self().showWindow(peerWindow, ShowCommand::Minimise));
    EXPECT_TRUE(self().windowInfo(peerWindow)->flags & kMinimised);
}

TEST_F(Windows, TopMostWindowsStayAboveTheOthers) {
    Hwnd first = ownWindow("First");
    Hwnd topMost = ownWindow("TopMost");
    // With kSwpNoMove and kSwpNoSize the empty rect is ignored, and only the stacking changes.
    ASSERT_TRUE(self().setWindowPos(topMost, static_cast<int>(ZPlace::TopMost), {},
                                    kSwpNoMove | kSwpNoSize));
    Hwnd last = ownWindow("Last");
    // The list runs from top to bottom: Last is created after TopMost but stays under it, and it
    // is placed above First.
    EXPECT_EQ(self().listWindows(), (std::vector<Hwnd>{topMost, last, first}));
    ASSERT_TRUE(
        self().setWindowPos(first, static_cast<int>(ZPlace::Top), {}, kSwpNoMove | kSwpNoSize));
    // Moving First to Top lifts it above Last but keeps it under the top-most window.
    EXPECT_EQ(self().listWindows(), (std::vector<Hwnd>{topMost, first, last}));
}

TEST_F(Windows, ModuleUsageCountsRunningProgramsOfAModule) {
    Hwnd a = 0, b = 0;
    ChildProcess first = servingPeer("A", a, "PATHWISE");
    // The module names differ only in case, and the usage count below takes every spelling as one
    // module.
    ChildProcess second = servingPeer("B", b, "pathwise");
    EXPECT_EQ(self().moduleUsage("Pathwise"), 2u);
    EXPECT_EQ(self().moduleUsage("WINHELP"), 0u);
    second.kill();
    // The kill is noticed later, so the count is polled until it falls to 1.
    EXPECT_TRUE(waitUntil([&] { return self().moduleUsage("PATHWISE") == 1u; }));
}

TEST_F(Windows, HandlesAreSixteenBitAndNotReusedAtOnce) {
    Hwnd first = ownWindow("W");
    ASSERT_TRUE(self().destroyWindow(first));
    Hwnd second = ownWindow("W");
    EXPECT_NE(second, 0);
    // A new window is never given 0, and it does not take the handle of the window destroyed just
    // before.
    EXPECT_NE(second, first);
}

} // namespace
} // namespace pathwise::testing
