#include "GuiFixture.h"

#include <QCoreApplication>

namespace pathwise::qt {

using namespace pathwise::window;

void JournalWindow::paint(PaintContext& context, Rect) {
    if (painter)
        painter(context);
}

bool JournalWindow::dispatchCommand(int id) {
    commands.push_back(id);
    return true;
}

std::optional<MessageResult> JournalWindow::dispatchMessage(const Message& m) {
    journal.push_back(m);
    // The framework's default scrolls; a window that does not scroll takes the message.
    if ((m.msg == WM_VSCROLL || m.msg == WM_HSCROLL) && !scrolls)
        return MessageResult{};
    return std::nullopt;
}

std::vector<Message> JournalWindow::received(MessageId msg) const {
    std::vector<Message> found;
    for (const Message& m : journal)
        if (m.msg == msg)
            found.push_back(m);
    return found;
}

WindowSpec mainSpec(std::string title) {
    return WindowSpec{.className = "Journal",
                      .title = std::move(title),
                      .style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                      .rect = {100, 100, 500, 400}};
}

std::unique_ptr<JournalWindow> GuiTest::makeWindow(WindowSpec spec, std::optional<Menu> menu) {
    auto window = std::make_unique<JournalWindow>(*app_);
    if (menu)
        window->setMenu(std::move(*menu));
    EXPECT_TRUE(window->create(spec));
    settle();
    return window;
}

FrameWidget& GuiTest::frameOf(const Window& window) {
    FrameWidget* frame = host().frameOf(window);
    EXPECT_NE(frame, nullptr);
    return *frame;
}

void GuiTest::settle() {
    for (int round = 0; round < 3; ++round) {
        app_->yield();
        QCoreApplication::processEvents();
    }
}

} // namespace pathwise::qt
