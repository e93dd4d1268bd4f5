#pragma once

// The host that draws nothing: each paint goes to a recording, kept here
// for tests and automation (deskctl paint); input comes only from the
// desktop; modal dialogs and the common dialogs take the answers a test
// registered in its answer script, else wait for automation.

#include "window/AnswerScript.h"
#include "window/Host.h"
#include "window/Message.h"

#include <map>

namespace pathwise::window {

// The frame the headless host gives a window, in pixels.
struct FrameMetrics {
    int caption = 18;
    int menuBar = 18;
    int border = 4;
    int scrollBar = 16;
};

class HeadlessHost : public Host {
public:
    void paint(Window& window) override;
    Size clientSizeFor(const Window& window) const override;
    void waitForInput(Application& app, std::chrono::milliseconds limit) override;
    void windowDestroyed(Window& window) override;
    void beep(Beep kind) override;
    const char* name() const override { return "headless"; }

    std::vector<std::string> lastPaint(const Window& window) const override;
    AnswerScript* answerScript() override { return &answers_; }
    OpenFileResult openFileDialog(Application& app, const OpenFileRequest& request) override;
    ColorResult chooseColor(Application& app, const ColorRequest& request) override;

    int beeps() const { return beeps_; }

private:
    FrameMetrics frame_;
    int beeps_ = 0;
    std::map<Hwnd, std::vector<std::string>> paints_;
    AnswerScript answers_;
};

} // namespace pathwise::window
