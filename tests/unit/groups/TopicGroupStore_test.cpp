// Topic groups in real help project files: reading the stored form back,
// the load's sort and its rewrite of gaps, adding, replacing and deleting,
// with every other line of the file kept byte for byte.

#include "TempDir.h"
#include "TextFiles.h"
#include "groups/GroupCaption.h"
#include "groups/TopicGroupStore.h"
#include "search/ResultList.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace pathwise::tracker {
namespace {

using pathwise::testing::joinedLines;
using pathwise::testing::readTextFile;
using pathwise::testing::writeTextFile;

// ---- the stored form -------------------------------------------------------------------

struct ValueCase {
    const char* value;
    const char* name;
    const char* topics;
    std::vector<int> numbers;
};

class StoredValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StoredValue, ReadsBackAsNameAndTopics) {
    const ValueCase& c = GetParam();
    const TopicGroup group = TopicGroup::FromValue(c.value);
    EXPECT_EQ(group.Name, c.name);
    EXPECT_EQ(group.Topics, c.topics);
    EXPECT_EQ(group.TopicNumbers(), c.numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValue,
    ::testing::Values(ValueCase{"Printing::->4,9,4", "Printing", "4,9,4", {4, 9, 4}},
                      // a name holding '-' ends there: its rest becomes the topic list
                      ValueCase{"Ab-c::->4,7", "Ab", "c", {0}},
                      ValueCase{"Empty::->", "Empty", "", {}},
                      ValueCase{"Odd::->4,,7,", "Odd", "4,,7,", {4, 7}},
                      ValueCase{"NoSeparator", "NoSeparator", "", {}},
                      // 45 letters: the name keeps 39
                      ValueCase{"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrs::->1",
                                "abcdefghijklmnopqrstuvwxyzabcdefghijklm",
                                "1",
                                {1}}));

TEST(FreshGroupValue, IsTheNameThenTheTopicsInListOrder) {
    ResultList results;
    for (const TopicNumber t : {4, 9, 4})
        results.Entries[static_cast<std::size_t>(results.Count++)].Topic = t;
    EXPECT_EQ(FreshGroupValue("X", results), "X::->4,9,4");
}

struct NameCase {
    const char* name;
    bool accepted;
};

class GroupName : public ::testing::TestWithParam<NameCase> {};

TEST_P(GroupName, IsRefusedWhenItWouldNotReadBackAsTyped) {
    const NameCase& c = GetParam();
    EXPECT_EQ(!GroupNameProblem(c.name).has_value(), c.accepted) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupName,
                         ::testing::Values(NameCase{"Printing", true}, NameCase{"[x=y]; #z", true},
                                           NameCase{"Two words ", true}, NameCase{"", false},
                                           NameCase{"   ", false}, NameCase{" lead", false},
                                           NameCase{"a:b", false}, NameCase{"a-b", false},
                                           NameCase{"a>b", false}, NameCase{"line\nbreak", false},
                                           NameCase{"tab\there", false}));

TEST(GroupCaption, NamesTheGroupAfterTheColon) {
    EXPECT_EQ(GroupCaption("Bread rolls"), "Group:Bread rolls");
    EXPECT_EQ(GroupNameInCaption("Group:Bread rolls"), "Bread rolls");
    EXPECT_EQ(GroupNameInCaption("Search Results"), std::nullopt);
    EXPECT_EQ(GroupNameInCaption("Group:"), std::nullopt);
}

// ---- the project file ----------------------------------------------------------------

class TopicGroupStoreTest : public ::testing::Test {
protected:
    // A project file with other sections around the groups, in CRLF lines.
    void write(const std::vector<std::string>& lodestarLines) {
        std::string text = "; the demo project\r\n[OPTIONS]\r\nTITLE=Guide = \"one\"\r\n\r\n"
                           "[LODESTAR]\r\nNumLevels=3\r\n";
        for (const auto& line : lodestarLines)
            text += line + "\r\n";
        text += "\r\n[MAP]\r\nctx0 0\r\nctx1 1\r\n";
        writeTextFile(file_, text);
    }
    // The lines of the file that hold groups, sorted: where the layer puts a
    // new key among them is not the point.
    std::vector<std::string> groupLines() {
        std::vector<std::string> lines;
        const std::string text = readTextFile(file_);
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            const std::string line = text.substr(at, end - at);
            if (line.rfind("TopicGroup", 0) == 0 || line.rfind("NumGroups", 0) == 0)
                lines.push_back(line);
            at = end == std::string::npos ? text.size() : end + 2;
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // The file without its group lines: what must never change.
    std::string otherLines() {
        std::string text = readTextFile(file_), kept;
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(at, end - at);
            if (line.rfind("TopicGroup", 0) != 0 && line.rfind("NumGroups", 0) != 0)
                kept += line;
            at = end;
        }
        return kept;
    }
    static std::vector<std::string> names(const TopicGroupList& list) {
        std::vector<std::string> all;
        for (const auto& group : list.Groups)
            all.push_back(group.Name);
        return all;
    }

    testing::TempDir dir_;
    std::filesystem::path file_ = dir_ / "GUIDE.HPJ";
};

TEST_F(TopicGroupStoreTest, AMissingKeyIsDroppedAndTheRestRewrittenInOrder) {
    write({"NumGroups=3", "TopicGroup1=Zebra::->3", "TopicGroup3=apple::->1,2"});
    const std::string others = otherLines();
    const GroupLoad load = LoadTopicGroups(file_);
    EXPECT_EQ(names(load.List), (std::vector<std::string>{"apple", "Zebra"}));
    EXPECT_EQ(load.Gaps, 1);
    EXPECT_EQ(groupLines(), (std::vector<std::string>{"NumGroups=2", "TopicGroup1=apple::->1,2",
                                                      "TopicGroup2=Zebra::->3"}));
    EXPECT_EQ(otherLines(), others);
}

TEST_F(TopicGroupStoreTest, WithoutGapsTheKeysStayAsStored) {
    write({"NumGroups=2", "TopicGroup1=Zebra::->3", "TopicGroup2=apple::->1"});
    const std::string before = readTextFile(file_);
    const GroupLoad load = LoadTopicGroups(file_);
    EXPECT_EQ(names(load.List), (std::vector<std::string>{"apple", "Zebra"}));
    EXPECT_EQ(load.Gaps, 0);
    EXPECT_EQ(readTextFile(file_), before);
}

TEST_F(TopicGroupStoreTest, AProjectWithoutGroupsIsLeftAlone) {
    write({});
    const std::string before = readTextFile(file_);
    EXPECT_EQ(LoadTopicGroups(file_).List.Count(), 0);
    EXPECT_EQ(readTextFile(file_), before);
    EXPECT_EQ(LoadTopicGroups(dir_ / "MISSING.HPJ").List.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "MISSING.HPJ"));
}

TEST_F(TopicGroupStoreTest, AFarTooHighCountIsNotWalkedKeyByKey) {
    write({"NumGroups=2000000000", "TopicGroup1=only::->1"});
    const GroupLoad load = LoadTopicGroups(file_);
    EXPECT_EQ(names(load.List), (std::vector<std::string>{"only"}));
    EXPECT_EQ(groupLines(), (std::vector<std::string>{"NumGroups=1", "TopicGroup1=only::->1"}));
}

// Keys out of name order (new groups go last, whatever their names): each
// replace changes the group chosen, each delete only the group deleted, and
// no group is ever lost.
TEST_F(TopicGroupStoreTest, SavesAndDeletesChangeOnlyTheGroupChosen) {
    write({});
    const std::string others = otherLines();
    TopicGroupList list = LoadTopicGroups(file_).List;
    ASSERT_EQ(AddTopicGroup(list, "zeta::->1", file_), GroupWrite::written);
    list = LoadTopicGroups(file_).List;
    ASSERT_EQ(AddTopicGroup(list, "alpha::->2", file_), GroupWrite::written);
    ASSERT_EQ(AddTopicGroup(list, "mid::->3", file_), GroupWrite::written);
    EXPECT_EQ(groupLines(),
              (std::vector<std::string>{"NumGroups=3", "TopicGroup1=zeta::->1",
                                        "TopicGroup2=alpha::->2", "TopicGroup3=mid::->3"}));

    list = LoadTopicGroups(file_).List; // alpha, mid, zeta at keys 2, 3, 1
    ASSERT_EQ(names(list), (std::vector<std::string>{"alpha", "mid", "zeta"}));
    ASSERT_EQ(ReplaceTopicGroup(list, 0, "alpha::->5,6", file_), GroupWrite::written);
    list = LoadTopicGroups(file_).List;
    ASSERT_EQ(ReplaceTopicGroup(list, 2, "omega::->7", file_), GroupWrite::written);
    EXPECT_EQ(groupLines(),
              (std::vector<std::string>{"NumGroups=3", "TopicGroup1=omega::->7",
                                        "TopicGroup2=alpha::->5,6", "TopicGroup3=mid::->3"}));

    list = LoadTopicGroups(file_).List; // alpha, mid, omega
    ASSERT_TRUE(DeleteTopicGroup(list, 1, file_));
    EXPECT_EQ(names(list), (std::vector<std::string>{"alpha", "omega"}));
    EXPECT_EQ(groupLines(), (std::vector<std::string>{"NumGroups=2", "TopicGroup1=alpha::->5,6",
                                                      "TopicGroup2=omega::->7"}));
    ASSERT_EQ(AddTopicGroup(list, "beta::->8", file_), GroupWrite::written);
    list = LoadTopicGroups(file_).List;
    EXPECT_EQ(names(list), (std::vector<std::string>{"alpha", "beta", "omega"}));
    EXPECT_EQ(list.At(1).Topics, "8");
    EXPECT_EQ(otherLines(), others);
}

TEST_F(TopicGroupStoreTest, AFileThatCannotBeWrittenChangesNothing) {
    std::filesystem::create_directory(dir_ / "DIR.HPJ"); // not a file: every write fails
    TopicGroupList list;
    EXPECT_EQ(AddTopicGroup(list, "X::->1", dir_ / "DIR.HPJ"), GroupWrite::groupNotWritten);
    EXPECT_EQ(list.Count(), 0);

    write({"NumGroups=2", "TopicGroup1=a::->1", "TopicGroup2=b::->2"});
    list = LoadTopicGroups(file_).List;
    std::filesystem::rename(file_, dir_ / "AWAY.HPJ");
    std::filesystem::create_directory(file_);
    EXPECT_FALSE(DeleteTopicGroup(list, 0, file_));
    EXPECT_EQ(names(list), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TopicGroupStoreTest, MatchingListsTheGroupsThatHoldATopic) {
    write({"NumGroups=3", "TopicGroup1=a::->1,4", "TopicGroup2=b::->2", "TopicGroup3=c::->4,4"});
    const TopicGroupList list = LoadTopicGroups(file_).List;
    EXPECT_EQ(list.Matching(4), (std::vector<int>{0, 2}));
    EXPECT_EQ(list.Matching(7), std::vector<int>{});
}

} // namespace
} // namespace pathwise::tracker
