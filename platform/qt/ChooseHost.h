#pragma once

// Which host a program runs under, and on which Qt platform:
// - PATHWISE_HOST=headless asks for the headless host;
// - a Qt platform the user named (QT_QPA_PLATFORM) is kept;
// - an X server (DISPLAY), also beside a Wayland session (XWayland), gives
//   Qt's xcb platform, where the programs place their windows themselves;
// - Wayland alone (WAYLAND_DISPLAY) gives Qt's wayland platform: the
//   compositor places every top-level window, and the program says so once;
// - no display at all gives the headless host, and the program says once
//   that its windows are not shown.
//
//     int main(int argc, char** argv) {
//         auto app = Application::start("MYPROG", pathwise::qt::chooseHost(argc, argv));

#include "window/Host.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pathwise::qt {

enum class HostKind { headless, qt };

struct HostChoice {
    HostKind kind = HostKind::headless;
    // The Qt platform to ask for; empty keeps the user's QT_QPA_PLATFORM.
    std::string_view qtPlatform;
    // Window placement is left to the compositor: tell the user.
    bool placementNotice = false;
    // No display was found: tell the user that nothing is shown.
    bool noDisplayNotice = false;
};

// The choice from an environment lookup (null for an unset variable).
using EnvironmentLookup = std::function<const char*(const char* name)>;
[[nodiscard]] HostChoice chooseHostFor(const EnvironmentLookup& environment);

// The one line written to standard error when placement is left to the
// compositor; `program` is the program's path (argv[0]).
[[nodiscard]] std::string placementNotice(std::string_view program);

// The one line written to standard error when no display is found.
[[nodiscard]] std::string noDisplayNotice(std::string_view program);

// The host for this process's environment. `argc` must outlive the host.
[[nodiscard]] std::unique_ptr<window::Host> chooseHost(int& argc, char** argv);

} // namespace pathwise::qt
