// The application object's loop under the headless host: posted messages in
// order, paints after the queue is empty, posted commands served inside a
// modal loop, accelerators routed to the focus window.

#include "HeadlessRecords.h"
#include "TempDir.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/PaintContext.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <gtest/gtest.h>

namespace pathwise::window {
namespace {

// Journals each command, note and paint so the tests can check the order of delivery.
class JournalWindow : public Responds<JournalWindow, Window> {
public:
    using Responds::Responds;
    std::vector<std::string> journal;

    static const ResponseTable<JournalWindow>& responseTable() {
        static const ResponseTable<JournalWindow> table{
            onCommand(101, &JournalWindow::cmFirst),
            onCommand(102, &JournalWindow::cmSecond),
            onMessage(WM_USER + 1, &JournalWindow::wmNote),
        };
        return table;
    }

    void paint(PaintContext& context, Rect) override {
        journal.push_back("paint");
        context.drawText({4, 4}, "painted");
    }

private:
    void cmFirst() { journal.push_back("command 101"); }
    void cmSecond() { journal.push_back("command 102"); }
    // Records the note and answers with the wparam plus one and the text "noted".
    MessageResult wmNote(const Message& m) {
        journal.push_back("note " + std::to_string(m.wparam));
        return {static_cast<std::int32_t>(m.wparam) + 1, "noted"};
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the private desktop exists before the
    // application starts on it and is destroyed after it.
    testing::PrivateDesktop desktop_;
    std::unique_ptr<Application> app_ =
        Application::start("TESTAPP", std::make_unique<HeadlessHost>());

    std::unique_ptr<JournalWindow> makeWindow(const std::string& className) {
        auto window = std::make_unique<JournalWindow>(*app_);
        EXPECT_TRUE(window->create(WindowSpec{.className = className, .title = className}));
        return window;
    }
};

TEST_F(ApplicationTest, PostedMessagesComeInOrderAndThePaintAfterThem) {
    auto window = makeWindow("Journal");
    // The first paint after creation is run and then cleared from the journal, so only the paint
    // caused by invalidate is counted.
    app_->yield(); // the first paint
    window->journal.clear();
    window->invalidate();
    app_->post(window->hwnd(), WM_COMMAND, 101);
    app_->post(window->hwnd(), WM_USER + 1, 7);
    app_->post(window->hwnd(), WM_COMMAND, 102);
    app_->yield();
    // The three posted messages come back in posting order, and the paint caused by invalidate
    // comes last even though it was asked for first.
    EXPECT_EQ(window->journal,
              (std::vector<std::string>{"command 101", "note 7", "command 102", "paint"}));
    // The recorded paint shows the text drawn in default colours: black on white.
    EXPECT_EQ(pathwise::testing::lastPaintOf(*window),
              (std::vector<std::string>{R"(text 4 4 "painted" fg=000000 bg=ffffff)"}));
}

TEST_F(ApplicationTest, APostedCommandIsServedInsideAModalLoop) {
    auto window = makeWindow("Journal");
    bool dialogEnded = false;
    app_->post(window->hwnd(), WM_COMMAND, 101);
    app_->post(window->hwnd(), WM_USER + 1, 99);
    // The modal loop ends when the note has arrived: the command came first.
    const bool ended = app_->runUntil([&] {
        dialogEnded = !window->journal.empty() && window->journal.back() == "note 99";
        return dialogEnded;
    });
    EXPECT_TRUE(ended);
    EXPECT_NE(std::find(window->journal.begin(), window->journal.end(), "command 101"),
              window->journal.end());
}

TEST_F(ApplicationTest, MessagesFromAnotherProgramReachTheWindow) {
    auto window = makeWindow("Journal");
    auto other = desktop::DesktopClient::connect("OTHER");
    ASSERT_TRUE(other);
    ASSERT_TRUE((*other)->post(window->hwnd(), WM_COMMAND, 102));
    // A message posted by another client of the desktop arrives through this program's loop, so
    // the test waits with a five-second limit and does not call yield.
    EXPECT_TRUE(app_->runUntil(
        [&] { return !window->journal.empty() && window->journal.back() == "command 102"; },
        std::chrono::seconds(5)));
    // The window was made with class "Journal", so the lookup with "journal" must find it
    // regardless of case.
    EXPECT_EQ((*other)->findWindow("journal"), window->hwnd());
}

TEST_F(ApplicationTest, AnAcceleratorGoesToTheWindowWithTheFocus) {
    auto main = makeWindow("Main");
    auto focused = makeWindow("Focused");
    app_->setMainWindow(main.get());
    app_->setAccelerators(AcceleratorTable{Accelerator::virtualKey(VK_RETURN, 101)});
    app_->desktop().setFocus(focused->hwnd());
    // Waits until the focused window has painted, so that no paint lands in the journal after it
    // is cleared.
    app_->runUntil(
        [&] {
            return std::find(focused->journal.begin(), focused->journal.end(), "paint") !=
                   focused->journal.end();
        },
        std::chrono::seconds(2));
    app_->yield();
    focused->journal.clear();
    // The key is delivered through the main window, but the Return accelerator's command must
    // reach only the window with the focus.
    EXPECT_TRUE(app_->deliverKey(*main, KeyEvent{VK_RETURN, {}, '\r'}));
    EXPECT_EQ(focused->journal, (std::vector<std::string>{"command 101"}));
}

// A host that notes which windows the desktop activated.
class ActivationHost : public HeadlessHost {
public:
    // Keeps a reference, so the vector must outlive the host; in the test it is declared before
    // the application that owns the host.
    explicit ActivationHost(std::vector<Hwnd>& activated) : activated_(activated) {}
    void windowActivated(Window& window) override { activated_.push_back(window.hwnd()); }

private:
    std::vector<Hwnd>& activated_;
};

TEST(ApplicationActivation, AnotherProgramsActivationBringsTheWindowForward) {
    testing::PrivateDesktop desktop;
    std::vector<Hwnd> activated;
    auto app = Application::start("TESTAPP", std::make_unique<ActivationHost>(activated));
    JournalWindow window(*app);
    ASSERT_TRUE(window.create(WindowSpec{.className = "Journal"}));
    auto other = desktop::DesktopClient::connect("OTHER");
    ASSERT_TRUE(other);
    (*other)->setActiveWindow(window.hwnd());
    EXPECT_TRUE(app->runUntil([&] { return !activated.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(activated, std::vector<Hwnd>{window.hwnd()});
}

TEST_F(ApplicationTest, TheLoopEndsWhenTheMainWindowIsClosed) {
    auto main = makeWindow("Main");
    app_->setMainWindow(main.get());
    app_->post(main->hwnd(), WM_CLOSE);
    // Closing the main window ends run with 0, destroys the window and removes it from the
    // desktop, so findWindow returns 0.
    EXPECT_EQ(app_->run(), 0);
    EXPECT_FALSE(main->exists());
    EXPECT_EQ(app_->desktop().findWindow("Main"), 0);
}

} // namespace
} // namespace pathwise::window
