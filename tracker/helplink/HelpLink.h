#pragma once

// Every call the tracker makes into the help viewer, in one place. Each call
// is made on behalf of an owner window (the outline window) and answers the
// viewer's result; the tracker reads it only for the history macro.
//
// A topic is addressed by its number, which is also its context number in
// the help file; it is widened with its sign to the help call's data.

#include "project/TopicRecord.h"
#include "window/Message.h"

#include <string>

namespace pathwise::window {
class Application;
}

namespace pathwise::tracker {

// The tracker's own help file, found by the viewer among the installed files.
inline constexpr const char* kTrackerHelpFile = "LODESTAR.HLP";

// Context numbers of the tracker's own help file.
namespace TrackerHelpTopic {
inline constexpr TopicNumber Overview = 6;
inline constexpr TopicNumber HowToUse = 7;
inline constexpr TopicNumber ResultsWindow = 8;
inline constexpr TopicNumber ShortCutKeys = 10;
inline constexpr TopicNumber WordSearch = 12;
inline constexpr TopicNumber CrossReference = 40;
} // namespace TrackerHelpTopic

// The macros the tracker itself runs.
inline constexpr const char* kHistoryMacro = "History()";
inline constexpr const char* kPrintMacro = "Print()";
inline constexpr const char* kPrinterSetupMacro = "PrinterSetup()";

class HelpLink {
public:
    HelpLink(window::Application& app, window::Hwnd owner) : app_(app), owner_(owner) {}

    // The topic in the viewer's main window; starts the viewer when needed.
    bool ShowTopicInMain(const std::string& file, TopicNumber topic);
    // The topic in the secondary window; `secondaryFile` is "FILE>second".
    bool ShowTopicInSecondary(const std::string& secondaryFile, TopicNumber topic);
    bool RunMacro(const std::string& file, const std::string& macro);
    bool ShowContents(const std::string& file);
    // The viewer lets the file go; nothing happens when no viewer runs.
    bool QuitHelp(const std::string& file);
    // A topic of the tracker's own help file.
    bool ShowTrackerHelp(TopicNumber context);

private:
    window::Application& app_;
    window::Hwnd owner_;
};

} // namespace pathwise::tracker
