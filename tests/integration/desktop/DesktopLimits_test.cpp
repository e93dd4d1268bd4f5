// What one program may have at once on the desktop: its windows, its shared
// segments, and the messages waiting for it when it does not read. Each limit
// gives that program a clear error and leaves every other program as it was.

#include "DesktopFixture.h"

#include <fstream>
#include <sys/socket.h>

namespace pathwise::testing {
namespace {

using Limits = DesktopFixture;

// The desktop service's process: the other end of this program's connection.
pid_t servicePid(DesktopClient& client) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    ::getsockopt(client.fd(), SOL_SOCKET, SO_PEERCRED, &credentials, &size);
    return credentials.pid;
}

std::size_t residentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            std::size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
    return 0;
}

// Another program still does everything with its own window.
void expectUnharmed(DesktopClient& self, ChildProcess& peer, Hwnd peerWindow) {
    auto answer = self.send(peerWindow, 0x400, 21);
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->result, 42);
    EXPECT_TRUE(self.post(peerWindow, 0x111, 5, 0, "after"));
    EXPECT_EQ(peer.expect("posted "), "273 5 0 after");
}

TEST_F(Limits, AProgramOwnsAtMostTenThousandWindows) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Neighbour", peerWindow);
    ASSERT_NE(peerWindow, 0);
    std::vector<Hwnd> mine;
    for (std::size_t i = 0; i < kMaxWindowsPerProgram; ++i) {
        Hwnd hwnd = ownWindow("Many");
        ASSERT_NE(hwnd, 0) << "window " << i;
        mine.push_back(hwnd);
    }
    CreateWindow one;
    one.className = "OneTooMany";
    auto refused = self().createWindow(one);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "create window: this program already owns 10000 windows, as many as one may");

    // Another program makes windows as before; and one freed makes room again.
    Hwnd other = 0;
    ChildProcess second = servingPeer("SecondNeighbour", other);
    EXPECT_NE(other, 0);
    expectUnharmed(self(), peer, peerWindow);
    ASSERT_TRUE(self().destroyWindow(mine.back()));
    EXPECT_TRUE(self().createWindow(one));
}

TEST_F(Limits, AProgramHoldsAtMostSixtyFourSegments) {
    for (std::size_t i = 0; i < kMaxSegmentsPerProgram; ++i)
        ASSERT_TRUE(self().attachSegment("MINE" + std::to_string(i), 4096)) << "segment " << i;
    auto refused = self().attachSegment("MINE_EXTRA", 4096);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "attach segment MINE_EXTRA: this program already holds "
                                       "64 segments, as many as one may");
    // A segment it holds already may be attached again.
    EXPECT_TRUE(self().attachSegment("MINE0", 4096));

    // Another program attaches its own segment and one of ours.
    ChildProcess peer = startPeer("PEER", {"segment", "THEIRS", "4096"});
    EXPECT_EQ(peer.expect("segment "), "created=1 value=0");
    ChildProcess sharer = startPeer("PEER", {"segment", "MINE3", "4096"});
    EXPECT_EQ(sharer.expect("segment "), "created=0 value=0");

    ASSERT_TRUE(self().detachSegment("MINE5"));
    EXPECT_TRUE(self().attachSegment("MINE_EXTRA", 4096));
}

TEST_F(Limits, PostsToAProgramThatNeverReadsFailOnceItsQueueIsFull) {
    Hwnd deafWindow = 0;
    ChildProcess deaf = startPeer("DEAF", {"deaf", "Deaf"});
    auto line = deaf.expect("hwnd ");
    ASSERT_TRUE(line);
    deafWindow = static_cast<Hwnd>(std::stoi(*line));
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Reader", peerWindow);
    const pid_t service = servicePid(self());
    const std::size_t before = residentBytes(service);

    // Small posts: refused after the count; large ones: after the bytes.
    std::size_t accepted = 0;
    Status last = Ok{};
    for (std::size_t i = 0; i < 2 * kMaxQueuedMessages && last; ++i)
        if ((last = self().post(deafWindow, 0x111, static_cast<std::uint32_t>(i))))
            ++accepted;
    ASSERT_FALSE(last) << "every post was taken";
    EXPECT_EQ(last.error().message,
              "post: the receiving program has too many messages waiting unread");
    // The socket itself holds a few hundred before the service queues any.
    EXPECT_GE(accepted, kMaxQueuedMessages);
    EXPECT_LT(accepted, kMaxQueuedMessages + 5000);

    const std::string big(200 * 1024, 'x');
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(self().post(deafWindow, 0x111, 0, 0, big));
    // A send fails at once instead of waiting for its bound.
    auto sent = self().send(deafWindow, 0x400, 1);
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error().message,
              "send: the receiving program has too many messages waiting unread");

    EXPECT_LT(residentBytes(service), before + 16 * 1024 * 1024);
    EXPECT_TRUE(self().isWindow(deafWindow)) << "a slow reader is not dropped for posts";
    expectUnharmed(self(), peer, peerWindow);
}

TEST_F(Limits, AProgramThatLetsTheServicesNoticesPileUpIsCutOff) {
    ChildProcess deaf = startPeer("DEAF", {"deaf", "Deaf"});
    auto line = deaf.expect("hwnd ");
    ASSERT_TRUE(line);
    const Hwnd deafWindow = static_cast<Hwnd>(std::stoi(*line));
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Reader", peerWindow);
    const pid_t service = servicePid(self());
    const std::size_t before = residentBytes(service);

    // Every change of another program's window tells that program: 200 KiB
    // titles pile up past the 16 MiB that may wait for one program.
    const std::string title(200 * 1024, 't');
    for (int i = 0; i < 120 && self().isWindow(deafWindow); ++i)
        (void)self().setWindowText(deafWindow, title);
    EXPECT_TRUE(waitUntil([&] { return !self().isWindow(deafWindow); }))
        << "the program that never reads has been dropped with its windows";
    EXPECT_LT(residentBytes(service), before + 32 * 1024 * 1024);
    expectUnharmed(self(), peer, peerWindow);
}

} // namespace
} // namespace pathwise::testing
