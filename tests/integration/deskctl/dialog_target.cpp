// A small headless program with a real modal dialog and a real message box,
// for driving from another program. Its main window (class "DialogTarget")
// opens the dialog "Your Name" on command 601; on OK it greets the name in a
// message box "Greeting" (OK and Cancel) and paints the name and the answer.
// It prints "ready HWND" once it runs.

#include "window/Application.h"
#include "window/Dialog.h"
#include "window/HeadlessHost.h"
#include "window/MessageBox.h"
#include "window/PaintContext.h"
#include "window/ResponseTable.h"

#include <iostream>

namespace pathwise::window {
namespace {

constexpr int cmAskName = 601;
constexpr int idName = 101;

DialogTemplate nameTemplate() {
    return DialogTemplate{.name = "NameDlg",
                          .caption = "Your Name",
                          .rect = {20, 20, 160, 60},
                          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          .font = std::nullopt,
                          .controls = {
                              {ControlKind::staticText, -1, "&Name:", {6, 8, 30, 10}},
                              {ControlKind::edit,
                               idName,
                               "",
                               {40, 6, 110, 12},
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
                              {ControlKind::defaultPushButton, IDOK, "OK", {40, 30, 40, 14}},
                              {ControlKind::pushButton, IDCANCEL, "Cancel", {90, 30, 40, 14}},
                          }};
}

class NameDialog : public Dialog {
public:
    NameDialog(Application& app, Hwnd owner) : Dialog(app, nameTemplate(), owner) {}
    std::string name;

protected:
    void onCommand(int id, int code) override {
        if (id == IDOK)
            name = itemText(idName);
        Dialog::onCommand(id, code);
    }
};

class TargetWindow : public Responds<TargetWindow, Window> {
public:
    using Responds::Responds;

    static const ResponseTable<TargetWindow>& responseTable() {
        static const ResponseTable<TargetWindow> table{
            onCommand(cmAskName, &TargetWindow::askName)};
        return table;
    }

    void paint(PaintContext& context, Rect) override {
        context.drawText({4, 4}, "name " + name_);
        context.drawText({4, 20}, "answer " + std::to_string(answer_));
    }

private:
    std::string name_;
    int answer_ = 0;

    void askName() {
        NameDialog dialog(app(), hwnd());
        if (dialog.execute() != IDOK)
            return;
        name_ = dialog.name;
        answer_ = messageBox(app(), hwnd(), "Hello " + name_, "Greeting", MB_OKCANCEL);
        invalidate();
    }
};

} // namespace
} // namespace pathwise::window

int main() {
    using namespace pathwise::window;
    auto app = Application::start("DIALOGS", std::make_unique<HeadlessHost>());
    if (!app)
        return 1;
    TargetWindow main(*app);
    if (!main.create(WindowSpec{.className = "DialogTarget", .title = "Dialogs"}))
        return 1;
    app->setMainWindow(&main);
    std::cout << "ready " << main.hwnd() << std::endl;
    return app->run();
}
