#pragma once

// The tracker's main window: every shown topic of the topic table, one per
// row, indented by level, with a node picture and a selection bar. Its menu
// bar and the application's accelerator table carry every command.

#include "outline/StartModes.h"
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

inline constexpr const char* kOutlineClass = "TrackerMain";

class TOutlineWindow : public window::Responds<TOutlineWindow, window::Window>, public LoaderUi {
public:
    TOutlineWindow(window::Application& app, Project& project, StartModes modes);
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

    const StartModes& Modes() const { return modes_; }
    Project& TheData() { return project_; }

    // ---- what a load asks of the window
    void showMessage(std::string_view text, std::string_view caption) override;
    void showWaitDialog() override;
    void hideWaitDialog() override;
    TopicNumber monitorSelect(TopicNumber current) override;
    void refreshView() override { RefreshView(); }
    void reloadTopicGroups() override {}
    void setVerticalScrollUnit(int pixels) override;
    void endProgram(int exitCode) override;

protected:
    // Shows a topic in the help viewer (when the viewer link is there).
    virtual void ShowTopic(TopicNumber topic);
    // Shows a topic in the viewer's secondary window (when the link is there).
    virtual void ShowTopicSecondary(TopicNumber topic);
    // Tells the library whether to give the outline the focus after each
    // topic the viewer shows.
    virtual void FocusTracker(bool keepFocus);
    // Hands a picked topic to the word processor.
    virtual void HandOverTopic(TopicNumber topic);
    // Runs a command through the window's own dispatch.
    void RunCommand(int command);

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
    window::Menu* DisplayMenu();
    bool IsTicked(int command);
    void SetTick(int command, bool ticked);
    void InvalidateResults();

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

    void ReadColours();
    void PaintRow(window::PaintContext& context, TopicNumber t, int x, int y);
    const char* NodePicture(TopicNumber t) const;

    Project& project_;
    StartModes modes_;
    std::unique_ptr<window::Dialog> waitDialog_;
    int shownRows_ = 0; // rows of the last paint
};

} // namespace pathwise::tracker
