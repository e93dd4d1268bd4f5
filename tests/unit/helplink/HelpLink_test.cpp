// The tracker's help calls against a stand-in viewer window in the test's
// own program: which command, data, file and macro each call hands over,
// that the viewer's answer comes back, and the viewer's windows by class.

#include "TempDir.h"
#include "helplink/HelpLink.h"
#include "helplink/HelpWindows.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/HelpRequest.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <gtest/gtest.h>
#include <vector>

namespace pathwise::tracker {
namespace {

using namespace window;

struct Request {
    unsigned command = 0;
    std::int32_t data = 0;
    std::string file;
    std::string macro;

    friend bool operator==(const Request&, const Request&) = default;
};

std::ostream& operator<<(std::ostream& out, const Request& r) {
    return out << r.command << ' ' << r.data << " '" << r.file << "' '" << r.macro << "'";
}

// Keeps every request and refuses the macro "Bogus()".
class FakeViewer : public Responds<FakeViewer, Window> {
public:
    using Responds::Responds;

    static const ResponseTable<FakeViewer>& responseTable() {
        static const ResponseTable<FakeViewer> table{
            onMessage(WM_HELPREQUEST, &FakeViewer::request)};
        return table;
    }

    std::vector<Request> requests;

private:
    MessageResult request(const Message& m) {
        const auto text = decodeHelpRequest(m.text);
        requests.push_back({m.wparam, m.lparam, text.file, text.macro});
        return {text.macro == "Bogus()" ? 0 : 1, {}};
    }
};

class HelpLinkTest : public ::testing::Test {
protected:
    testing::PrivateDesktop desktop_;
    std::unique_ptr<Application> app_ =
        Application::start("HELPTEST", std::make_unique<HeadlessHost>());
    std::unique_ptr<FakeViewer> viewer_;

    void SetUp() override {
        ASSERT_TRUE(app_);
        viewer_ = std::make_unique<FakeViewer>(*app_);
        ASSERT_TRUE(viewer_->create(WindowSpec{.className = "MS_WINHELP", .title = "Help"}));
    }

    HelpLink link() { return HelpLink(*app_, 0); }
};

TEST_F(HelpLinkTest, ATopicGoesToTheMainWindowByItsNumber) {
    EXPECT_TRUE(link().ShowTopicInMain("/h/A.HLP", 12));
    EXPECT_EQ(viewer_->requests, (std::vector<Request>{{HELP_CONTEXT, 12, "/h/A.HLP", ""}}));
}

TEST_F(HelpLinkTest, ATopicGoesToTheSecondaryWindowByTheFilesWindowName) {
    EXPECT_TRUE(link().ShowTopicInSecondary("/h/A.HLP>second", 3));
    EXPECT_EQ(viewer_->requests, (std::vector<Request>{{HELP_CONTEXT, 3, "/h/A.HLP>second", ""}}));
}

TEST_F(HelpLinkTest, ANegativeTopicNumberKeepsItsSign) {
    (void)link().ShowTopicInMain("A.HLP", -1);
    ASSERT_EQ(viewer_->requests.size(), 1u);
    EXPECT_EQ(viewer_->requests[0].data, -1);
}

TEST_F(HelpLinkTest, AMacroTravelsAsTextAndItsAnswerComesBack) {
    EXPECT_TRUE(link().RunMacro("A.HLP", kHistoryMacro));
    EXPECT_FALSE(link().RunMacro("A.HLP", "Bogus()"));
    EXPECT_EQ(viewer_->requests, (std::vector<Request>{{HELP_COMMAND, 0, "A.HLP", "History()"},
                                                       {HELP_COMMAND, 0, "A.HLP", "Bogus()"}}));
}

TEST_F(HelpLinkTest, ContentsAndQuitCarryNoData) {
    EXPECT_TRUE(link().ShowContents("A.HLP"));
    EXPECT_TRUE(link().QuitHelp("A.HLP>second"));
    EXPECT_EQ(viewer_->requests, (std::vector<Request>{{HELP_CONTENTS, 0, "A.HLP", ""},
                                                       {HELP_QUIT, 0, "A.HLP>second", ""}}));
}

TEST_F(HelpLinkTest, TheTrackersOwnHelpIsItsHelpFileByContextNumber) {
    EXPECT_TRUE(link().ShowTrackerHelp(TrackerHelpTopic::ShortCutKeys));
    EXPECT_EQ(viewer_->requests, (std::vector<Request>{{HELP_CONTEXT, 10, "LODESTAR.HLP", ""}}));
}

TEST_F(HelpLinkTest, QuitWithoutAViewerStartsNone) {
    viewer_->destroy();
    EXPECT_TRUE(link().QuitHelp("A.HLP"));
    EXPECT_EQ(FindHelpWindow(*app_, HelpWindow::main), 0);
}

TEST_F(HelpLinkTest, TheViewersWindowsAreFoundByClass) {
    EXPECT_EQ(FindHelpWindow(*app_, HelpWindow::main), viewer_->hwnd());
    EXPECT_EQ(FindHelpWindow(*app_, HelpWindow::history), 0);
    Window history(*app_);
    ASSERT_TRUE(history.create(WindowSpec{.className = "MS_WIN_PATH", .title = "History"}));
    EXPECT_EQ(FindHelpWindow(*app_, HelpWindow::history), history.hwnd());
    EXPECT_STREQ(HelpWindowClass(HelpWindow::secondary), "MS_WINTOPIC_SECONDARY");
    EXPECT_STREQ(HelpWindowClass(HelpWindow::document), "MS_WINDOC");
}

} // namespace
} // namespace pathwise::tracker
