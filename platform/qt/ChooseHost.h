#pragma once

// Which host a program runs under: PATHWISE_HOST=headless asks for the
// headless host; otherwise the Qt host when there is a display to draw on
// (DISPLAY or WAYLAND_DISPLAY) or a Qt platform is named (QT_QPA_PLATFORM),
// else the headless host.
//
//     int main(int argc, char** argv) {
//         auto app = Application::start("MYPROG", pathwise::qt::chooseHost(argc, argv));

#include "window/Host.h"

#include <functional>
#include <memory>

namespace pathwise::qt {

enum class HostKind { headless, qt };

// The choice from an environment lookup (null for an unset variable).
using EnvironmentLookup = std::function<const char*(const char* name)>;
[[nodiscard]] HostKind chooseHostKind(const EnvironmentLookup& environment);

// The host for this process's environment. `argc` must outlive the host.
[[nodiscard]] std::unique_ptr<window::Host> chooseHost(int& argc, char** argv);

} // namespace pathwise::qt
