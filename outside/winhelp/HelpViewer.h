#pragma once

// The help viewer: its windows, the help file it shows (its topics and their
// source text, see HelpFile.h), the history of visited topics, and the help
// extension library it tells about every file and topic.
//
// Requests: HELP_CONTEXT shows the topic [MAP] gives the number (see
// HelpFile.h) in the main window, or in the secondary window for a file named
// "FILE>second", and tells of a number it does not know in the status line;
// HELP_CONTENTS shows the file's first topic (CONTENTS=); HELP_COMMAND runs a macro (see
// HelpMacro.h) and answers 0 for one it does not know, which it reports in a message box of its
// own; HELP_QUIT closes the viewer.
//
// Hot spots are drawn in the colours WIN.INI gives at the start (see
// HotSpotColours.h). In a topic's text: a jump shows its topic in the window it was clicked in (or
// in the window its target names) like any topic shown, so the library hears of it and Back
// returns; a pop-up shows its topic in a small window; the browse buttons follow the topic's browse
// sequence, or the file's order for a topic in none; Search (and Ctrl+F) lists the topics whose
// text holds a phrase. A topic without text offers a jump to each of its subtopics and a pop-up of
// the topic it belongs to (see HotSpots.h).
//
// Contents (and Ctrl+T) opens the Contents pane when the file has a contents file (see
// ContentsDialog.h), else shows the contents topic; Index (and Ctrl+I) opens the Index pane (see
// IndexDialog.h). A page of the contents whose topic the file lacks is told in the status line.
// A topic's entry macros ('!' footnotes) run when it shows, in order; one the viewer does not know
// is told once in the status line. Entry macros do not run for a topic that one of them shows.

#include "HelpExtension.h"
#include "HelpFile.h"
#include "HelpMacro.h"
#include "HistoryWindow.h"
#include "HotSpotColours.h"
#include "HotSpots.h"
#include "MainHelpWindow.h"
#include "PopupWindow.h"
#include "TopicLinks.h"
#include "TopicPrinter.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pathwise::winhelp {

class HelpViewer : public ViewerActions, public TopicLinks {
public:
    HelpViewer(Application& app, HelpExtension& extension, std::unique_ptr<TopicPrinter> printer,
               std::vector<std::filesystem::path> helpFolders);

    // Makes the main window with its buttons, and the viewer's keys; the
    // window is not shown yet.
    bool open();
    MainHelpWindow& mainWindow() { return main_; }
    // The file of the command line, if any: opened, its contents shown; then
    // the window shows.
    void startWith(const std::optional<std::string>& file);

    std::int32_t answer(const window::Message& request) override;
    void carryOut(const window::Message& request) override;
    void pressed(int buttonId) override;
    void closing() override;

    bool clickedInTopic() override;
    void follow(const helpsource::Link& link, const std::string& fromWindow,
                window::Point screen) override;
    void command(int id) override { pressed(id); }

private:
    bool useFile(const std::string& name);
    void showNumber(const std::string& windowName, std::int32_t number);
    void showContents(const std::string& windowName);
    void showTopic(const std::string& windowName, int topic);
    void showContext(const std::string& windowName, const std::string& contextString);
    void showPopup(const std::string& contextString, window::Point screen);
    void hotSpotChosen(const std::string& windowName, const HotSpot& spot);
    std::optional<int> topicOf(const std::string& contextString);
    TopicWindow* windowNamed(const std::string& windowName);
    bool ownCommand(int id);
    void runMacro(const std::string& text);
    void step(int by);
    void goBack();
    void print();
    void openHistory();
    void openSearch();
    enum class Pane { contents, index };
    void openHelpTopics(Pane pane);
    int runContentsPane(const HelpFile& file);
    int runIndexPane(const HelpFile& file);
    void showContentsPage(const helpsource::ContentsEntry& page);
    void runEntryMacros(int topic);
    void complain(const std::string& text);

    Application& app_;
    HelpExtension& extension_;
    std::unique_ptr<TopicPrinter> printer_;
    std::vector<std::filesystem::path> helpFolders_;
    MainHelpWindow main_;
    std::vector<std::unique_ptr<window::ControlWindow>> buttons_;
    TopicWindow secondary_;
    PopupWindow popup_;
    HistoryWindow history_;
    HotSpotColours hotSpotColours_; // as WIN.INI gave them at the start
    std::shared_ptr<const HelpFile> file_;
    std::vector<std::string> visited_;
    std::vector<int> back_; // topics, the last shown last
    std::string notice_;    // told once the file's first topic shows
    bool ended_ = false;
    bool inEntryMacros_ = false;
    std::set<std::string> toldMacros_; // unknown entry macros told for this file
};

} // namespace pathwise::winhelp
