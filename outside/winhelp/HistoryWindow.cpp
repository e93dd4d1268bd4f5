#include "HistoryWindow.h"

#include "window/Application.h"
#include "window/ControlFactory.h"
#include "window/HelpWindowClasses.h"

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
                           .owner = owner}))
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
    return true;
}

void HistoryWindow::add(const std::string& title) {
    if (list_ && list_->exists())
        (void)app().send(list_->hwnd(), LB_ADDSTRING, 0, 0, title);
}

} // namespace pathwise::winhelp
