// Frames: what goes out comes back, and a frame that is off in any field is
// told apart instead of read.

#include "Frame.h"

#include <gtest/gtest.h>

namespace pathwise::desktop {
namespace {

TEST(Frame, AMessageSurvivesEncodingAndDecoding) {
    CreateWindow sent{"TrackerMain", "Tracker: DEMO.HLP", 3, 0, 0, {1, 2, 300, 400}, kVisible, 7};
    FrameReader reader;
    reader.append(encodeFrame(77, sent));
    auto frame = reader.next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->seq, 77u);
    auto message = decodeMessage(*frame);
    ASSERT_TRUE(message);
    auto& got = std::get<CreateWindow>(*message);
    EXPECT_EQ(got.className, "TrackerMain");
    EXPECT_EQ(got.title, "Tracker: DEMO.HLP");
    EXPECT_EQ(got.owner, 3);
    EXPECT_EQ(got.rect, (Rect{1, 2, 300, 400}));
    EXPECT_EQ(got.style, 7u);
}

TEST(Frame, FramesSplitAcrossReadsAreJoined) {
    auto bytes = encodeFrame(1, PostedEvent{5, 0x111, 200, 0, "text"});
    auto second = encodeFrame(2, Ping{});
    bytes.insert(bytes.end(), second.begin(), second.end());
    FrameReader reader;
    for (auto byte : bytes)
        reader.append(std::span(&byte, 1));
    auto a = reader.next();
    auto b = reader.next();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->seq, 1u);
    EXPECT_EQ(b->seq, 2u);
    EXPECT_FALSE(reader.next());
}

struct BadPayload {
    const char* name;
    std::uint16_t id;
    std::vector<std::uint8_t> payload;
};

class MalformedPayload : public ::testing::TestWithParam<BadPayload> {};

TEST_P(MalformedPayload, IsRejected) {
    RawFrame frame{GetParam().id, 1, GetParam().payload};
    EXPECT_FALSE(decodeMessage(frame));
}

INSTANTIATE_TEST_SUITE_P(
    Frame, MalformedPayload,
    ::testing::Values(
        BadPayload{"UnknownMessage", 999, {}},
        BadPayload{"TruncatedField", static_cast<std::uint16_t>(MessageId::DestroyWindow), {1}},
        BadPayload{
            "BytesLeftOver", static_cast<std::uint16_t>(MessageId::DestroyWindow), {1, 0, 0}},
        BadPayload{"TextLongerThanFrame",
                   static_cast<std::uint16_t>(MessageId::ModuleUsage),
                   {9, 0, 0, 0, 'a'}},
        BadPayload{"HugeTextLength",
                   static_cast<std::uint16_t>(MessageId::ModuleUsage),
                   {0xff, 0xff, 0xff, 0xff}},
        BadPayload{
            "BoolNotZeroOrOne", static_cast<std::uint16_t>(MessageId::EnableWindow), {1, 0, 2}},
        BadPayload{"UnknownCode", static_cast<std::uint16_t>(MessageId::StatusReply), {9, 0, 0, 0}},
        BadPayload{"HugeList",
                   static_cast<std::uint16_t>(MessageId::HandleListReply),
                   {0xff, 0xff, 0xff, 0xff}}),
    [](const auto& info) { return info.param.name; });

TEST(Frame, AnOversizedOrOddHeaderBreaksTheStream) {
    for (std::vector<std::uint8_t> header : {
             std::vector<std::uint8_t>{0, 0, 0x20, 0, 1, 0, 0, 0, 0, 0, 0, 0}, // 2 MiB
             std::vector<std::uint8_t>{4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, // shorter than a header
             std::vector<std::uint8_t>{8, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}, // reserved bits set
             std::vector<std::uint8_t>{0xfd, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0,
                                       0}, // size + 4 wraps
         }) {
        FrameReader reader;
        reader.append(header);
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.broken());
    }
}

} // namespace
} // namespace pathwise::desktop
