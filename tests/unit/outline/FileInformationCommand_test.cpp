// Command 5: the message box that describes the tracked help file, in
// normal mode and in a companion mode, after a failed load, and without a
// help file.

#include "HeadlessRecords.h"
#include "RecordingOutline.h"
#include "TextFiles.h"
#include "TrackerCommands.h"

#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pathwise::tracker {
namespace {

using namespace window;
using pathwise::testing::answers;

// Drives the FileInformation command through a recording outline window and reads back the text of
// the box it opens. SetUp writes a project file with two mapped topics, four levels and three
// topic groups, writes a help file beside it with a fixed size and time, and opens the window.
// Each test then loads a file or sets project fields before calling information(). That helper
// scripts an OK answer for the box by its caption, captures the box's text and owner, and checks
// that the box was really shown.
std::string textOf(const Dialog& box) {
    // The text comes from the box's control with id -1; a box without such a control gives an
    // empty string, so the comparison fails visibly.
    const ControlTemplate* text = box.dialogTemplate().findControl(-1);
    return text != nullptr ? text->text : std::string();
}

class FileInformationTest : public RecordingOutlineTest {
protected:
    void SetUp() override {
        // The [MAP] section gives two topics, and [LODESTAR] declares 4 levels and 3 groups, which
        // the normal-mode test expects back as its totals.
        testing::writeTextFile(
            settings_ / "GUIDE.HPJ",
            "[MAP]\r\ntopabcdefg0\t0\t;Overview\r\ntopabcdefg1\t1\t;Dough\r\n\r\n"
            "[LODESTAR]\r\nNumLevels=4\r\nNumGroups=3\r\n"
            "TopicGroup1=Baking::->1\r\nTopicGroup2=Dough::->0,1\r\n"
            "TopicGroup3=Ovens::->0\r\n");
        // guide_ holds the full help file path that the expected texts embed.
        guide_ = (settings_ / "GUIDE.HLP").string();
        helpFile(guide_);
        openWindow(StartModes{});
    }

    // A help file of 640 bytes written at five past nine on 3 December 1993.
    static void helpFile(const std::string& path) {
        testing::writeTextFile(path, std::string(640, 'h'));
        // std::tm counts years from 1900 and months from 0, so 93 and 11 mean 1993 and December; a
        // tm_isdst of -1 lets mktime work out daylight saving for the local zone.
        std::tm at{};
        at.tm_year = 93;
        at.tm_mon = 11;
        at.tm_mday = 3;
        at.tm_hour = 9;
        at.tm_min = 5;
        at.tm_isdst = -1;
        const std::time_t when = std::mktime(&at);
        // The access time and the modification time get the same instant, and a failing utimensat
        // stops the setup with a failed assertion.
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    // Puts the file in the recording window's registered field and runs Resynchronise; the tests
    // then expect the box to describe that file.
    void load(const std::string& file) {
        window_->registered = file;
        command(cmd::Resynchronise);
    }

    // The text of the box command 5 shows under this caption.
    std::string information(const std::string& caption = "Information") {
        std::string text;
        Hwnd owner = 0;
        // The scripted answer fires only for a box with this caption; it presses OK and records
        // the box's text and owner window.
        answers(*app_).answer(caption, IDOK, [&](Dialog& box) {
            text = textOf(box);
            owner = box.owner();
        });
        command(cmd::FileInformation);
        // The box must be owned by the outline window, and no scripted answer may be left over,
        // since a leftover would mean that no box with this caption appeared.
        EXPECT_EQ(owner, window_->hwnd());
        EXPECT_EQ(answers(*app_).pending(), 0u) << "no box under " << caption;
        return text;
    }

    std::string guide_;
};

TEST_F(FileInformationTest, NormalModeShowsTheFilesTheCountsAndTheGroups) {
    load(guide_);
    project_->Table.DisplayDepth = 2; // the box shows the project's levels, not the depth
    EXPECT_EQ(information(), "Help File:\t" + guide_ +
                                 "\nHelp File Size:\t640 bytes\n"
                                 "Created at:\t9:5, on 3/12/1993\n"
                                 "Project File:\t" +
                                 (settings_ / "GUIDE.HPJ").string() +
                                 "\nTotal topics:\t2\nTotal levels:\t4\nNo. topic groups:\t3");
}

// GoTo mode uses other labels, drops the project file line and the group count, and takes its
// totals from the table fields set here.
TEST_F(FileInformationTest, GoToModeCallsItTheHelpProjectFileAndStopsAtTheLevels) {
    openWindow(StartModes{.GoToMode = true});
    project_->Files.SetHelpFileName(guide_);
    project_->Table.TopicCount = 12;
    project_->Table.NumLevels = 3;
    EXPECT_EQ(information(), "Help Project File:\t" + guide_ +
                                 "\nFile Size:\t640 bytes\n"
                                 "Created at:\t9:5, on 3/12/1993\n"
                                 "Total topics:\t12\nTotal levels:\t3");
}

TEST_F(FileInformationTest, AfterAFailedLoadTheBoxStillOpensWithNoTopicsAndNoLevels) {
    load(guide_);
    // OTHER.HLP gets the same size and time as the guide but has no project file beside it.
    const std::string other = (settings_ / "OTHER.HLP").string(); // no project beside it
    helpFile(other);
    // The open-file dialog is scripted to return OTHER.HLP, and the "File Error!" box from the
    // failed load is answered OK; information() would report a leftover answer if that box never
    // came.
    answers(*app_).answerOpenFile(OpenFileResult{.ok = true, .path = other, .errorCode = 0});
    answers(*app_).answer("File Error!", IDOK);
    command(cmd::OpenAnotherFile);
    const std::string text = information();
    // find is used instead of full equality, so only the file line and the zero totals are
    // checked.
    EXPECT_NE(text.find("Help File:\t" + other + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTotal topics:\t0\nTotal levels:\t0\n"), std::string::npos) << text;
}

TEST_F(FileInformationTest, AMissingHelpFileGivesOnlyCannotOpenHelpFile) {
    project_->Files.SetHelpFileName((settings_ / "GONE.HLP").string());
    // With the help file gone, an Error box takes the place of the Information box, and shown()
    // confirms that no other box opened.
    EXPECT_EQ(information("Error"), "Cannot open help file!");
    EXPECT_EQ(answers(*app_).shown(), std::vector<std::string>{"Error"});
}

} // namespace
} // namespace pathwise::tracker
