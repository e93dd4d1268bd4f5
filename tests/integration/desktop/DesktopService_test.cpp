// The desktop service itself: one per desktop however programs race to start
// it, shared segments that live as long as their holders, and a service that
// never lets one bad program harm the others.

#include "DesktopFixture.h"
#include "DesktopPaths.h"
#include "Socket.h"

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pathwise::testing {
namespace {

using Service = DesktopFixture;

TEST_F(Service, ProgramsStartingAtOnceShareOneService) {
    constexpr int count = 8;
    std::vector<ChildProcess> peers;
    for (int i = 0; i < count; ++i)
        peers.push_back(startPeer("RACER", {"serve", "Racer" + std::to_string(i)}));
    std::vector<Hwnd> handles;
    for (auto& peer : peers) {
        auto line = peer.expect("hwnd ");
        ASSERT_TRUE(line) << "every racer got on the desktop";
        handles.push_back(static_cast<Hwnd>(std::stoi(*line)));
    }
    // One service: one table in which this program sees every racer's window.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(self().findWindow("Racer" + std::to_string(i)), handles[i]);
    EXPECT_EQ(self().moduleUsage("RACER"), static_cast<std::uint32_t>(count));
}

TEST_F(Service, TheServiceEndsWhenTheLastProgramHasLeft) {
    Hwnd peerWindow = 0;
    ChildProcess peer = servingPeer("Alone", peerWindow);
    ASSERT_TRUE(std::filesystem::exists(socketPath(desktop_.path())));
    peer.kill();
    EXPECT_TRUE(waitUntil([&] { return !std::filesystem::exists(socketPath(desktop_.path())); }));
    // The next program starts a new one.
    ChildProcess next = servingPeer("Again", peerWindow);
    EXPECT_NE(peerWindow, 0);
}

TEST_F(Service, ADesktopDirectoryIsPrivate) {
    struct stat info {};
    ASSERT_TRUE(self().ping());
    ASSERT_EQ(::stat(desktop_.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(Service, AMalformedFrameDropsOnlyItsSender) {
    Hwnd mine = ownWindow("Survivor");
    const std::vector<std::vector<std::uint8_t>> badFrames = {
        {0xff, 0xff, 0xff, 0x7f, 1, 0, 0, 0, 1, 0, 0, 0}, // oversized
        {8, 0, 0, 0, 0xee, 0xee, 0, 0, 1, 0, 0, 0},       // unknown message
        {9, 0, 0, 0, 26, 0, 0, 0, 1, 0, 0, 0, 0},         // a byte too many (hello first)
        {8, 0, 0, 0, 26, 0, 0, 0, 1, 0, 0, 0},            // anything before Hello
        {8, 0, 0, 0, 128, 0, 0, 0, 0, 0, 0, 0},           // an event only the service sends
    };
    for (const auto& bad : badFrames) {
        auto raw = connectUnix(socketPath(desktop_.path()));
        ASSERT_TRUE(raw);
        timeval limit{10, 0};
        ::setsockopt(raw->get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        ASSERT_EQ(::write(raw->get(), bad.data(), bad.size()), static_cast<long>(bad.size()));
        char byte;
        EXPECT_EQ(::read(raw->get(), &byte, 1), 0) << "the service hung up";
    }
    EXPECT_TRUE(self().ping());
    EXPECT_TRUE(self().isWindow(mine));
}

TEST_F(Service, AnotherUsersProgramIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ASSERT_TRUE(self().ping());
    // Let the other user reach the socket, so the service's own check is what refuses.
    ::chmod(desktop_.path().c_str(), 0755);
    ::chmod(socketPath(desktop_.path()).c_str(), 0777);
    pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGPIPE, SIG_IGN);
        if (::setuid(65534) != 0)
            ::_exit(3);
        auto raw = connectUnix(socketPath(desktop_.path()));
        if (!raw)
            ::_exit(4);
        auto hello = encodeFrame(1, Hello{"INTRUDER", 0});
        (void)::write(raw->get(), hello.data(), hello.size());
        char byte;
        ::_exit(::read(raw->get(), &byte, 1) <= 0 ? 0 : 5);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(desktop_.path().c_str(), 0700);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the service hung up without a welcome";
    EXPECT_EQ(self().moduleUsage("INTRUDER"), 0u);
}

TEST_F(Service, ASegmentIsSharedAndStartsFromZeroesAfterItsLastHolder) {
    {
        auto segment = self().attachSegment("LODESTAR", 4096);
        ASSERT_TRUE(segment);
        EXPECT_TRUE(segment->created());
        *static_cast<std::uint32_t*>(segment->data()) = 41;
        ChildProcess peer = startPeer("PEER", {"segment", "LODESTAR", "4096"});
        EXPECT_EQ(peer.expect("segment "), "created=0 value=41");
        ASSERT_TRUE(peer.expect("wrote 42"));
        EXPECT_EQ(*static_cast<std::uint32_t*>(segment->data()), 42u);
        ASSERT_TRUE(self().detachSegment("LODESTAR"));
        peer.kill();
        ASSERT_TRUE(peer.wait());
    }
    // The last holder was killed: the next attach starts afresh.
    EXPECT_TRUE(waitUntil([&] {
        ChildProcess probe = startPeer("PROBE", {"segment", "LODESTAR", "4096"});
        return probe.expect("segment ") == "created=1 value=0";
    }));
}

TEST_F(Service, ASegmentWithABadNameOrSizeIsRefused) {
    EXPECT_FALSE(self().attachSegment("", 16));
    EXPECT_FALSE(self().attachSegment("with space", 16));
    EXPECT_FALSE(self().attachSegment("huge", 0xffffffffu));
    EXPECT_FALSE(self().attachSegment("empty", 0));
    EXPECT_TRUE(self().ping());
}

} // namespace
} // namespace pathwise::testing
