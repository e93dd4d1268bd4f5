#pragma once

// What the GUI tests share: a window that keeps a journal of the messages it
// gets and paints with a routine the test gives, and a fixture with a desktop
// of its own and an application under the Qt host (offscreen).

#include "TempDir.h"
#include "qt/FrameWidget.h"
#include "qt/QtHost.h"
#include "window/Application.h"
#include "window/Window.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace pathwise::qt {

class JournalWindow : public window::Window {
public:
    using Window::Window;

    std::vector<window::Message> journal;
    std::vector<int> commands;
    std::function<void(window::PaintContext&)> painter;
    bool scrolls = true; // whether scroll messages move the scroller

    void paint(window::PaintContext& context, window::Rect) override;
    bool dispatchCommand(int id) override;
    std::optional<window::MessageResult> dispatchMessage(const window::Message& m) override;

    // The messages of one kind, in order.
    [[nodiscard]] std::vector<window::Message> received(window::MessageId msg) const;
};

class GuiTest : public ::testing::Test {
protected:
    pathwise::testing::PrivateDesktop desktop_;
    int argc_ = 0;
    std::unique_ptr<window::Application> app_ =
        window::Application::start("GUITEST", std::make_unique<QtHost>(argc_, nullptr));

    QtHost& host() { return static_cast<QtHost&>(app_->host()); }
    std::unique_ptr<JournalWindow> makeWindow(window::WindowSpec spec,
                                              std::optional<window::Menu> menu = std::nullopt);
    FrameWidget& frameOf(const window::Window& window);
    // Serves the framework's queue and paints, then Qt's events.
    void settle();
};

[[nodiscard]] window::WindowSpec mainSpec(std::string title = "Journal");

} // namespace pathwise::qt
