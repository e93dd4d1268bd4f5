#pragma once

// The help viewer: its windows, the help file it shows, the topics read from
// the file's project, the history of visited topics, and the help extension
// library it tells about every file and topic.
//
// Requests: HELP_CONTEXT shows a topic in the main window, or in the
// secondary window for a file named "FILE>second"; HELP_CONTENTS shows topic
// 0; HELP_COMMAND runs a macro (see HelpMacro.h) and answers 0 for one it
// does not know, which it reports in a message box of its own; HELP_QUIT
// closes the viewer.

#include "HelpExtension.h"
#include "HelpMacro.h"
#include "HistoryWindow.h"
#include "MainHelpWindow.h"
#include "TopicPrinter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pathwise::winhelp {

class HelpViewer : public ViewerActions {
public:
    HelpViewer(Application& app, HelpExtension& extension, std::unique_ptr<TopicPrinter> printer,
               std::vector<std::filesystem::path> helpFolders);

    // Makes the main window with its buttons.
    bool open();
    MainHelpWindow& mainWindow() { return main_; }
    // The file of the command line: opened, its contents shown.
    void startWith(const std::string& file);

    std::int32_t answer(const window::Message& request) override;
    void carryOut(const window::Message& request) override;
    void pressed(int buttonId) override;
    void closing() override;

private:
    struct OpenFile {
        std::string name; // as the requests name it, without a window name
        std::vector<TopicRecord> topics;
    };

    bool useFile(const std::string& name);
    void showTopic(const std::string& windowName, int number);
    void hotSpotChosen(const std::string& windowName, const HotSpot& spot);
    TopicWindow* windowNamed(const std::string& windowName);
    void runMacro(const std::string& text);
    void step(int by);
    void goBack();
    void print();
    void openHistory();
    void complain(const std::string& text);

    Application& app_;
    HelpExtension& extension_;
    std::unique_ptr<TopicPrinter> printer_;
    std::vector<std::filesystem::path> helpFolders_;
    MainHelpWindow main_;
    std::vector<std::unique_ptr<window::ControlWindow>> buttons_;
    TopicWindow secondary_;
    HistoryWindow history_;
    HotSpotColours hotSpotColours_; // as WIN.INI gave them at the start
    std::optional<OpenFile> file_;
    std::vector<std::string> visited_;
    std::vector<int> back_;
    bool ended_ = false;
};

} // namespace pathwise::winhelp
