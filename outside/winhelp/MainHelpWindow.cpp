#include "MainHelpWindow.h"

#include "ViewerButtons.h"
#include "window/Application.h"
#include "window/HelpRequest.h"

namespace pathwise::winhelp {

using namespace window;

MainHelpWindow::MainHelpWindow(Application& app, ViewerActions& actions)
    : Responds(app, kHelpViewerClass, kButtonBarHeight), actions_(actions) {}

const ResponseTable<MainHelpWindow>& MainHelpWindow::responseTable() {
    static const ResponseTable<MainHelpWindow> table{
        onMessage(WM_HELPREQUEST, &MainHelpWindow::request),
        onMessage(WM_HELPRUN, &MainHelpWindow::run),
    };
    return table;
}

MessageResult MainHelpWindow::request(const Message& m) {
    const std::int32_t answer = actions_.answer(m);
    (void)app().post(hwnd(), WM_HELPRUN, m.wparam, m.lparam, m.text);
    return {answer, {}};
}

MessageResult MainHelpWindow::run(const Message& m) {
    actions_.carryOut(m);
    return {};
}

void MainHelpWindow::commandNotHandled(int id, const Message&) {
    actions_.pressed(id);
}

bool MainHelpWindow::canClose() {
    actions_.closing();
    return true;
}

} // namespace pathwise::winhelp
