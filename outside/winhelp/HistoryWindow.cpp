#include "HistoryWindow.h"

#include "window/Application.h"
#include "window/ControlFactory.h"
#include "window/HelpWindowClasses.h"
#include "window/ListBoxWindow.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr int kListId = 100;
constexpr Rect kPlace{420, 0, 640, 300};

} // namespace

bool HistoryWindow::open(Hwnd owner, const std::vector<std::string>& titles) {
    if (!create(WindowSpec{.className = window_class::HelpHistory,
                           .title = "History",
                           .style = WS_OVERLAPPEDWINDOW,
                           .rect = kPlace,
                           .owner = owner,
                           .visible = false}))
        return false;
    ControlTemplate list;
    list.kind = ControlKind::listBox;
    list.id = kListId;
    list.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY;
    list_ = makeControlWindow(app(), hwnd(), list, clientRect());
    if (!list_)
        return false;
    for (const auto& title : titles)
        add(title);
    // Shown once whole: another program looking for the list finds it filled.
    show(SW_SHOWNORMAL);
    return true;
}

// The newest visit goes on top, so the list reads from the topic shown now
// back to the first one. The list is filled in place, not through messages,
// so that no other program is served it half filled.
void HistoryWindow::add(const std::string& title) {
    auto* list = dynamic_cast<ListBoxWindow*>(list_.get());
    if (list == nullptr || !list->exists())
        return;
    (void)list->list().insertString(0, title);
    list->invalidate();
}

} // namespace pathwise::winhelp
