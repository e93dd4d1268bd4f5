// A program that loads LODESTAR and calls one export per action of its
// command line, printing "ACTION RESULT" for each. Module "LODECALLER".
//
//   display N | monitor N | select | focus N | register NAME | hfname |
//   up1level | searchword | searchtitle | terminate | ldll CODE | signal N |
//   settopic TEXT | readsearch | searchtopic PHRASE | jumptotopic | context N |
//   title N
//       call the export of that name
//   signalstate      print the code signalled last (the shared state's)
//   listwindow       print the list box the tracker handed over (SETLISTWINDOW)
//   pending          print whether a reported topic waits for the tracker
//   secondary FILE   the help call: topic 0 of FILE in the viewer's secondary
//                    window "second"; prints 1 when the viewer took it
//   mapsave FILE     40 times: STOREARRAY("top00000010", "Theirs") and
//                    SAVEMAPVALUES(FILE, 1); prints how many saves wrote
//   answer CAPTION   answer the next message box with that caption with OK
//   shown            print the captions of the message boxes shown so far
//   hold             take the state's lock, half-write the state, print
//                    "holding" and wait to be killed
//   wait             print "waiting" and wait to be killed (holding the state)
//
// "--bare" as the first argument: make no application object; the library
// then makes its own.

#include "HeadlessRecords.h"
#include "LodestarTesting.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Messages.h"
#include "window/WinHelp.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using pathwise::window::Application;

int16_t number(const std::string& word) {
    return static_cast<int16_t>(std::stoi(word));
}

using WithArgument = std::function<std::string(const std::string&)>;
using Plain = std::function<std::string()>;

const std::map<std::string, WithArgument>& withArgument() {
    static const std::map<std::string, WithArgument> actions{
        {"display", [](const std::string& a) { return std::to_string(DISPLAYTEXT(number(a))); }},
        {"monitor", [](const std::string& a) { return std::to_string(MONITORSELECT(number(a))); }},
        {"focus", [](const std::string& a) { return std::to_string(FOCUSTRACKER(number(a))); }},
        {"register", [](const std::string& a) { return std::to_string(REGISTERFILE(a.c_str())); }},
        {"ldll",
         [](const std::string& a) {
             return std::to_string(LDLLHANDLER(static_cast<uint16_t>(std::stoi(a)), 0, 0));
         }},
        {"signal", [](const std::string& a) { return std::to_string(SIGNALDLL(number(a))); }},
        {"secondary",
         [](const std::string& file) {
             return std::to_string(pathwise::window::winHelp(
                 *Application::current(), 0, file + ">second", pathwise::window::HELP_CONTEXT, 0));
         }},
        {"settopic", [](const std::string& a) { return std::string(SETTOPICNUM(a.c_str())); }},
        {"searchtopic",
         [](const std::string& a) { return std::to_string(SEARCHTOPIC(a.c_str())); }},
        {"context",
         [](const std::string& a) {
             const char* text = GETCONTEXTSTRING(number(a));
             return std::string(text != nullptr ? text : "(null)");
         }},
        {"title",
         [](const std::string& a) {
             const char* text = GETTITLESTRING(number(a));
             return std::string(text != nullptr ? text : "(null)");
         }},
        {"mapsave",
         [](const std::string& file) {
             int written = 0;
             for (int i = 0; i < 40; ++i) {
                 STOREARRAY("top00000010", "Theirs");
                 written += SAVEMAPVALUES(file.c_str(), 1);
             }
             return std::to_string(written);
         }},
        {"answer",
         [](const std::string& caption) {
             pathwise::testing::answers(*Application::current())
                 .answer(caption, pathwise::window::IDOK);
             return std::string("registered");
         }},
    };
    return actions;
}

const std::map<std::string, Plain>& plain() {
    static const std::map<std::string, Plain> actions{
        {"select", [] { return std::to_string(GETHELPSELECT()); }},
        {"hfname", [] { return std::string(GETHFNAME()); }},
        {"up1level", [] { return std::to_string(UP1LEVEL()); }},
        {"searchword", [] { return std::to_string(SEARCHWORD()); }},
        {"jumptotopic", [] { return std::string(JUMPTOTOPIC()); }},
        {"searchtitle", [] { return std::to_string(SEARCHTITLE()); }},
        {"terminate", [] { return std::to_string(TERMINATETRACKER()); }},
        {"readsearch", [] { return std::string(READSEARCHTOPIC()); }},
        {"signalstate",
         [] { return std::to_string(pathwise::lodestar::testing::stateSnapshot()->signalState); }},
        {"pending",
         [] {
             return std::to_string(pathwise::lodestar::testing::stateSnapshot()->selectionPending);
         }},
        {"listwindow",
         [] {
             return std::to_string(pathwise::lodestar::testing::stateSnapshot()->resultListWindow);
         }},
        {"shown",
         [] {
             std::string captions;
             for (const auto& caption : pathwise::testing::answers(*Application::current()).shown())
                 captions += (captions.empty() ? "" : "|") + caption;
             return captions;
         }},
        {"hold",
         []() -> std::string {
             pathwise::lodestar::testing::holdLockMidWrite(
                 [] { std::cout << "holding" << std::endl; });
         }},
        {"wait",
         []() -> std::string {
             std::cout << "waiting" << std::endl;
             for (;;)
                 ::pause();
         }},
    };
    return actions;
}

int runActions(int first, int argc, char** argv) {
    for (int i = first; i < argc; ++i) {
        const std::string action = argv[i];
        if (auto it = plain().find(action); it != plain().end()) {
            std::cout << action << ' ' << it->second() << std::endl;
        } else if (auto with = withArgument().find(action);
                   with != withArgument().end() && i + 1 < argc) {
            std::cout << action << ' ' << with->second(argv[++i]) << std::endl;
        } else {
            std::cerr << "lodestar_caller: unknown action " << action << '\n';
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::string(argv[1]) == "--bare";
    std::unique_ptr<Application> app;
    if (!bare) {
        app = Application::start("LODECALLER", std::make_unique<pathwise::window::HeadlessHost>());
        if (!app) {
            std::cerr << "lodestar_caller: no desktop\n";
            return 1;
        }
    }
    return runActions(bare ? 2 : 1, argc, argv);
}
