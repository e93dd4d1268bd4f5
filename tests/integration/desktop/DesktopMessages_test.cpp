// Messages between real programs on a private desktop: posted ones arrive in
// order, sent ones nest and never hang.

#include "DesktopFixture.h"

#include <chrono>

namespace pathwise::testing {
namespace {

using Messages = DesktopFixture;
using namespace std::chrono_literals;

TEST_F(Messages, PostedMessagesArriveInTheOrderPosted) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Receiver", peerWindow);
    ASSERT_NE(peerWindow, 0);
    constexpr int count = 2000;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(self().post(peerWindow, 0x111, static_cast<std::uint32_t>(i), -i, "n"));
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(peer.expect("posted "),
                  "273 " + std::to_string(i) + " " + std::to_string(-i) + " n");
}

TEST_F(Messages, SendReturnsTheReceiversResultAndText) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Receiver", peerWindow);
    auto answer = self().send(peerWindow, 0x400, 21);
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->result, 42);
    EXPECT_EQ(answer->text, "doubled");
}

// This program sends to the peer; the peer's handler sends back to this
// program, which serves it while it waits. Both sends complete.
TEST_F(Messages, SendsNestAcrossTwoPrograms) {
    Hwnd mine = ownWindow("Sender");
    self().setSendHandler([&](const SendEvent& e) {
        return SendAnswer{e.hwnd == mine && e.msg == 0x402 ? 41 : -1, {}};
    });
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Receiver", peerWindow);
    auto answer = self().send(peerWindow, 0x401, mine);
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->result, 42);
    EXPECT_EQ(peer.expect("nested "), "41");
}

TEST_F(Messages, SendToAHungProgramFailsWithinTheBound) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Receiver", peerWindow);
    const auto start = std::chrono::steady_clock::now();
    auto answer = self().send(peerWindow, 0x403);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "send: the receiving program does not answer");
    EXPECT_GE(took, 1400ms);
    EXPECT_LT(took, 5s);
    EXPECT_TRUE(self().ping()) << "the sender keeps working";
}

TEST_F(Messages, SendToAProgramThatDiesFailsAtOnce) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Receiver", peerWindow);
    Hwnd mine = ownWindow("Sender");
    // The peer hangs in the send; kill it as soon as it says so.
    std::thread killer([&] {
        if (peer.expect("hanging"))
            peer.kill();
    });
    const auto start = std::chrono::steady_clock::now();
    auto answer = self().send(peerWindow, 0x403, mine);
    const auto took = std::chrono::steady_clock::now() - start;
    killer.join();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "send: the receiving program has gone");
    EXPECT_LT(took, 1400ms);
}

TEST_F(Messages, SendAndPostToNoWindowFail) {
    Hwnd mine = ownWindow("Sender");
    ASSERT_TRUE(self().destroyWindow(mine));
    EXPECT_FALSE(self().post(mine, 0x111));
    auto answer = self().send(mine, 0x400);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().message, "send: no such window");
}

} // namespace
} // namespace pathwise::testing
