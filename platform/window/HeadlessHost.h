#pragma once

// The host that draws nothing: each paint goes to a recording, kept on the
// window for tests and automation; input comes only from the desktop.

#include "window/Host.h"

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
    void beep(Beep kind) override;
    const char* name() const override { return "headless"; }

    int beeps() const { return beeps_; }

private:
    FrameMetrics frame_;
    int beeps_ = 0;
};

} // namespace pathwise::window
