#include "Deskctl.h"

#include "ChildProcess.h"

namespace pathwise::testing {

using namespace std::chrono_literals;

DeskctlRun runDeskctl(const std::vector<std::string>& args) {
    ChildProcess process(builtProgram("deskctl"), args);
    DeskctlRun run;
    while (auto line = process.readLine(10s))
        run.lines.push_back(*line);
    run.status = process.wait(10s).value_or(-1);
    return run;
}

std::vector<std::string> deskctlLines(const std::vector<std::string>& args) {
    DeskctlRun run = runDeskctl(args);
    return run.status == 0 ? std::move(run.lines) : std::vector<std::string>{};
}

std::string deskctlLine(const std::vector<std::string>& args) {
    const DeskctlRun run = runDeskctl(args);
    return run.status == 0 && run.lines.size() == 1 ? run.lines[0] : std::string();
}

} // namespace pathwise::testing
