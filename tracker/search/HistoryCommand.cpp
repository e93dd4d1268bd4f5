// Command 144 (History List): the viewer opens its history window, the
// tracker reads the texts of its list box and lists the topics they name in
// the results window, as the topic group "History Listing".

#include "groups/GroupCaption.h"
#include "helplink/HelpWindows.h"
#include "outline/TOutlineWindow.h"
#include "search/HistoryList.h"
#include "search/TResultsWindow.h"
#include "window/Application.h"
#include "window/AsciiCase.h"
#include "window/MessageBeep.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr const char* kHistoryGroup = "History Listing";
constexpr int kHistoryTries = 10;
// The viewer runs a macro after it has answered for it, in a program of its
// own: each try gives it this long to get there.
constexpr std::chrono::milliseconds kTryWait{100};

// The viewer shows its history window once the list is filled: a hidden one
// is still being made.
Hwnd HistoryListNow(Application& app) {
    const Hwnd history = FindHelpWindow(app, HelpWindow::history);
    const auto info = history != 0 ? app.desktop().windowInfo(history) : std::nullopt;
    if (!info || (info->flags & desktop::kVisible) == 0)
        return 0;
    const auto children = app.desktop().listWindows(history);
    return children.empty() ? 0 : children.front();
}

// The list box of the viewer's history window, looked for up to ten times.
Hwnd FindHistoryList(Application& app) {
    for (int attempt = 0; attempt < kHistoryTries; ++attempt) {
        Hwnd list = 0;
        if (app.runUntil([&] { return (list = HistoryListNow(app)) != 0; }, kTryWait))
            return list;
    }
    return 0;
}

std::vector<std::string> ReadHistoryTexts(Application& app, Hwnd list) {
    std::vector<std::string> texts;
    const auto count = app.send(list, LB_GETCOUNT);
    const int used = count ? std::min(count->value, HistoryLimits::Texts) : 0;
    for (int i = 0; i < used; ++i) {
        const auto text = app.send(list, LB_GETTEXT, static_cast<std::uint32_t>(i));
        // A longer text is cut to what the tracker keeps of it.
        texts.push_back(text ? text->text.substr(0, HistoryLimits::Length) : std::string());
    }
    return texts;
}

// The history window to the top right corner of the screen, its size kept.
void MoveToTopRight(Application& app, Hwnd history) {
    const auto info = app.desktop().windowInfo(history);
    if (!info)
        return;
    const auto screen = app.desktop().screenRect();
    const int width = info->rect.width();
    const int height = info->rect.height();
    (void)app.desktop().setWindowPos(
        history, static_cast<std::int32_t>(desktop::ZPlace::Top),
        desktop::Rect{screen.right - width, screen.top, screen.right, screen.top + height}, 0);
}

} // namespace

void TOutlineWindow::CmHistoryList() {
    if (!RunHelpMacro("History()"))
        return;
    const Hwnd list = FindHistoryList(app());
    if (list == 0) {
        messageBeep(app());
        return;
    }
    const std::vector<std::string> texts = ReadHistoryTexts(app(), list);
    MoveToTopRight(app(), FindHelpWindow(app(), HelpWindow::history));
    FillFromHistory(state_.Results, project_.Table, texts);

    state_.GroupNameText = kHistoryGroup;
    state_.CurrentGroup = -1;
    std::string name = kHistoryGroup;
    for (int i = 0; i < state_.Groups.Count(); ++i)
        if (equalsIgnoringCase(state_.Groups.At(i).Name, kHistoryGroup)) {
            state_.CurrentGroup = static_cast<std::int16_t>(i);
            name = state_.Groups.At(i).Name;
            break;
        }
    // The list stays in the viewer's order: no sort is applied or marked.
    if (TResultsWindow* results = PresentResults(GroupCaption(name)))
        results->ClearSortMarks();
}

} // namespace pathwise::tracker
