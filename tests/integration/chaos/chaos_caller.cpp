// A program for the chaos test: it loads LODESTAR, owns a window of class
// "ChaosCaller" that answers what is sent to it, and until it is killed calls
// the library's exports and writes settings at random, serving its messages
// between the calls. It prints one line for each call that has returned:
//
//   ready HWND
//   call EXPORT RESULT                  DISPLAYTEXT, REGISTERFILE, UP1LEVEL, ...
//   wrote FILE SECTION KEY VALUE        a profile write that has completed
//
// FILE is "winini" (WIN.INI in PATHWISE_SETTINGS_DIR) or "project" (the help
// project file). Every key is written once, so each printed write must be
// found in its file whatever happens to the program afterwards.
//
//   chaos_caller run NAME SEED HELPFILE PROJECTFILE
//   chaos_caller state       prints the shared state's checks and ends:
//       "state registered=TEXT selection=N tracker=HWND sound=1|0"

#include "LodestarTesting.h"
#include "lodestar.h"
#include "profile/PrivateProfile.h"
#include "profile/WinIni.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Window.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using pathwise::window::Application;
using namespace pathwise::lodestar;

// The demo's topics are numbered 0 to 159.
constexpr int kTopics = 160;

struct Caller {
    std::string name;
    std::string seed;
    std::string helpFile;
    std::string projectFile;
    std::mt19937 random;
    int written = 0;

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    void call(const char* name, int result) {
        std::cout << "call " << name << ' ' << result << std::endl;
    }

    // A fresh key and value, written once.
    void write(bool toProject) {
        const std::string section = "Chaos" + name;
        const std::string key = "K" + seed + "_" + std::to_string(++written);
        const std::string value = "v" + seed + "." + std::to_string(written);
        const bool done =
            toProject
                ? pathwise::profile::writePrivateProfileString(section, key, value, projectFile)
                : pathwise::profile::writeProfileString(section, key, value);
        if (done)
            std::cout << "wrote " << (toProject ? "project " : "winini ") << section << ' ' << key
                      << ' ' << value << std::endl;
    }

    void step() {
        switch (pick(8)) {
        case 0:
        case 1:
            return call("DISPLAYTEXT", DISPLAYTEXT(static_cast<int16_t>(pick(kTopics))));
        case 2:
            return call("REGISTERFILE", REGISTERFILE(helpFile.c_str()));
        case 3:
            return call("UP1LEVEL", UP1LEVEL());
        case 4:
            return call(pick(2) == 0 ? "SHOWNEXT" : "SHOWPREVIOUS",
                        pick(2) == 0 ? SHOWNEXT() : SHOWPREVIOUS());
        case 5:
            return call("GETHELPSELECT", GETHELPSELECT());
        default:
            return write(pick(2) == 0);
        }
    }
};

int run(const std::vector<std::string>& args) {
    auto app =
        Application::start("CHAOSCALLER", std::make_unique<pathwise::window::HeadlessHost>());
    if (!app) {
        std::cerr << "chaos_caller: no desktop\n";
        return 1;
    }
    pathwise::window::Window window(*app);
    if (!window.create({.className = "ChaosCaller", .title = "Caller " + args[0]}))
        return 1;
    std::cout << "ready " << window.hwnd() << std::endl;
    Caller caller{args[0], args[1], args[2], args[3], std::mt19937(std::stoul(args[1])), 0};
    for (;;) {
        caller.step();
        (void)app->runUntil([] { return false; }, std::chrono::milliseconds(5 + caller.pick(20)));
    }
}

template <std::size_t N> bool terminated(const char (&text)[N]) {
    return ::strnlen(text, N) < N;
}

// Whatever was killed at any moment, the state reads whole: every text
// terminated, every flag 0 or 1, the selection a topic or none.
bool sound(const LibraryState& state) {
    bool ok = terminated(state.registeredFile) && terminated(state.pickedTopic) &&
              terminated(state.searchPhrase);
    for (const MapSlot& slot : state.mapTable)
        ok = ok && terminated(slot.contextText) && terminated(slot.titleText) &&
             (slot.filled == 0 || slot.filled == 1);
    return ok && (state.selectionPending == 0 || state.selectionPending == 1) &&
           (state.keepFocus == 0 || state.keepFocus == 1) && state.helpSelection >= -1 &&
           state.helpSelection < kTopics;
}

int printState() {
    auto app =
        Application::start("CHAOSCALLER", std::make_unique<pathwise::window::HeadlessHost>());
    if (!app)
        return 1;
    const auto snapshot = testing::stateSnapshot();
    const LibraryState& state = *snapshot;
    std::cout << "state registered=" << state.registeredFile << " selection=" << state.helpSelection
              << " tracker=" << state.trackerWindow << " sound=" << (sound(state) ? 1 : 0)
              << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "run")
        return run({args.begin() + 1, args.end()});
    if (args.size() == 1 && args[0] == "state")
        return printState();
    std::cerr << "usage: chaos_caller run NAME SEED HELPFILE PROJECTFILE | state\n";
    return 2;
}
