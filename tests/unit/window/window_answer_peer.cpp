// Answers a message box from another program, as automation does:
//
//     window_answer_peer CAPTION ANSWER
//
// waits for a window of class "MessageBox" titled CAPTION to show, prints the text of
// its static child ("text: ..."), answers it with AM_ANSWER and prints the
// result ("answered: N").

#include "DesktopClient.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using pathwise::desktop::DesktopClient;
using pathwise::desktop::Hwnd;

constexpr std::uint32_t kGetText = 0x000D;
constexpr std::uint32_t kAnswer = 0x7F0A;

Hwnd waitForBox(DesktopClient& desktop, const std::string& caption) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // The box shows itself once its controls are made.
        if (Hwnd box = desktop.findWindow("MessageBox", &caption)) {
            const auto info = desktop.windowInfo(box);
            if (info && (info->flags & pathwise::desktop::kVisible) != 0)
                return box;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}

std::string staticText(DesktopClient& desktop, Hwnd box) {
    for (Hwnd child : desktop.listWindows(box)) {
        auto info = desktop.windowInfo(child);
        if (info && info->className == "Static")
            if (auto answer = desktop.send(child, kGetText))
                return answer->text;
    }
    return "(none)";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    auto desktop = DesktopClient::connect("ANSWERER");
    if (!desktop)
        return 1;
    const Hwnd box = waitForBox(**desktop, argv[1]);
    if (box == 0)
        return 1;
    std::printf("text: %s\n", staticText(**desktop, box).c_str());
    auto answered = (*desktop)->send(box, kAnswer, static_cast<std::uint32_t>(std::stoi(argv[2])));
    std::printf("answered: %d\n", answered ? answered->result : -1);
    std::fflush(stdout);
    return 0;
}
