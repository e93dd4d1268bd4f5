#pragma once

// Beeps, as the host makes them (the headless host counts them).

#include "window/Host.h"

namespace pathwise::window {

void messageBeep(Application& app, Beep kind = Beep::Default);

// The beep of a message box icon: MB_ICONASTERISK the asterisk sound, others the default.
Beep beepForIcon(unsigned flags);

} // namespace pathwise::window
