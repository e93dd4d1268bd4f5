// A stand-in for the tracker in the library's tests: a headless program that
// loads LODESTAR and owns a window of class "TrackerMain". At start it calls
// GETHFNAME (which tells the library its window) and prints
// "hfname NAME", then "ready HWND". It prints each command it receives
// ("command N") and its close ("close"; it then calls SIGNALDLL(3) as the
// tracker does, and ends).
//
// Arguments: "minimised" starts it minimised; "follow" makes it take the
// topic as the tracker does: "first N" for MONITORSELECT(0) at start, and
// "follow N" for MONITORSELECT(current) on each command 200.
//
// WM_USER + 1 (wparam n) waits until GETHELPSELECT() answers n, then prints
// "waited n": the commands posted meanwhile queue up behind it.
// WM_USER + 2 answers twice its wparam (a plain send, for the benchmark).

#include "lodestar.h"
#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/Window.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

namespace pathwise::window {
namespace {

constexpr MessageId wmWaitForTopic = WM_USER + 1;
constexpr MessageId wmEcho = WM_USER + 2;

class TrackerStandIn : public Window {
public:
    TrackerStandIn(Application& app, bool follow) : Window(app), follow_(follow) {}

    bool open(bool minimised) {
        if (!create(WindowSpec{.className = "TrackerMain", .title = "Tracker"}))
            return false;
        if (minimised)
            show(SW_MINIMIZE);
        return true;
    }

    void start() {
        std::cout << "hfname " << GETHFNAME() << std::endl;
        if (follow_) {
            current_ = MONITORSELECT(0);
            std::cout << "first " << current_ << std::endl;
        }
    }

    bool dispatchCommand(int id) override {
        std::cout << "command " << id << std::endl;
        if (id == 200 && follow_) {
            current_ = MONITORSELECT(current_);
            std::cout << "follow " << current_ << std::endl;
        }
        return true;
    }

    std::optional<MessageResult> dispatchMessage(const Message& m) override {
        if (m.msg == wmWaitForTopic)
            return waitForTopic(static_cast<std::int16_t>(m.wparam));
        if (m.msg == wmEcho)
            return MessageResult{static_cast<std::int32_t>(2 * m.wparam), {}};
        return Window::dispatchMessage(m);
    }

protected:
    bool canClose() override {
        std::cout << "close" << std::endl;
        SIGNALDLL(3);
        return true;
    }

private:
    bool follow_;
    std::int16_t current_ = 0;

    MessageResult waitForTopic(std::int16_t topic) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GETHELPSELECT() != topic && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::cout << "waited " << GETHELPSELECT() << std::endl;
        return {};
    }
};

int runTracker(int argc, char** argv) {
    bool minimised = false;
    bool follow = false;
    for (int i = 1; i < argc; ++i) {
        minimised = minimised || std::strcmp(argv[i], "minimised") == 0;
        follow = follow || std::strcmp(argv[i], "follow") == 0;
    }
    auto app = Application::start("PATHWISE", std::make_unique<HeadlessHost>());
    if (!app) {
        std::cerr << "lodestar_tracker: no desktop\n";
        return 1;
    }
    TrackerStandIn tracker(*app, follow);
    if (!tracker.open(minimised)) {
        std::cerr << "lodestar_tracker: cannot make its window\n";
        return 1;
    }
    app->setMainWindow(&tracker);
    tracker.start();
    std::cout << "ready " << tracker.hwnd() << std::endl;
    const int code = app->run();
    std::cout << "ended" << std::endl;
    return code;
}

} // namespace
} // namespace pathwise::window

int main(int argc, char** argv) {
    return pathwise::window::runTracker(argc, argv);
}
