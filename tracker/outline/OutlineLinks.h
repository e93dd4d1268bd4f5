#pragma once

// What the outline window asks of the help viewer and of the LODESTAR
// library. The program gives the window LiveLinks; a test gives it links that
// record the calls and answer from fields it sets.

#include "project/TopicRecord.h"

#include <cstdint>
#include <string>

namespace pathwise::tracker {

class OutlineLinks {
public:
    virtual ~OutlineLinks() = default;

    // ---- the help viewer
    // A topic of `file` in the viewer's main window.
    virtual void ShowTopic(const std::string& file, TopicNumber topic) = 0;
    // A topic in the secondary window; `secondaryFile` is "FILE>second".
    virtual void ShowTopicSecondary(const std::string& secondaryFile, TopicNumber topic) = 0;
    // A macro for the viewer to run on `file`; false when the viewer refused it.
    virtual bool RunHelpMacro(const std::string& file, const std::string& text) = 0;
    // A topic of the tracker's own help file.
    virtual void ShowTrackerHelp(TopicNumber context) = 0;
    // The contents of a help file.
    virtual void ShowHelpContents(const std::string& file) = 0;
    // The viewer lets the help file go.
    virtual void QuitHelp(const std::string& file) = 0;

    // ---- the library
    // The help file name the viewer's help file registered (GETHFNAME).
    virtual std::string RegisteredHelpFile() = 0;
    // The topic the viewer reported, once; `current` when none is pending.
    virtual TopicNumber TakeHelpSelection(TopicNumber current) = 0;
    // The topic the viewer reported last.
    virtual TopicNumber LastHelpSelection() = 0;
    // Whether the library gives the outline the focus after each topic shown.
    virtual void FocusTracker(bool keepFocus) = 0;
    // Hands a picked topic, by its context string, to the word processor.
    virtual void HandOverTopic(const std::string& contextString) = 0;
    // A code for the word processor to collect.
    virtual void SignalLibrary(std::int16_t code) = 0;
    // The phrase the word processor asks the title search for (READSEARCHTOPIC).
    virtual std::string ReadSearchPhrase() = 0;
    // Hands the accepted results, the lines of a hidden list box, to the
    // word processor (SETLISTWINDOW, then SIGNALDLL with 2).
    virtual void HandOverList(std::uint16_t listBox) = 0;
};

} // namespace pathwise::tracker
