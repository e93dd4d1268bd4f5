#pragma once

// The viewer's history window (class "MS_WIN_PATH"): its first and only
// child is a list box with one title per visit, the newest first.

#include "window/ControlWindow.h"
#include "window/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace pathwise::winhelp {

class HistoryWindow : public window::Window {
public:
    using Window::Window;

    bool open(window::Hwnd owner, const std::vector<std::string>& titles);
    void add(const std::string& title);

private:
    std::unique_ptr<window::ControlWindow> list_;
};

} // namespace pathwise::winhelp
