#pragma once

// What draws the framework's windows and brings in the user's input. Two hosts
// exist: the headless host (draws nothing, records paints) and the Qt host.
// The framework's model is the truth in both: a host mirrors it.

#include "window/CommonDialogTypes.h"
#include "window/DialogTemplate.h"
#include "window/DialogUnits.h"
#include "window/Geometry.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathwise::window {

class Application;
class AnswerScript;
class Window;

enum class Beep { Default, Asterisk };

class Host {
public:
    virtual ~Host() = default;

    // The application is on the desktop: the host may tell it the screen.
    virtual void attached(Application&) {}
    virtual void windowCreated(Window&) {}
    virtual void windowDestroyed(Window&) {}
    // The caption, rectangle, show state or top-most flag changed.
    virtual void windowChanged(Window&) {}
    // The desktop made this window the active one (another program may have
    // asked): the host brings it to the front.
    virtual void windowActivated(Window&) {}
    virtual void menuChanged(Window&) {}
    virtual void scrollerChanged(Window&) {}
    // Paint the window's client area now (the queue is empty).
    virtual void paint(Window& window) = 0;
    // The client size the host gives a window of this outer rectangle.
    virtual Size clientSizeFor(const Window& window) const = 0;

    // Waits up to `limit` for input: the desktop's events, the user's.
    virtual void waitForInput(Application& app, std::chrono::milliseconds limit) = 0;
    // Puts what was painted on the screen now, taking no input.
    virtual void drawNow(Application&) {}

    virtual void beep(Beep) {}
    // The name the program shows its user (window captions, task lists).
    virtual void programNamed(const std::string& /*name*/) {}

    // A picture file that paint code then draws by `name` (drawBitmap). A host
    // that draws loads it; one that only records has nothing to load.
    virtual void addPicture(const std::string& /*name*/, const std::filesystem::path& /*file*/) {}
    // The same for a picture given as the bytes of such a file (PNG, JPEG, GIF, BMP).
    virtual void addPictureBytes(const std::string& /*name*/, std::string_view /*bytes*/) {}

    // What a host records for tests and automation: the text of a window's
    // last paint, and answers registered in advance for the next modal
    // dialogs. The headless host keeps both; a host that draws keeps none.
    virtual std::vector<std::string> lastPaint(const Window&) const { return {}; }
    virtual AnswerScript* answerScript() { return nullptr; }

    // Dialog units follow the dialog font (the template's, else the host's
    // own); a host that draws measures it.
    virtual DialogBaseUnits dialogBaseUnits(const std::optional<DialogFont>& /*font*/) const {
        return {};
    }

    // The common dialogs. Without a user to ask (the headless host), they are
    // cancelled: ok false, error code 0. See CommonDialogs.h for the calls.
    virtual OpenFileResult openFileDialog(Application&, const OpenFileRequest&) { return {}; }
    virtual ColorResult chooseColor(Application&, const ColorRequest& request) {
        return ColorResult{false, request.initial, request.customColors, 0};
    }
    virtual const char* name() const = 0;
};

} // namespace pathwise::window
