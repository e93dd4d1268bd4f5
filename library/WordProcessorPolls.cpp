// The word processor's side of the hand-over: it cannot be told when the
// tracker has answered, so it polls. JUMPTOTOPIC answers a go-to pick,
// SEARCHTOPIC runs a cross-reference search through the tracker and
// collects the accepted lines into the map slots, which GETCONTEXTSTRING
// and GETTITLESTRING read back.

#include "FixedText.h"
#include "LibraryContext.h"
#include "TrackerCommands.h"
#include "TrackerLink.h"
#include "WindowClasses.h"
#include "lodestar.h"
#include "window/Application.h"
#include "window/MessageBeep.h"
#include "window/Messages.h"

#include <cstring>
#include <string>
#include <vector>

using namespace pathwise::lodestar;
namespace cmd = pathwise::cmd;
namespace window = pathwise::window;

namespace {

// A stored line keeps at most kListLineSize - 1 characters, so a 200-character list line is cut to
// 163 before it reaches the map slots.
constexpr std::size_t kListLineSize = 164; // a list line is read with up to 163 characters

// A copy of the state taken under the lock, so SEARCHTOPIC can then ask about and post to windows
// without holding it.
struct SearchStep {
    std::int16_t signal;
    WindowHandle tracker;
    WindowHandle list;
};

// The accepted lines of the tracker's hidden list box.
std::vector<std::string> ReadLines(window::Application& app, WindowHandle list) {
    std::vector<std::string> lines;
    const auto count = app.send(list, window::LB_GETCOUNT);
    // A failed count reads as no lines; a failed line read keeps an empty string so each index
    // still matches the list box's own.
    for (int i = 0; count && i < count->value; ++i) {
        const auto line = app.send(list, window::LB_GETTEXT, static_cast<std::uint32_t>(i));
        lines.push_back(line ? line->text.substr(0, kListLineSize - 1) : std::string());
    }
    return lines;
}

// Each line split at its first tab: the context before it, the rest after.
void StoreLines(LibraryState& state, const std::vector<std::string>& lines) {
    // At most kMapSlots lines are stored; slots beyond the lines read are left as they were.
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kMapSlots); ++i) {
        const std::string& line = lines[i];
        // Without a tab, substr(0, npos) takes the whole line as context and the title is empty;
        // "intro<tab>Introduction" gives context "intro" and title "Introduction".
        const auto tab = line.find('\t');
        MapSlot& slot = state.mapTable[i];
        copyTruncated(slot.contextText, line.substr(0, tab).c_str());
        copyTruncated(slot.titleText, tab == std::string::npos ? "" : line.substr(tab + 1).c_str());
        slot.filled = 1;
    }
}

std::int16_t SetSignal(LibraryContext& library, std::int16_t signal) {
    return library.withState([signal](LibraryState& state) { return state.signalState = signal; });
}

// State 0: the phrase goes to the tracker (commands 16, then 15).
std::int16_t StartSearch(LibraryContext& library, window::Application* app, const char* phrase,
                         WindowHandle tracker) {
    // The phrase is stored first and the lock let go before any desktop call, since the notice and
    // the posts must not run under it.
    library.withState([phrase](LibraryState& state) {
        copyTruncated(state.searchPhrase, phrase != nullptr ? phrase : "");
        return 0;
    });
    if (!isLiveWindow(app, tracker)) {
        showNotice(app, "No Window!", "ERROR");
        SetSignal(library, 0);
        return -2;
    }
    // The signal becomes 1 only after posting, and -1 tells the caller to poll again.
    postCommands(app, tracker, {cmd::TakeSearchPhrase, cmd::TitleSearch});
    SetSignal(library, 1);
    return -1;
}

// State 2: the accepted list is collected into the map slots.
std::int16_t CollectList(LibraryContext& library, window::Application* app, WindowHandle list) {
    // The signal is reset before the list is checked, so the next call starts a new search
    // whatever happens here.
    SetSignal(library, 0);
    if (!isLiveWindow(app, list)) {
        showNotice(app, "No ListBox!", "ERROR");
        return -2;
    }
    // The list is read outside the lock, because LB_GETCOUNT and LB_GETTEXT are sends to another
    // program's window.
    const std::vector<std::string> lines = ReadLines(*app, list);
    library.withState([&lines](LibraryState& state) {
        StoreLines(state, lines);
        return 0;
    });
    (void)app->desktop().destroyWindow(list);
    if (const auto processor = app->desktop().findWindow(pathwise::window_class::WordProcessor))
        (void)app->desktop().setFocus(processor);
    // The count of lines read, which may exceed kMapSlots though only that many were stored.
    return static_cast<std::int16_t>(lines.size());
}

const char* SlotText(std::int16_t slot, bool context) {
    if (slot < 0 || slot >= kMapSlots)
        return nullptr;
    auto& library = LibraryContext::instance();
    char* copy = context ? library.returned().contextText : library.returned().titleText;
    const std::size_t size = context ? kContextTextSize : kTitleTextSize;
    // The whole fixed-size field is copied; an unfilled slot answers null even though its bytes
    // were copied into the returned buffer.
    const bool filled = library.withState([slot, copy, size, context](LibraryState& state) {
        const MapSlot& stored = state.mapTable[slot];
        std::memcpy(copy, context ? stored.contextText : stored.titleText, size);
        return stored.filled != 0;
    });
    return filled ? copy : nullptr;
}

} // namespace

extern "C" {

const char* JUMPTOTOPIC(void) {
    auto& library = LibraryContext::instance();
    auto& answer = library.returned().jumpAnswer;
    const bool beep = library.withState([&answer](LibraryState& state) {
        // Signal 0 answers -1 and signal 1 answers the picked topic; 1 and 3 are consumed by
        // resetting to 0, while any other signal answers -2 and beeps but stays as it is.
        switch (state.signalState) {
        case 0:
            copyTruncated(answer, "-1");
            return false;
        case 1:
            std::memcpy(answer, state.pickedTopic, kPickedTopicSize);
            state.signalState = 0;
            return false;
        case 3:
            copyTruncated(answer, "-2");
            state.signalState = 0;
            return false;
        default:
            copyTruncated(answer, "-2");
            return true;
        }
    });
    // The beep comes after the lock is released, as it is a desktop call.
    if (beep)
        if (auto* app = library.application())
            window::messageBeep(*app);
    return answer;
}

int16_t SEARCHTOPIC(const char* phrase) {
    auto& library = LibraryContext::instance();
    const SearchStep step = library.withState([](LibraryState& state) {
        return SearchStep{state.signalState, state.trackerWindow, state.resultListWindow};
    });
    auto* app = library.application();
    switch (step.signal) {
    case 0:
        return StartSearch(library, app, phrase, step.tracker);
    case 1:
        // While waiting on the tracker each poll answers -1; a tracker that has gone ends the
        // search with -2 and resets the signal.
        if (isLiveWindow(app, step.tracker))
            return -1;
        showNotice(app, "No Window!", "ERROR");
        SetSignal(library, 0);
        return -2;
    case 2:
        return CollectList(library, app, step.list);
    case 3:
        SetSignal(library, 0);
        return -2;
    default:
        SetSignal(library, 0);
        return 0;
    }
}

const char* GETCONTEXTSTRING(int16_t slot) {
    return SlotText(slot, true);
}

const char* GETTITLESTRING(int16_t slot) {
    return SlotText(slot, false);
}

} // extern "C"
