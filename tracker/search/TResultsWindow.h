#pragma once

// The results window (class "TrackerChild"): the topics of ResultList, one
// per row, owned by the outline window, at most one at a time. From it the
// user jumps the viewer to a topic, makes the outline follow, sorts, deletes,
// annotates and prints the entries; in the word processor's modes it is
// where topics are picked and handed over.
//
// A command the window has no entry for goes on to the outline window.

#include "search/ResultList.h"
#include "search/ResultSort.h"
#include "window/ResponseTable.h"
#include "window/Window.h"

#include <string>

namespace pathwise::tracker {

class TOutlineWindow;
struct Project;
struct TrackerState;
class OutlineLinks;

inline constexpr int kDefaultResultsHeight = 190;
// A window this wide or narrower gets the small menu.
inline constexpr int kSmallResultsMenuWidth = 320;

class TResultsWindow : public window::Responds<TResultsWindow, window::Window> {
public:
    explicit TResultsWindow(TOutlineWindow& outline);

    // Makes the window above the outline window with `caption` and shows it;
    // false when the desktop refuses it.
    bool Create(const std::string& caption);

    static const window::ResponseTable<TResultsWindow>& responseTable();

    void paint(window::PaintContext& context, window::Rect invalid) override;

    // Takes the marks off the "&Sort" popup: the list is in no sort order.
    void ClearSortMarks();

    // ---- fields
    bool IndentLevels = true;
    bool ShowContext = false;
    window::Rect ClientRect;
    bool Accepted = false;
    int SortOrder = 1;

protected:
    bool canClose() override;
    void destroyed() override;
    void commandNotHandled(int id, const window::Message& m) override;

private:
    // ---- mouse
    window::MessageResult wmLButtonDown(const window::Message& m);
    window::MessageResult wmRButtonDown(const window::Message& m);
    int RowAt(std::int32_t lparam);

    // ---- movement (ResultsCommands.cpp)
    void CmDown();
    void CmUp();
    void CmPageUp();
    void CmPageDown();
    void CmFirst();
    void CmLast();
    void CmScrollLeft();
    void CmScrollRight();
    int PageRows() const;
    void MoveSelectionTo(int entry);
    void KeepVisible();
    void Follow();

    // ---- the entries
    void CmActivate();
    void CmAcceptWithCtrlEnter();
    void CmDelete();
    void CmEditComment();
    void CmFocusOutline();
    void CmIndentLevels();
    void CmShowContext();
    void CmTopMost();
    void CmCrossReferenceHelp();
    void CmResultsHelp();
    void CmAccept();
    void CmSkip();
    void CmAbort();
    void CmSortByOccurrences();
    void CmSortByTopic();
    void CmSortAlphabetic();
    void CmApplySortOrder();
    void CmPrint();
    void CmOpenGroup();
    // ---- topic groups (groups/GroupResultsCommands.cpp)
    void CmSaveGroup();
    void CmDeleteGroup();
    void SaveGroupAs(const std::string& name);
    void CmTitleSearch();
    void CmWordSearch();
    void Sort(tracker::SortOrder order);
    void HandOver();
    std::string HandOverLine(const ResultEntry& entry) const;

    void PaintRow(window::PaintContext& context, int entry, int x, int y);

    TOutlineWindow& outline_;
    Project& project_;
    TrackerState& state_;
    ResultList& list_;
    OutlineLinks& links_;
};

} // namespace pathwise::tracker
