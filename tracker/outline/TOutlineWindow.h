#pragma once

// The tracker's main window: every shown topic of the topic table, one per
// row, indented by level, with a node picture and a selection bar. Its menu
// bar and the application's accelerator table carry every command.

#include "WindowClasses.h"
#include "outline/OutlineLinks.h"
#include "outline/TrackerState.h"
#include "project/LoaderUi.h"
#include "project/Project.h"
#include "window/Dialog.h"
#include "window/Menu.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pathwise::tracker {

class TResultsWindow;

inline constexpr const char* kOutlineClass = window_class::TrackerMain;

class TOutlineWindow : public window::Responds<TOutlineWindow, window::Window>, public LoaderUi {
public:
    // The window works on the program's project and state, and reaches the
    // help viewer and the library through `links`; all three outlive it.
    TOutlineWindow(window::Application& app, Project& project, TrackerState& state,
                   OutlineLinks& links);
    ~TOutlineWindow() override;

    // Places the window, chooses its menu and makes it; false when the
    // desktop refuses it.
    bool Create();

    static const window::ResponseTable<TOutlineWindow>& responseTable();

    // ---- operations the commands call after changing the navigation state
    void ScrollToCurrent();
    void SelectionChanged();
    virtual void ShowCurrent();
    void RefreshView();
    // Opens or closes the children of the selected topic (the left button on
    // a node picture).
    void ToggleNode();

    // ---- the results window (search/OpenResults.cpp)
    // Makes the results window with `caption` above the outline and records
    // it in ResultsWindow; null when the desktop refuses it.
    TResultsWindow* OpenResultsWindow(const std::string& caption);
    // The results window when one is open.
    TResultsWindow* Results();
    // Shows ResultList under `caption`: an open results window comes forward
    // with its first entry selected, or a new one is made. Null when the
    // desktop refuses a new one.
    TResultsWindow* PresentResults(const std::string& caption);
    // The results window has gone.
    void ResultsClosed();
    // Runs the word search with the criteria of the search state and shows
    // its hits (the word search dialog's buttons).
    void RunWordSearch();
    // Keeps the hidden list box of a hand-over until the library destroys it.
    void KeepHandOverList(std::unique_ptr<window::Window> listBox);

    // ---- the help viewer (WinHelpControl.cpp)
    // What Enter does with the selected topic; depends on the start mode.
    void ActivateSelection();
    // Runs a help macro in the viewer on the tracked help file; false when
    // the viewer refused it.
    bool RunHelpMacro(const std::string& text);
    // Closes the viewer and shows the selected topic in a new one, which
    // takes the hot-spot colours of WIN.INI (helplink/DisplayOptionsCommand.cpp).
    void RestartHelpViewer();

    void paint(window::PaintContext& context, window::Rect invalid) override;

    // ---- fields
    window::Rect ClientRect;
    window::Hwnd ResultsWindow = 0;
    std::int16_t CurrentRow = 0;
    std::array<std::int16_t, TopicTable::Capacity> HiddenBefore{};
    bool ShowContext = false;
    bool KeepFocus = false;
    bool DragActive = false;
    std::string LastOpenFile;
    std::string MacroText;  // the help macro entered or run last
    bool SaveMacro = false; // "Save for Auto Execute", kept for the program's life

    const StartModes& Modes() const { return state_.Modes; }
    TrackerState& State() { return state_; }
    OutlineLinks& Links() { return links_; }
    Project& TheData() { return project_; }

    // ---- what a load asks of the window
    void showMessage(std::string_view text, std::string_view caption) override;
    void showWaitDialog() override;
    void hideWaitDialog() override;
    TopicNumber monitorSelect(TopicNumber current) override;
    void refreshView() override { RefreshView(); }
    void reloadTopicGroups() override;
    void setVerticalScrollUnit(int pixels) override;
    void endProgram(int exitCode) override;

protected:
    // Shows a topic in the help viewer's main window, or in its secondary window.
    void ShowTopic(TopicNumber topic);
    void ShowTopicSecondary(TopicNumber topic);
    // Runs a command through the window's own dispatch.
    void RunCommand(int command);

    // Whether the window may close: releases the viewer's help files first.
    bool canClose() override;

private:
    window::MessageResult wmSize(const window::Message& m);

    // ---- level display (LevelCommands.cpp)
    void CmCollapseLevel();
    void CmExpandLevel();
    void CmAllLevels();
    void CmLevel1();
    void CmLevel2();
    void CmLevel3();
    void DisplayUpTo(int depth);
    void StepBackToDepth();
    void CloseNode(TopicNumber c);
    void OpenNode(TopicNumber c);

    // ---- display switches (DisplaySwitches.cpp)
    void CmKeepFocus();
    void CmShowContext();
    void CmUseColours();
    void CmTopMost();
    bool IsTicked(int command);
    void InvalidateResults();

    // ---- display options and file information
    void CmDisplayOptions();  // helplink/DisplayOptionsCommand.cpp
    void CmFileInformation(); // FileInformationCommand.cpp

    // ---- selection keys (SelectionKeys.cpp)
    void CmDown();
    void CmUp();
    void CmPageUp();
    void CmPageDown();
    int PageRows() const;
    void StepOnFromHidden(TopicNumber old);

    // ---- mouse (OutlineMouse.cpp)
    window::MessageResult wmLButtonDown(const window::Message& m);
    window::MessageResult wmLButtonUp(const window::Message& m);
    window::MessageResult wmMouseMove(const window::Message& m);
    window::MessageResult wmRButtonDown(const window::Message& m);
    int RowAt(std::int32_t lparam);
    TopicNumber TopicOfRow(int row) const;
    void PressOnSelected(unsigned keys);
    void RightPressOnSelected(unsigned keys);

    // ---- the help viewer's windows (WinHelpControl.cpp)
    void CmShowSecondary();
    void CmCloseSecondary();
    void CmCloseMainHelp();
    void CmQuit();
    void CmMinimise();
    void CmReposition();
    void CmShortCutKeys();
    void CmHowToUse();
    void CmOverview();
    void ActOnSelection();
    void FocusOn(window::Hwnd target);

    // ---- the results window (search/AddTopic.cpp)
    void CmAddTopic();

    // ---- topic groups (groups/GroupCommands.cpp)
public:
    // Loads the project's topic groups into the state afresh; CurrentGroup
    // follows the group it designated to its new place (-1 when it is gone).
    // Without the memory to read them, the user is told and no group is kept.
    void LoadGroups();
    // Fills the results window with the group at CurrentGroup.
    void OpenGroup();
    // Deletes the group at `position` from the project file; false, after
    // telling the user, when the file cannot be written.
    bool DeleteGroup(int position);
    // Shows a message box of the topic groups over the window that has the focus.
    void TellGroupError(const std::string& text);

private:
    void ReadGroups();
    void CmTopicGroups();
    void DefineNewGroup();

    // ---- help macros, printing and the history (MacroCommands.cpp,
    // search/PrintCommands.cpp, search/HistoryCommand.cpp)
    void CmRunHelpMacro();
    void CmPrinterSetup();
    void CmPrintTopics();
    void CmHistoryList();

    // ---- the searches (search/SearchCommands.cpp)
    void CmWordSearch();
    void CmTitleSearch();
    void CmTakeSearchPhrase();
    bool SearchDialogAlreadyOpen();
    void ShowSearchResults();
    void TellTooManyTopics();

    // ---- start-up commands (StartupCommands.cpp)
    void CmResynchronise();
    void CmReopen();
    void CmOpenAnother();
    void FirstSteps();
    void TellNoHelpFile();
    void RunAutoexecMacro();
    void AddRecentFileItem();
    void RememberCurrentFile();
    bool LoadHelpProject();
    void LoadAndFinish();
    void CmAbout(); // AboutBox.cpp

    // ---- tracking and navigation (Navigation.cpp)
    void CmFollowHelp();
    void CmUpOneLevel();
    void CmSecondaryUpOneLevel();
    void CmSecondaryNext();
    void CmSecondaryPrevious();
    void CmScrollLeft();
    void CmScrollRight();
    void CmScrollPageUp();
    void CmScrollPageDown();
    void CmParentLevel();
    void CmNextLevel();
    void CmFirstTopic();
    void CmLastTopic();
    void CmPreviousSameLevel();
    void CmNextSameLevel();
    void CmFocusResults();
    void CmGoToHelp();
    void CmFocusSecondary();
    bool TracksRegisteredFile();
    void ScrollView(window::ScrollAxis axis, int code);
    void ShowInSecondary(TopicNumber topic);

    void ReadColours();
    void PaintRow(window::PaintContext& context, TopicNumber t, int x, int y);
    const char* NodePicture(TopicNumber t) const;

    Project& project_;
    TrackerState& state_;
    const StartModes& modes_ = state_.Modes;
    OutlineLinks& links_;
    std::unique_ptr<window::Dialog> waitDialog_;
    std::unique_ptr<TResultsWindow> results_;
    std::unique_ptr<window::Window> handOverList_;
    window::Rect createdRect_; // where Create placed the window
    int shownRows_ = 0;        // rows of the last paint
};

} // namespace pathwise::tracker
