// The viewer on a help project as a help workshop writes it, without the
// tracker's "top" entries (tests/fixtures/kestrel): its topics come from the
// RTF sources, help calls by the program's own context numbers find them
// through [MAP], jumps follow [ALIAS], and `winhelp --check` tells the
// author what is wrong with the project.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "ViewerProcessTest.h"
#include "WaitUntil.h"
#include "helplink/HelpWindows.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/WinHelp.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace window;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using testing::contains;

const std::string kProject = PATHWISE_KESTREL_DIR "/KESTREL.HPJ";
const std::string kHelpFile = PATHWISE_KESTREL_DIR "/KESTREL.HLP";

class SourceProjectTest : public ViewerProcessTest {
protected:
    void SetUp() override {
        ViewerProcessTest::SetUp();
        // Started on the file, as a user would: it opens at the contents topic.
        startViewer(kHelpFile);
    }

    bool helpContext(std::uint32_t number) {
        return winHelp(*app_, 0, kHelpFile, HELP_CONTEXT, number);
    }
};

TEST_F(SourceProjectTest, TheViewerOpensAtTheContentsTopicAndNamesTheSourcesItCannotShow) {
    const std::string shown = paintHolding("OLDNOTES.DOC");
    EXPECT_TRUE(contains(shown, "Kestrel Draw lets you sketch")) << shown;
    EXPECT_TRUE(contains(shown, "Not shown: TOOLS.RTF is missing; OLDNOTES.DOC is a Word "
                                "document, not RTF"))
        << shown;
}

TEST_F(SourceProjectTest, AHelpCallByTheProgramsNumberShowsItsTopicAndAnUnknownOneIsTold) {
    ASSERT_TRUE(helpContext(0x18101)); // HID_ERASER, #defined in KESTREL.HM
    const std::string eraser = paintHolding("Drag over a line to remove it.");
    EXPECT_TRUE(contains(eraser, "Drag over a line to remove it.")) << eraser;

    ASSERT_TRUE(helpContext(4242));
    const std::string told = paintHolding("The topic number 4242 is not in");
    EXPECT_TRUE(contains(told, "Drag over a line to remove it.")) << told;
    EXPECT_TRUE(testing::deskctlLines({"msgboxes"}).empty());
}

TEST_F(SourceProjectTest, AJumpToAnAliasedContextShowsTheTopicTheAliasesLeadTo) {
    std::string place;
    (void)paintHolding("Drawing with ink");
    for (const std::string& line : paint())
        if (contains(line, "\"Drawing with ink\""))
            place = line;
    ASSERT_FALSE(place.empty());
    std::istringstream fields(place.substr(place.find(' ')));
    int x = 0;
    int y = 0;
    fields >> x >> y;
    (void)testing::deskctlLines(
        {"click", std::to_string(mainWindow()), std::to_string(x + 4), std::to_string(y + 4)});
    const std::string pencil = paintHolding("Drag across the page to draw a thin line.");
    EXPECT_TRUE(contains(pencil, "Drag across the page to draw a thin line.")) << pencil;
}

// ---- the author's check -----------------------------------------------------

TEST(WinHelpCheckTest, TheCheckListsEachSourcesTopicsThenEveryProblemOnce) {
    testing::ChildProcess check(testing::builtProgram("winhelp"), {"--check", kProject});
    Lines lines;
    while (const auto line = check.readLine(5s))
        lines.push_back(*line);
    EXPECT_EQ(check.wait(), 1);
    EXPECT_EQ(lines,
              (Lines{
                  "kestrel.rtf: 4 topics",
                  "  IDH_CONTENTS  Kestrel Draw Help",
                  "  HID_PENCIL  The pencil",
                  "  HID_ERASER  The eraser",
                  "  (no context)  Keyboard shortcuts",
                  "TOOLS.RTF: 0 topics",
                  "OLDNOTES.DOC: 0 topics",
                  "KESTREL.HPJ:20: the aliases loop: IDH_SMUDGE = IDH_BLUR = IDH_SMUDGE",
                  "KESTREL.HPJ:14: the source TOOLS.RTF is missing",
                  "KESTREL.HPJ:15: the source OLDNOTES.DOC is a Word document, not RTF (save "
                  "it as Rich Text Format)",
                  "KESTREL.CNT:8: the page The brush names the unknown context HID_BRUSH",
              }));
}

TEST(WinHelpCheckTest, AProjectWithoutProblemsPassesTheCheck) {
    testing::TempDir dir;
    testing::writeTextFile(dir / "TINY.HPJ", "[OPTIONS]\r\nCONTENTS=IDH_TOP\r\n[FILES]\r\n"
                                             "TINY.RTF\r\n[MAP]\r\nIDH_TOP 10\r\n");
    testing::writeTextFile(dir / "TINY.RTF",
                           "{\\rtf1 #{\\footnote IDH_TOP}${\\footnote Tiny}Just one topic.\\par}");
    testing::ChildProcess check(testing::builtProgram("winhelp"),
                                {"--check", (dir / "TINY.HPJ").string()});
    EXPECT_EQ(check.readLine(5s), "TINY.RTF: 1 topic");
    EXPECT_EQ(check.readLine(5s), "  IDH_TOP  Tiny");
    EXPECT_EQ(check.readLine(1s), std::nullopt);
    EXPECT_EQ(check.wait(), 0);
}

} // namespace
} // namespace pathwise::tracker
