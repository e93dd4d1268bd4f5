// A small headless program for deskctl's tests. Its main window (class
// "AutomationTarget", title "Target") has a menu with check marks, an
// accelerator table, a paint of three text lines, a scroller, and children:
// a label (id 7), a list (id 8) and a button (id 9). Its commands and the
// user's actions show in its title; the mouse messages it received are
// answered to WM_USER + 1 and forgotten on WM_USER + 2. Command 501 opens a
// window of class "MessageBox" whose answer shows in the main title; command
// 502 makes such a box and leaves it hidden, as a box is while it is built.
// It prints "ready HWND" once it runs.

#include "window/Application.h"
#include "window/Automation.h"
#include "window/HeadlessHost.h"
#include "window/PaintContext.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace pathwise::window {
namespace {

using Item = MenuItem;

constexpr int cmNew = 101;
constexpr int cmWide = 201;
constexpr int cmNarrow = 202;
constexpr int cmBack = 301;
constexpr int cmAbout = 401;
constexpr int cmAsk = 501;
constexpr int cmAskHidden = 502;
constexpr MessageId wmJournal = WM_USER + 1;
constexpr MessageId wmForget = WM_USER + 2;

Menu targetMenu() {
    return Menu{
        Item::popupOf("&File", {Item::item(cmNew, "&New\t(Ctrl-N)"), Item::separator(),
                                Item::item(cmAsk, "&Ask")}),
        Item::popupOf("&View", {Item::item(cmWide, "&Wide", {.checked = true}),
                                Item::item(cmNarrow, "&Narrow", {.grayed = true})}),
        Item::item(cmBack, "<="),
        Item::popupOf("\a&Help", {Item::item(cmAbout, "&About\t(F1)")}),
    };
}

AcceleratorTable targetAccelerators() {
    return AcceleratorTable{
        Accelerator::controlCharacter('N', cmNew),
        Accelerator::virtualKey(VK_F1, cmAbout),
        Accelerator::character('?', cmBack),
    };
}

std::string mouseNote(const Message& m) {
    return std::to_string(m.msg) + ' ' + std::to_string(loWord(m.lparam)) + ' ' +
           std::to_string(hiWord(m.lparam)) + " mk=" + std::to_string(m.wparam);
}

// A child that reports to a callback what the user did in it.
using Report = std::function<void(const std::string&)>;

// A list of three items, as a list box answers for them.
class TargetList : public Responds<TargetList, Window> {
public:
    TargetList(Application& app, Report report) : Responds(app), report_(std::move(report)) {}

    static const ResponseTable<TargetList>& responseTable() {
        static const ResponseTable<TargetList> table{
            onMessage(LB_GETCOUNT, &TargetList::count),
            onMessage(LB_GETTEXT, &TargetList::text),
            onMessage(AM_SELECT, &TargetList::select),
            onMessage(AM_DBLCLICK, &TargetList::doubleClick),
        };
        return table;
    }

private:
    const std::vector<std::string> items_{"alpha", "beta", "gamma"};
    Report report_;

    MessageResult count(const Message&) { return {static_cast<std::int32_t>(items_.size()), {}}; }
    MessageResult text(const Message& m) {
        if (m.wparam >= items_.size())
            return {LB_ERR, {}};
        return {static_cast<std::int32_t>(items_[m.wparam].size()), items_[m.wparam]};
    }
    MessageResult select(const Message& m) {
        report_("select " + std::to_string(m.wparam) + (m.lparam == AM_CLICK_CTRL ? " ctrl" : ""));
        return {1, {}};
    }
    MessageResult doubleClick(const Message& m) {
        report_("dblclick " + std::to_string(m.wparam));
        return {1, {}};
    }
};

class TargetButton : public Responds<TargetButton, Window> {
public:
    TargetButton(Application& app, Report report) : Responds(app), report_(std::move(report)) {}

    static const ResponseTable<TargetButton>& responseTable() {
        static const ResponseTable<TargetButton> table{
            onMessage(AM_PRESS, &TargetButton::press),
            onMessage(BM_SETCHECK, &TargetButton::check),
        };
        return table;
    }

private:
    Report report_;

    MessageResult press(const Message&) {
        report_("pressed");
        return {1, {}};
    }
    MessageResult check(const Message& m) {
        report_("check " + std::to_string(m.wparam));
        return {};
    }
};

// A stand-in for a message box: a caption, a static text, an answer.
class TargetBox : public Responds<TargetBox, Window> {
public:
    TargetBox(Application& app, Report report)
        : Responds(app), text_(app), report_(std::move(report)) {}

    // Made hidden and shown once its text is in, as the framework's boxes are.
    bool open(Hwnd owner, bool shown) {
        if (!create(WindowSpec{
                .className = "MessageBox", .title = "Target", .owner = owner, .visible = false}))
            return false;
        const bool made = text_.create(WindowSpec{.className = "Static",
                                                  .title = "Save changes?",
                                                  .style = WS_CHILD,
                                                  .rect = {10, 10, 200, 26},
                                                  .parent = hwnd(),
                                                  .controlId = -1});
        if (made && shown)
            show(SW_SHOWNORMAL);
        return made;
    }

    static const ResponseTable<TargetBox>& responseTable() {
        static const ResponseTable<TargetBox> table{onMessage(AM_ANSWER, &TargetBox::answer)};
        return table;
    }

private:
    Window text_;
    Report report_;

    MessageResult answer(const Message& m) {
        report_("answer " + std::to_string(m.wparam));
        destroy();
        return {1, {}};
    }
};

class TargetWindow : public Responds<TargetWindow, Window> {
public:
    explicit TargetWindow(Application& app)
        : Responds(app), label_(app), list_(app, reporter()), button_(app, reporter()),
          box_(app, reporter()) {}

    bool open() {
        const bool made = create(WindowSpec{.className = "AutomationTarget",
                                            .title = "Target",
                                            .style = WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                                            .rect = {0, 0, 400, 300}});
        if (!made)
            return false;
        setMenu(targetMenu());
        setScroller(Scroller(8, 16, 0, 20));
        return makeChild(label_, "Label", "Hello", 7) && makeChild(list_, "TargetList", "", 8) &&
               makeChild(button_, "TargetButton", "Go", 9);
    }

    static const ResponseTable<TargetWindow>& responseTable() {
        static const ResponseTable<TargetWindow> table{
            onCommand(cmNew, &TargetWindow::newFile),
            onCommand(cmWide, &TargetWindow::toggleWide),
            onCommand(cmBack, &TargetWindow::back),
            onCommand(cmAbout, &TargetWindow::about),
            onCommand(cmAsk, &TargetWindow::ask),
            onCommand(cmAskHidden, &TargetWindow::askHidden),
            onMessage(WM_LBUTTONDOWN, &TargetWindow::mouse),
            onMessage(WM_LBUTTONUP, &TargetWindow::mouse),
            onMessage(WM_LBUTTONDBLCLK, &TargetWindow::mouse),
            onMessage(WM_RBUTTONDOWN, &TargetWindow::mouse),
            onMessage(WM_RBUTTONUP, &TargetWindow::mouse),
            onMessage(WM_MOUSEMOVE, &TargetWindow::mouse),
            onMessage(WM_VSCROLL, &TargetWindow::vscroll),
            onMessage(wmJournal, &TargetWindow::journal),
            onMessage(wmForget, &TargetWindow::forget),
        };
        return table;
    }

    void paint(PaintContext& context, Rect) override {
        const int top = -scroller()->paintOffset().y;
        const char* lines[] = {"Line one", "Line two", "Line three"};
        for (int i = 0; i < 3; ++i)
            context.drawText({4, top + 16 * i}, lines[i]);
    }

private:
    Window label_;
    TargetList list_;
    TargetButton button_;
    TargetBox box_;
    std::vector<std::string> mouse_;

    Report reporter() {
        return [this](const std::string& what) { setTitle(what); };
    }

    bool makeChild(Window& child, const std::string& className, const std::string& text, int id) {
        return child.create(WindowSpec{.className = className,
                                       .title = text,
                                       .style = WS_CHILD,
                                       .rect = {10, 10 + 30 * id, 110, 30 + 30 * id},
                                       .parent = hwnd(),
                                       .controlId = id});
    }

    void newFile() { setTitle("New"); }
    void back() { setTitle("Back"); }
    void about() { setTitle("About"); }
    void ask() { (void)box_.open(hwnd(), true); }
    void askHidden() { (void)box_.open(hwnd(), false); }
    void toggleWide() {
        const bool wide = !menu()->itemState(cmWide)->checked;
        menu()->checkItem(cmWide, wide);
        menuChanged();
        setTitle(wide ? "Wide on" : "Wide off");
    }
    MessageResult mouse(const Message& m) {
        mouse_.push_back(mouseNote(m));
        return {};
    }
    MessageResult vscroll(const Message& m) {
        scrollBy(ScrollAxis::vertical, static_cast<int>(m.wparam), loWord(m.lparam));
        setTitle("vscroll " + std::to_string(m.wparam) + " y=" + std::to_string(scroller()->y()));
        return {};
    }
    MessageResult journal(const Message&) {
        std::string text;
        for (const auto& note : mouse_)
            text += (text.empty() ? "" : ";") + note;
        return {static_cast<std::int32_t>(mouse_.size()), text};
    }
    MessageResult forget(const Message&) {
        mouse_.clear();
        return {};
    }
};

int runTarget() {
    auto app = Application::start("TARGET", std::make_unique<HeadlessHost>());
    if (!app) {
        std::cerr << "automation_target: no desktop\n";
        return 1;
    }
    TargetWindow main(*app);
    if (!main.open()) {
        std::cerr << "automation_target: cannot make its window\n";
        return 1;
    }
    app->setMainWindow(&main);
    app->setAccelerators(targetAccelerators());
    app->yield(); // the first paint
    std::cout << "ready " << main.hwnd() << std::endl;
    return app->run();
}

} // namespace
} // namespace pathwise::window

int main() {
    return pathwise::window::runTarget();
}
