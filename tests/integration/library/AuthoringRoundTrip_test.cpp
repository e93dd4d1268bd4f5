// The two files the word processor writes through the library load in the
// tracker as they were written: every topic with its context string, level
// and title, every keyword with its list, up to the largest project.

#include "AuthoringFixture.h"
#include "RecordingLoaderUi.h"
#include "project/LoadProject.h"

#include <memory>

namespace pathwise::lodestar {
namespace {

// One map entry: the context string and title stored through STOREARRAY, and what the loaded topic
// table must show in the same row.
struct Topic {
    std::string context;
    std::string title;
};

class AuthoringRoundTrip : public AuthoringTest {
protected:
    // The project beside DEMO.HLP in the scratch folder, as the tracker loads it.
    std::unique_ptr<tracker::Project> load() {
        auto project = std::make_unique<tracker::Project>();
        tracker::testing::RecordingLoaderUi ui;
        tracker::testing::RecordingProfile profile;
        // The project is loaded from DEMO.HLP in the scratch folder, with the DEMO.HPJ and
        // DEMO.KEY beside it; the load must return 1 and report no messages through the recording
        // UI.
        EXPECT_EQ(tracker::LoadProject(*project, {ui, profile, true}, file("DEMO.HLP")), 1);
        EXPECT_TRUE(ui.messages.empty());
        return project;
    }

    void storeMap(const std::vector<Topic>& topics) {
        INITGLOBALARRAYS();
        for (const Topic& topic : topics)
            STOREARRAY(topic.context.c_str(), topic.title.c_str());
        // The topics are stored in list order after INITGLOBALARRAYS, so row i of the loaded table
        // must be topics[i]; SAVEMAPVALUES writes them into DEMO.HPJ and must return 1.
        ASSERT_EQ(SAVEMAPVALUES(file("DEMO.HPJ").c_str(), 1), 1);
    }

    static void expectTopics(const tracker::TopicTable& table, const std::vector<Topic>& topics) {
        ASSERT_EQ(table.TopicCount, static_cast<int>(topics.size()));
        for (std::size_t i = 0; i < topics.size(); ++i) {
            const auto& row = table.Topics[i];
            EXPECT_EQ(row.ContextString, topics[i].context) << i;
            EXPECT_EQ(row.Title, topics[i].title) << i;
            // The level is the last digit of the context string: "top00000033" must load at level
            // 3.
            EXPECT_EQ(row.Level, topics[i].context.back() - '0') << i;
        }
    }

    // The keyword file's lines against what the tracker read.
    static void expectKeywords(const tracker::KeywordIndex& index, const std::string& keyFile) {
        // The file is split at each '\n', and a trailing piece without one is dropped; every line
        // SAVEKEYWORDSFILE writes here ends in '\n'.
        std::vector<std::string> written;
        for (std::size_t at = 0, end; (end = keyFile.find('\n', at)) != std::string::npos;
             at = end + 1)
            written.push_back(keyFile.substr(at, end - at));
        ASSERT_EQ(index.EntryCount, static_cast<int>(written.size()));
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(index.Entries[i].Keyword + "\t" + index.Entries[i].TopicList, written[i]);
    }
};

TEST_F(AuthoringRoundTrip, AProjectWrittenThroughTheLibraryLoadsAsWritten) {
    // The project already has other sections; NumLevels is checked at the end to show the map was
    // added without removing them.
    write("DEMO.HPJ", "[OPTIONS]\r\nTITLE=Bakery\r\n\r\n[LODESTAR]\r\nNumLevels=3\r\n");
    // The titles hold a semicolon, a tab, non-ASCII bytes and an empty string, each of which must
    // survive the round trip.
    const std::vector<Topic> topics{{"top00000011", "Welcome; start here"},
                                    {"top00000022", "Mixing\tdough"},
                                    {"top00000033", "Cr\xc3\xa8me p\xc3\xa2tissi\xc3\xa8re"},
                                    {"top00000042", ""}};
    storeMap(topics);
    SCANKEYWORDS("Welcome to the bakery: start here", "the", 2, 1, 0);
    SCANKEYWORDS("Mixing dough, kneading dough", "", 3, 2, 0);
    SCANKEYWORDS("Cr\xc3\xa8me p\xc3\xa2tissi\xc3\xa8re for 12 tarts", "", 2, 3, 1);
    ASSERT_EQ(SAVEKEYWORDSFILE(file("DEMO.KEY").c_str()), 1);

    // The keywords come out lowercased, in the order they appear, with "the", "to" and "12" left
    // out; the fourth arguments 1, 2 and 3 show up as lists 0, 1 and 2, and the repeated "dough"
    // becomes "1,1".
    ASSERT_EQ(read("DEMO.KEY"), "welcome\t0\nbakery\t0\nstart\t0\nhere\t0\n"
                                "mixing\t1\ndough\t1,1\nkneading\t1\n"
                                "cr\xc3\xa8me\t2\np\xc3\xa2tissi\xc3\xa8re\t2\nfor\t2\ntarts\t2\n");

    const auto project = load();
    expectTopics(project->Table, topics);
    expectKeywords(project->Keywords, read("DEMO.KEY"));
    EXPECT_EQ(project->Table.NumLevels, 3) << "the project's other sections are intact";
}

TEST_F(AuthoringRoundTrip, TheLargestProjectLoadsWhole) {
    std::vector<Topic> topics;
    for (int i = 0; i < kMapSlots; ++i) {
        char context[12];
        // Each context is "top", seven digits and a level digit, 11 characters plus the terminator
        // in the 12-byte buffer; for example i=5 gives "top00000055" at level 5.
        std::snprintf(context, sizeof context, "top%07d%d", i, i % 10);
        topics.push_back({context, std::string(118, 'a' + i % 26) + "z"}); // 119 characters
    }
    storeMap(topics);
    // 3999 keywords, the first with a list as long as it gets (998 characters).
    for (int i = 0; i < 333; ++i)
        SCANKEYWORDS("sourdough", "", 0, 11, 0);
    for (int i = 0; i < kKeywordCapacity; ++i) {
        std::string word;
        // The digits are in base 26, least significant first, padded with 'a' to three letters:
        // i=0 gives "aaa" and i=27 gives "bba"; the "x" prefix keeps these words apart from
        // "sourdough".
        for (int n = i; word.size() < 3 || n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        SCANKEYWORDS(("x" + word).c_str(), "", 0, static_cast<int16_t>(i % 900 + 1), 0);
    }
    ASSERT_EQ(SAVEKEYWORDSFILE(file("DEMO.KEY").c_str()), 1);
    const std::string keyFile = read("DEMO.KEY");
    ASSERT_EQ(keyFile.substr(0, keyFile.find('\n')).size(), 10 + 998u);

    const auto project = load();
    expectTopics(project->Table, topics);
    expectKeywords(project->Keywords, keyFile);
}

} // namespace
} // namespace pathwise::lodestar
