#include "qt/ChooseHost.h"

#include "qt/QtHost.h"
#include "window/HeadlessHost.h"

#include <cstdlib>
#include <string_view>

namespace pathwise::qt {

namespace {

bool isSet(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

} // namespace

HostKind chooseHostKind(const EnvironmentLookup& environment) {
    const char* wanted = environment("PATHWISE_HOST");
    if (wanted != nullptr && std::string_view(wanted) == "headless")
        return HostKind::headless;
    if (isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY") ||
        isSet(environment, "QT_QPA_PLATFORM"))
        return HostKind::qt;
    return HostKind::headless;
}

std::unique_ptr<window::Host> chooseHost(int& argc, char** argv) {
    if (chooseHostKind([](const char* name) { return std::getenv(name); }) == HostKind::qt)
        return std::make_unique<QtHost>(argc, argv);
    // A picture asked of this program cannot be made without a display; the
    // request is not handed on to the programs it starts either.
    ::unsetenv("PATHWISE_SCREENSHOT");
    return std::make_unique<window::HeadlessHost>();
}

} // namespace pathwise::qt
