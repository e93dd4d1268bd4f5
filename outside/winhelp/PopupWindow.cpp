#include "PopupWindow.h"

#include "TopicDrawing.h"
#include "window/Application.h"
#include "window/PaintContext.h"

#include <algorithm>
#include <utility>

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr int kWidest = 380;  // a pop-up's widest, with its margins
constexpr int kHighest = 420; // its highest
constexpr int kMargin = 8;
constexpr Color kBorderColour = Color::rgb(0, 0, 0);

} // namespace

PopupWindow::PopupWindow(Application& app, TopicLinks& links) : Responds(app), links_(links) {}

const ResponseTable<PopupWindow>& PopupWindow::responseTable() {
    static const ResponseTable<PopupWindow> table{
        onMessage(WM_LBUTTONDOWN, &PopupWindow::wmLButtonDown),
        onMessage(WM_KEYDOWN, &PopupWindow::wmKeyDown),
    };
    return table;
}

bool PopupWindow::open(TopicPage page, Point screen, Hwnd owner) {
    close();
    view_.show(std::move(page));
    sized_ = false;
    if (!create(WindowSpec{.className = kPopupClass,
                           .title = view_.page().title,
                           .style = WS_POPUP,
                           .rect = Rect::at(screen, {kWidest, 2 * kMargin + 16}),
                           .owner = owner}))
        return false;
    show(SW_SHOWNORMAL);
    (void)app().desktop().setFocus(hwnd());
    return true;
}

void PopupWindow::close() {
    if (exists())
        destroy();
    view_.clear();
}

// The text's size decides the window's: after the first paint it is as large
// as the text.
void PopupWindow::paint(PaintContext& context, Rect) {
    if (!view_.hasText())
        return;
    view_.layOut(context, kWidest - 2 * kMargin - 2, false);
    const TopicLayout& text = view_.body();
    const Size wanted{std::min(kWidest, text.usedWidth + 2 * kMargin + 2),
                      std::min(kHighest, text.height + 2 * kMargin + 2)};
    DrawTopicLayout(context, text, {kMargin + 1, kMargin + 1}, 0, clientSize().height);
    const Rect client = clientRect();
    context.fillRect({0, 0, client.right, 1}, kBorderColour);
    context.fillRect({0, client.bottom - 1, client.right, client.bottom}, kBorderColour);
    context.fillRect({0, 0, 1, client.bottom}, kBorderColour);
    context.fillRect({client.right - 1, 0, client.right, client.bottom}, kBorderColour);
    if (!std::exchange(sized_, true) && clientSize() != wanted) {
        const Rect outer = windowRect();
        move(Rect::at({outer.left, outer.top}, wanted));
        invalidate();
    }
}

MessageResult PopupWindow::wmLButtonDown(const Message& m) {
    std::optional<helpsource::Link> link;
    if (view_.hasText())
        link =
            view_.body().linkAt({loWord(m.lparam) - kMargin - 1, hiWord(m.lparam) - kMargin - 1});
    const Rect outer = windowRect();
    close();
    if (link)
        links_.follow(*link, {}, {outer.left + loWord(m.lparam), outer.top + hiWord(m.lparam)});
    return {};
}

MessageResult PopupWindow::wmKeyDown(const Message& m) {
    if (m.wparam == VK_ESCAPE)
        close();
    return {};
}

} // namespace pathwise::winhelp
