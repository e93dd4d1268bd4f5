#include "qt/ChooseHost.h"

#include "qt/QtHost.h"
#include "window/HeadlessHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pathwise::qt {

namespace {

// The first rule whose variable is set (to `value`, when it names one)
// decides; with none, the headless host.
struct Rule {
    const char* variable;
    const char* value;
    HostChoice choice;
};

constexpr Rule kRules[] = {
    {"PATHWISE_HOST", "headless", {HostKind::headless, {}, false, false}},
    {"QT_QPA_PLATFORM", nullptr, {HostKind::qt, {}, false, false}},
    {"DISPLAY", nullptr, {HostKind::qt, "xcb", false, false}},
    {"WAYLAND_DISPLAY", nullptr, {HostKind::qt, "wayland", true, false}},
};
constexpr HostChoice kNoDisplay{HostKind::headless, {}, false, true};

bool matches(const Rule& rule, const EnvironmentLookup& environment) {
    const char* value = environment(rule.variable);
    if (value == nullptr || *value == '\0')
        return false;
    return rule.value == nullptr || std::string_view(value) == rule.value;
}

// The platform goes into the environment rather than onto the command line:
// the programs a program starts inherit it and so run on the same platform,
// taking it as the user's choice (no second notice).
void askForPlatform(std::string_view platform) {
    if (!platform.empty())
        ::setenv("QT_QPA_PLATFORM", std::string(platform).c_str(), 1);
}

} // namespace

HostChoice chooseHostFor(const EnvironmentLookup& environment) {
    for (const Rule& rule : kRules)
        if (matches(rule, environment))
            return rule.choice;
    return kNoDisplay;
}

static std::string noticeFrom(std::string_view program, std::string_view text) {
    const auto slash = program.find_last_of('/');
    if (slash != std::string_view::npos)
        program.remove_prefix(slash + 1);
    return program.empty() ? std::string(text) : std::string(program) + ": " + std::string(text);
}

std::string placementNotice(std::string_view program) {
    return noticeFrom(program,
                      "running on Wayland without an X server; the compositor places the windows");
}

std::string noDisplayNotice(std::string_view program) {
    return noticeFrom(program, "no display found (DISPLAY, WAYLAND_DISPLAY): the windows are not "
                               "shown; run under a display, or drive the programs with deskctl "
                               "(see Automation in the README)");
}

std::unique_ptr<window::Host> chooseHost(int& argc, char** argv) {
    const HostChoice choice = chooseHostFor([](const char* name) { return std::getenv(name); });
    if (choice.kind == HostKind::qt) {
        askForPlatform(choice.qtPlatform);
        if (choice.placementNotice)
            std::fprintf(stderr, "%s\n", placementNotice(argc > 0 ? argv[0] : "").c_str());
        return std::make_unique<QtHost>(argc, argv);
    }
    // The programs this one starts run headless too, and quietly: the user
    // has been told once.
    if (choice.noDisplayNotice) {
        std::fprintf(stderr, "%s\n", noDisplayNotice(argc > 0 ? argv[0] : "").c_str());
        ::setenv("PATHWISE_HOST", "headless", 1);
    }
    // A picture asked of this program cannot be made without a display; the
    // request is not handed on to the programs it starts either.
    ::unsetenv("PATHWISE_SCREENSHOT");
    return std::make_unique<window::HeadlessHost>();
}

} // namespace pathwise::qt
