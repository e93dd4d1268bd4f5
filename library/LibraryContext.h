#pragma once

// What the library keeps in each program that loads it: the way to the
// desktop, the mapping of the shared state, and the texts its exports return
// (a copy per program, valid until that export is called again).
//
// The library talks to the desktop through the program's application object
// (Application::current()), so a program has one connection, shared by its
// windows and the library. A program that loads the library without an
// application object of its own (a script host, a tool) gets one from the
// library: a headless application, module "LODESTAR", made at the first
// export that needs the desktop and kept until the library is unloaded.
//
// The state is attached at the first export a program calls, and again
// whenever the application or the desktop has changed since (a program that
// ends its application and starts another, a test that moves to a fresh
// desktop). Without any desktop, or with a segment left by an incompatible
// build, the library says so once on the standard error, and every export
// works on a fresh, empty state: it answers as it would on an empty shared
// state, and keeps nothing, so no program mistakes a state of its own for
// the shared one.
//
// Exports are called from the program's main thread, the thread that owns its
// application object.

#include "LibraryState.h"
#include "SharedArea.h"
#include "SharedSegment.h"
#include "StateLock.h"

#include <memory>
#include <string>

namespace pathwise::window {
class Application;
}

namespace pathwise::lodestar {

class ViewerBars;

struct ReturnedTexts {
    char fileName[kRegisteredFileSize];
    char pickedTopic[kPickedTopicSize];
    char searchPhrase[kSearchPhraseSize];
    char jumpAnswer[kPickedTopicSize];
    char contextText[kContextTextSize];
    char titleText[kTitleTextSize];
    char pageAnswer[8]; // JUMPPAGE's "%d" of a 16-bit value, "BOOK" or "BACK"
    char keywordList[512];
    char cleanedText[kMapTitleLength + 1];
};

class LibraryContext {
public:
    static LibraryContext& instance();

    LibraryContext() = default;
    LibraryContext(const LibraryContext&) = delete;
    LibraryContext& operator=(const LibraryContext&) = delete;
    ~LibraryContext();

    // The application to reach the desktop with; null when none can be had.
    window::Application* application();

    // Takes the shared state's lock (see StateLock for what not to do while
    // holding it).
    StateLock lockState();

    // Runs `change` on the state under its lock and gives back its result.
    template <class Change> auto withState(Change&& change) {
        StateLock lock = lockState();
        return change(lock.state());
    }

    ReturnedTexts& returned() { return returned_; }

    // The image viewer's control bars of this program.
    ViewerBars& viewerBars();

private:
    struct Connection {
        window::Application* app = nullptr;
        std::uint32_t clientId = 0;
        std::string desktop;
        bool operator==(const Connection&) const = default;
    };

    // The shared state; null when there is none to have.
    SharedArea* area();
    Connection connectionOf(window::Application* app) const;
    void attach(window::Application* app);
    StateLock scratchLock();
    void reportUnshared(const std::string& why);

    std::unique_ptr<window::Application> own_;
    desktop::SharedSegment segment_;
    std::unique_ptr<SharedArea> scratch_;
    SharedArea* area_ = nullptr;
    bool attached_ = false;
    std::string reported_; // the last reason told, so each is told once
    std::string whyNoDesktop_;
    Connection connection_;
    ReturnedTexts returned_{};
    std::unique_ptr<ViewerBars> viewerBars_;
    Connection barsConnection_; // what the bars were shown through
};

} // namespace pathwise::lodestar
