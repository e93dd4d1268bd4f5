// The viewer's Help Topics panes on a project of its own, driven through
// deskctl as a user would: the Contents pane's books open and close and its
// pages show their topics, a page of an unknown topic is told in the status
// line; the Index pane's typed text selects a keyword, whose topic shows, or
// whose topics are offered by title. A topic's entry macros run when it
// shows; an unknown one is told in the status line. Printed without a
// printer, a long topic is a PDF file of its text on several pages.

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
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace window;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
using testing::contains;

std::string longTopic() {
    std::string text = "#{\\footnote IDH_LONG}${\\footnote Long voyage}\\pard\\keepn\\b\\fs28 "
                       "Long voyage\\par\\pard\\plain\\fs20 ";
    for (int i = 1; i <= 120; ++i)
        text += "Paragraph " + std::to_string(i) + " of the voyage over the grey sea.\\par ";
    return text + "The voyage ends here.\\par";
}

void writePuffinProject(const std::filesystem::path& dir) {
    testing::writeTextFile(dir / "PUFFIN.HPJ",
                           "[OPTIONS]\r\nTITLE=Puffin Help\r\nCONTENTS=IDH_HOME\r\n"
                           "[FILES]\r\nPUFFIN.RTF\r\n[MAP]\r\nIDH_NESTS 20\r\nIDH_LONG 30\r\n");
    testing::writeTextFile(dir / "PUFFIN.CNT",
                           ":Title Puffin Help\r\n1 Getting started\r\n2 Welcome=IDH_HOME\r\n"
                           "2 Nests=IDH_NESTS\r\n1 The lost page=IDH_GONE\r\n");
    testing::writeTextFile(
        dir / "PUFFIN.RTF",
        "{\\rtf1\\ansi #{\\footnote IDH_HOME}${\\footnote Welcome}K{\\footnote puffin;home}"
        "Puffins live by the sea.\\par\\page\r\n"
        "#{\\footnote IDH_NESTS}${\\footnote Nests}K{\\footnote nests;Puffin}"
        "!{\\footnote History();Dance()}Puffins nest in burrows.\\par\\page\r\n" +
            longTopic() + "}");
}

class HelpTopicsPanesTest : public ViewerProcessTest {
protected:
    testing::TempDir project_;

    std::string helpFile() const { return (project_ / "PUFFIN.HLP").string(); }

    void SetUp() override {
        writePuffinProject(project_.path());
        ViewerProcessTest::SetUp();
    }

    void startViewer() { ViewerProcessTest::startViewer(helpFile()); }

    std::string main() { return std::to_string(mainWindow()); }

    // The shown dialog of the class, once it shows.
    static std::string dialog(const std::string& windowClass) {
        const Lines found = testing::deskctlLines({"wait", windowClass});
        return found.empty() ? std::string() : found.front();
    }

    static std::string child(const std::string& parent, const std::string& kind) {
        for (const std::string& line : testing::deskctlLines({"children", parent}))
            if (contains(line, kind))
                return line.substr(0, line.find(' '));
        return {};
    }

    static Lines items(const std::string& dialogHandle) {
        return testing::deskctlLines({"items", child(dialogHandle, "ListBox")});
    }

    static std::string selected(const std::string& list) {
        const Lines answer = testing::deskctlLines({"send", list, "392"}); // LB_GETCURSEL
        return answer.empty() ? std::string() : answer.front().substr(0, answer.front().find(' '));
    }
};

TEST_F(HelpTopicsPanesTest, TheContentsPaneOpensBooksAndShowsPages) {
    startViewer();
    (void)paintHolding("Puffins live by the sea.");
    (void)testing::deskctlLines({"key", main(), "Ctrl+T", "--post"});
    std::string contents = dialog("WinHelpContents");
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(testing::deskctlLines({"title", contents}), Lines{"Help Topics: Puffin Help"});
    EXPECT_EQ(items(contents), (Lines{"[+] Getting started", "The lost page"}));

    (void)testing::deskctlLines({"key", contents, "Enter"}); // the first book opens
    EXPECT_EQ(items(contents),
              (Lines{"[-] Getting started", "    Welcome", "    Nests", "The lost page"}));
    (void)testing::deskctlLines({"dblclick", child(contents, "ListBox"), "2", "--post"});

    // Its entry macros: History() opens the history, Dance() is unknown.
    const std::string nests = paintHolding("Unknown help macro: Dance()");
    EXPECT_TRUE(contains(nests, "Puffins nest in burrows.")) << nests;
    EXPECT_TRUE(
        testing::waitUntil([&] { return FindHelpWindow(*app_, HelpWindow::history) != 0; }, 10s));

    (void)testing::deskctlLines({"key", main(), "Ctrl+T", "--post"});
    contents = dialog("WinHelpContents");
    (void)testing::deskctlLines({"dblclick", child(contents, "ListBox"), "1", "--post"});
    const std::string lost =
        paintHolding("The page The lost page names the unknown topic IDH_GONE.");
    EXPECT_TRUE(contains(lost, "names the unknown topic IDH_GONE")) << lost;
    EXPECT_TRUE(testing::deskctlLines({"msgboxes"}).empty());
}

TEST_F(HelpTopicsPanesTest, TheIndexPaneSelectsTheTypedKeywordAndOffersTheTopicsOfOneOfSeveral) {
    startViewer();
    (void)paintHolding("Puffins live by the sea.");
    (void)testing::deskctlLines({"key", main(), "Ctrl+I", "--post"});
    std::string index = dialog("WinHelpIndex");
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(items(index), (Lines{"home", "nests", "puffin"}));
    (void)testing::deskctlLines({"settext", child(index, "Edit"), "NE"});
    EXPECT_EQ(selected(child(index, "ListBox")), "1");
    (void)testing::deskctlLines({"key", index, "Enter", "--post"});
    EXPECT_TRUE(contains(paintHolding("Puffins nest in burrows."), "Puffins nest in burrows."));

    (void)testing::deskctlLines({"key", main(), "Ctrl+I", "--post"});
    index = dialog("WinHelpIndex");
    (void)testing::deskctlLines({"settext", child(index, "Edit"), "puf"});
    EXPECT_EQ(selected(child(index, "ListBox")), "2");
    (void)testing::deskctlLines({"key", index, "Enter", "--post"});
    const std::string found = dialog("WinHelpTopicsFound");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(items(found), (Lines{"Welcome", "Nests"}));
    (void)testing::deskctlLines({"select", child(found, "ListBox"), "0"});
    (void)testing::deskctlLines({"key", found, "Enter", "--post"});
    const std::string welcome = paintHolding("Puffins live by the sea.");
    EXPECT_TRUE(contains(welcome, "Puffins live by the sea.")) << welcome;
}

// Drawn by Qt (offscreen), without a printer: the PDF file holds the whole
// topic's text, on more than one page.
TEST_F(HelpTopicsPanesTest, APrintedLongTopicIsItsTextOnSeveralPages) {
    testing::TempDir printed;
    ::unsetenv("PATHWISE_HOST");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("PATHWISE_PRINT_DIR", printed.path().c_str(), 1);
    startViewer();
    ::setenv("PATHWISE_HOST", "headless", 1);
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("PATHWISE_PRINT_DIR");

    ASSERT_TRUE(winHelp(*app_, 0, helpFile(), HELP_CONTEXT, 30));
    ASSERT_TRUE(winHelp(*app_, 0, helpFile(), HELP_COMMAND, 0, "Print()"));
    std::filesystem::path pdf;
    ASSERT_TRUE(testing::waitUntil(
        [&] {
            for (const auto& entry : std::filesystem::directory_iterator(printed.path()))
                pdf = entry.path();
            return !pdf.empty() && testing::readTextFile(pdf).find("%%EOF") != std::string::npos;
        },
        10s));
    testing::ChildProcess info("/usr/bin/pdfinfo", {pdf.string()});
    std::string pages;
    while (const auto line = info.readLine(5s))
        if (line->rfind("Pages:", 0) == 0)
            pages = *line;
    ASSERT_FALSE(pages.empty());
    EXPECT_GE(std::stoi(pages.substr(6)), 2) << pages;
    testing::ChildProcess text("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"});
    std::string all;
    while (const auto line = text.readLine(5s))
        all += *line + "\n";
    EXPECT_TRUE(contains(all, "Long voyage")) << all;
    EXPECT_TRUE(contains(all, "Paragraph 64 of the voyage over the grey sea.")) << all;
    EXPECT_TRUE(contains(all, "The voyage ends here.")) << all;
}

} // namespace
} // namespace pathwise::tracker
