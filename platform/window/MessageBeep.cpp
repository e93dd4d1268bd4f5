/*
 * Routes beeps to the application's host and picks the beep for a message box icon.
 */
#include "window/MessageBeep.h"

#include "window/Application.h"

namespace pathwise::window {

void messageBeep(Application& app, Beep kind) {
    app.host().beep(kind);
}

Beep beepForIcon(unsigned flags) {
    return (flags & MB_ICONMASK) == MB_ICONASTERISK ? Beep::Asterisk : Beep::Default;
}

} // namespace pathwise::window
