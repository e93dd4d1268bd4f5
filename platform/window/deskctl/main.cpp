// deskctl: acts on the windows of the desktop from a shell or a test.
// One command per run; its records go to standard output, one per line;
// exit status 0 on success, 1 with a message on standard error on failure.

#include "CommandTable.h"
#include "DesktopClient.h"
#include "Failure.h"

#include <iostream>
#include <string>
#include <vector>

namespace pathwise::deskctl {
namespace {

int fail(const std::string& message) {
    std::cerr << "deskctl: " << message << '\n';
    return 1;
}

Arguments argumentsFor(const Command& command, const std::vector<std::string>& words) {
    Arguments args = Arguments::parse(words, command.options);
    if (args.count() < command.minOperands() || args.count() > command.maxOperands())
        throw Failure("usage: deskctl " + command.usage());
    return args;
}

int run(const std::vector<std::string>& words) {
    if (words.empty() || words[0] == "help" || words[0] == "--help") {
        printUsage(words.empty() ? std::cerr : std::cout);
        return words.empty() ? 1 : 0;
    }
    const Command* command = findCommand(words[0]);
    if (command == nullptr)
        return fail("unknown command " + words[0] + " (deskctl help lists them)");
    const Arguments args =
        argumentsFor(*command, std::vector<std::string>(words.begin() + 1, words.end()));
    auto desktop = desktop::DesktopClient::connect("DESKCTL");
    if (!desktop)
        return fail("cannot reach the desktop: " + desktop.error().message);
    Context ctx(**desktop, args, std::cout);
    command->run(ctx);
    std::cout.flush();
    return std::cout ? 0 : fail("cannot write the output");
}

} // namespace
} // namespace pathwise::deskctl

int main(int argc, char** argv) {
    try {
        return pathwise::deskctl::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const pathwise::deskctl::Failure& failure) {
        return pathwise::deskctl::fail(failure.what());
    }
}
