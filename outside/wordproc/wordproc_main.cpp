// wordproc: the authoring word processor's macro runner. It owns a window of
// class "OpusApp" and runs the authoring companion's steps through LODESTAR,
// one from its command line or many from a script file:
//
//   wordproc STEP WORD... [--OPTION[=VALUE]]...
//   wordproc --script FILE
//   wordproc --help
//
// Results go to the standard output, errors to the standard error; the exit
// status is 0 when every step was done, 1 when one failed, 2 for a command
// line or script it does not understand, 3 when the user ended the tracker
// without an answer.

#include "ScriptFile.h"
#include "StepLog.h"
#include "StepRunner.h"
#include "StepTable.h"
#include "TextFile.h"
#include "WordProcessorWindow.h"
#include "qt/ChooseHost.h"
#include "window/Application.h"

#include <iostream>

using namespace pathwise;
using namespace pathwise::wordproc;

namespace {

void printUsage(std::ostream& out) {
    out << "usage: wordproc STEP WORD... [--OPTION[=VALUE]]...\n"
           "       wordproc --script FILE   (one step a line)\n"
           "steps:\n"
        << stepsUsage();
}

// The steps of the command line: one step, or the lines of a script.
std::variant<std::vector<PlannedStep>, std::string> stepsOf(const std::vector<std::string>& args) {
    if (args.front() != "--script")
        return planSteps({ScriptLine{1, args}}, "");
    if (args.size() != 2)
        return std::string("usage: wordproc --script FILE");
    const auto script = readWholeFile(args[1]);
    if (!script)
        return "cannot read " + args[1];
    auto lines = readScript(*script);
    if (auto* wrong = std::get_if<std::string>(&lines))
        return args[1] + ": " + *wrong;
    return planSteps(std::get<std::vector<ScriptLine>>(lines), args[1]);
}

} // namespace

int main(int argc, char** argv) {
    auto host = qt::chooseHost(argc, argv); // takes the host's own options out of argv
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args.front() == "--help") {
        printUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? kExitUsage : kExitDone;
    }
    auto steps = stepsOf(args);
    if (auto* wrong = std::get_if<std::string>(&steps)) {
        std::cerr << "wordproc: " << *wrong << "\n";
        return kExitUsage;
    }

    auto app = window::Application::start("WORDPROC", std::move(host));
    if (!app) {
        std::cerr << "wordproc: cannot reach the desktop\n";
        return kExitFailed;
    }
    WordProcessorWindow window(*app);
    if (!window.open()) {
        std::cerr << "wordproc: cannot make its window\n";
        return kExitFailed;
    }
    app->setMainWindow(&window);
    StepLog log(std::cout, std::cerr, app.get(), &window);
    StepContext context{*app, log};
    return runSteps(context, std::get<std::vector<PlannedStep>>(steps));
}
