// The word processor's polls: JUMPTOTOPIC and SEARCHTOPIC answering by the
// hand-over state, and the map slots an accepted list is collected into.

#include "HeadlessRecords.h"
#include "LibraryFixture.h"

namespace pathwise::lodestar {
namespace {

using HandOver = LibraryTest;

std::int16_t signalState() {
    return testing::stateSnapshot().signalState;
}

TEST_F(HandOver, JumpToTopicAnswersByTheState) {
    SIGNALDLL(0);
    EXPECT_STREQ(JUMPTOTOPIC(), "-1");
    SETTOPICNUM("top00000011");
    SIGNALDLL(1);
    EXPECT_STREQ(JUMPTOTOPIC(), "top00000011");
    EXPECT_EQ(signalState(), 0);
    SIGNALDLL(3);
    EXPECT_STREQ(JUMPTOTOPIC(), "-2");
    EXPECT_EQ(signalState(), 0);
    SIGNALDLL(2);
    EXPECT_STREQ(JUMPTOTOPIC(), "-2");
    EXPECT_EQ(signalState(), 2) << "results ready: left for SEARCHTOPIC";
}

struct SearchCase {
    std::int16_t before;
    std::int16_t answer;
    std::int16_t after;
};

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
    EXPECT_STREQ(READSEARCHTOPIC(), "dough");
    EXPECT_EQ(GETCONTEXTSTRING(0), nullptr);
    EXPECT_EQ(GETTITLESTRING(900), nullptr);
}

} // namespace
} // namespace pathwise::lodestar
