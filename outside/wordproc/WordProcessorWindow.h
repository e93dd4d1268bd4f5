#pragma once

// The word processor's main window (class "OpusApp"): the window the tracker
// and the library give the focus back to. It shows what the steps have
// printed, the latest lines last.

#include "window/Window.h"

#include <deque>
#include <string>

namespace pathwise::wordproc {

class WordProcessorWindow : public window::Window {
public:
    explicit WordProcessorWindow(window::Application& app);

    bool open();
    void addLine(std::string line);

    void paint(window::PaintContext& context, window::Rect invalid) override;

private:
    std::deque<std::string> lines_;
};

} // namespace pathwise::wordproc
