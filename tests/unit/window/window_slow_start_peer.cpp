// A program that takes its time before it first waits for input:
//
//     window_slow_start_peer MILLISECONDS
//
// sleeps that long, then makes a window of class "SlowStarter" whose title
// tells whether the start signal was left in its environment ("inherited")
// or not ("clean"), and runs its loop until the window is closed.

#include "window/Application.h"
#include "window/HeadlessHost.h"
#include "window/StartSignal.h"
#include "window/Window.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using namespace pathwise::window;

int main(int argc, char** argv) {
    auto app = Application::start("SLOWPEER", std::make_unique<HeadlessHost>());
    if (!app)
        return 1;
    const int ms = argc > 1 ? std::atoi(argv[1]) : 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    Window window(*app);
    const bool inherited = std::getenv(kStartedFdEnv) != nullptr;
    if (!window.create(
            WindowSpec{.className = "SlowStarter", .title = inherited ? "inherited" : "clean"}))
        return 1;
    app->setMainWindow(&window);
    return app->run();
}
