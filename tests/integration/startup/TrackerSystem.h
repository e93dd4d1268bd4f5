#pragma once

// The real programs on a private desktop, headless: the help viewer, the
// tracker and the library caller, started as a user or another program
// would start them; every look at a window goes through deskctl, as a shell
// script would.

#include "ChildProcess.h"
#include "Deskctl.h"
#include "TempDir.h"
#include "TextFiles.h"
#include "TrackerCommands.h"
#include "WaitUntil.h"

#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pathwise::testing {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

inline const std::string kDemo = std::string(DEMO_DIR) + "/DEMO.HLP";
inline const std::string kTrackerHelp = std::string(TRACKER_HELP_DIR) + "/LODESTAR.HLP";

inline std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class TrackerSystemTest : public ::testing::Test {
protected:
    PrivateDesktop desktop_;
    TempDir settings_;
    std::deque<ChildProcess> programs_;

    void SetUp() override {
        ::setenv("PATHWISE_HOST", "headless", 1);
        ::setenv("PATHWISE_MODAL_TIMEOUT_MS", "30000", 1);
        ::setenv("PATHWISE_SETTINGS_DIR", settings_.path().c_str(), 1);
    }

    void TearDown() override {
        // What the desktop held when a test failed tells most of why.
        if (HasFailure()) {
            for (const auto& line : deskctlLines({"windows"}))
                std::cerr << "window: " << line << '\n';
            for (const auto& line : deskctlLines({"msgboxes"}))
                std::cerr << "message box: " << line << '\n';
            for (const auto& line : deskctlLines({"programs"}))
                std::cerr << "program: " << line << '\n';
        }
        for (const auto& box : deskctlLines({"msgboxes"}))
            (void)runDeskctl({"answer", box.substr(0, box.find(' ')), "OK"});
        // A viewer the tracker started is no child of ours: close it.
        if (const std::string viewer = deskctlLine({"find", "MS_WINHELP"}); !viewer.empty())
            (void)runDeskctl({"close", viewer});
    }

    ChildProcess& start(const std::string& program, const Lines& args) {
        programs_.emplace_back(builtProgram(program), args);
        return programs_.back();
    }

    std::string windowOf(const std::string& className) {
        std::string hwnd;
        (void)waitUntil([&] { return !(hwnd = deskctlLine({"find", className})).empty(); }, 10s);
        return hwnd;
    }

    bool titleBecomes(const std::string& hwnd, const std::string& title) {
        return waitUntil([&] { return deskctlLine({"title", hwnd}) == title; }, 10s);
    }

    // Whether the window's last paint (soon) holds the text.
    static bool paintShows(const std::string& hwnd, const std::string& text) {
        return waitUntil(
            [&] {
                for (const auto& line : deskctlLines({"paint", hwnd}))
                    if (contains(line, text))
                        return true;
                return false;
            },
            10s);
    }

    // The title of the topic a window of the viewer shows: its first text
    // (the hot spots under it name other topics).
    static std::string shownTitle(const std::string& hwnd) {
        for (const auto& line : deskctlLines({"paint", hwnd}))
            if (line.rfind("text ", 0) == 0) {
                const auto first = line.find('"');
                return line.substr(first + 1, line.rfind('"') - first - 1);
            }
        return {};
    }

    // Whether the viewer's window (soon) shows the topic with this title.
    static bool showsTopic(const std::string& hwnd, const std::string& title) {
        return waitUntil([&] { return shownTitle(hwnd) == title; }, 10s);
    }

    // The line of `windows` that lists the window.
    std::string stateOf(const std::string& hwnd) {
        for (const auto& line : deskctlLines({"windows"}))
            if (line.rfind(hwnd + " ", 0) == 0)
                return line;
        return {};
    }

    std::optional<std::string> messageBoxHolding(const std::string& text) {
        std::optional<std::string> found;
        (void)waitUntil(
            [&] {
                for (const auto& box : deskctlLines({"msgboxes"}))
                    if (contains(box, text))
                        found = box;
                return found.has_value();
            },
            10s);
        return found;
    }

    // The texts a window drew, top to bottom.
    static Lines rowsOf(const std::string& hwnd) {
        Lines rows;
        for (const auto& line : deskctlLines({"paint", hwnd}))
            if (line.rfind("text ", 0) == 0) {
                const auto first = line.find('"');
                rows.push_back(line.substr(first + 1, line.rfind('"') - first - 1));
            }
        return rows;
    }

    // The dialog of that caption once it shows; empty when none came.
    static std::string dialogNamed(const std::string& caption) {
        std::string dialog;
        (void)waitUntil(
            [&] {
                return !(dialog = deskctlLine({"find", "Dialog", caption})).empty();
            },
            10s);
        return dialog;
    }

    // The demo copied into `dir`, for a test that writes its project file;
    // answers the copy's help file.
    static std::string copyDemoTo(const std::filesystem::path& dir) {
        for (const char* name : {"DEMO.HLP", "DEMO.HPJ", "DEMO.KEY"})
            std::filesystem::copy_file(std::filesystem::path(DEMO_DIR) / name, dir / name);
        return (dir / "DEMO.HLP").string();
    }

    // The viewer shows the demo and has registered it with the library.
    void startViewerOnDemo(const std::string& file = kDemo) {
        start("winhelp", {file});
        ASSERT_FALSE(windowOf("MS_WINHELP").empty());
    }

    void writeWinIni(const std::string& lodestarKeys) {
        writeTextFile(settings_.path() / "WIN.INI", "[LODESTAR]\n" + lodestarKeys);
    }

    // The outer program's library calls, one run of the library caller.
    std::string callLibrary(const Lines& actions) {
        ChildProcess caller(builtProgram("lodestar_caller"), actions);
        std::string last;
        while (const auto line = caller.readLine(5s))
            last = *line;
        (void)caller.wait(5s);
        return last;
    }

    // Command 50 as a second start posts it, handled before deskctl returns.
    void resynchronise(const std::string& outline) {
        EXPECT_EQ(
            runDeskctl({"command", outline, std::to_string(cmd::Resynchronise), "--send"}).status,
            0);
    }

    std::string menuLine(const std::string& hwnd, const std::string& part) {
        for (const auto& line : deskctlLines({"menu", hwnd}))
            if (contains(line, part))
                return line;
        return {};
    }

    // A first tracker that follows the demo.
    std::string startFirstTracker(const Lines& args = {}) {
        start("pathwise", args);
        const std::string outline = windowOf("TrackerMain");
        EXPECT_FALSE(outline.empty());
        EXPECT_TRUE(titleBecomes(outline, "Tracker: DEMO.HLP"));
        // The first load shows the first topic; the viewer reports it and the
        // tracker follows. Keys sent before that report is taken would be
        // undone by it, so wait until the tracker has taken it.
        EXPECT_TRUE(paintShows(windowOf("MS_WINHELP"), "Ovenbird Bakery Planner Help"));
        EXPECT_TRUE(waitUntil([&] { return callLibrary({"pending"}) == "pending 0"; }, 10s));
        return outline;
    }
};

} // namespace pathwise::testing
