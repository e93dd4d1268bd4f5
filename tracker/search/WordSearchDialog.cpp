#include "search/WordSearchDialog.h"

#include "helplink/HelpLink.h"
#include "outline/TOutlineWindow.h"
#include "profile/WinIni.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "window/Application.h"
#include "window/Edit.h"
#include "window/ListBox.h"
#include "window/MessageBeep.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control {
    WordField = 101,
    KeywordList = 102,
    AddButton = 103,
    RemoveButton = 104,
    CriteriaList = 105,
    ClearPrevious = 106,
    ResetButton = 107,
    TitleButton = 108,
    HelpButton = 109,
    OrCondition = 111,
    AndCondition = 112,
    KeepVisible = 113,
};

constexpr std::size_t kWordFieldLimit = 25;

} // namespace

WordSearchDialog::WordSearchDialog(TOutlineWindow& outline)
    : Dialog(outline.app(), *loadDialogTemplate("SearchDlg"), outline.hwnd()), outline_(outline),
      search_(outline.State().Search) {}

ListBox* WordSearchDialog::Keywords() const {
    return control<ListBox>(KeywordList);
}

ListBox* WordSearchDialog::Criteria() const {
    return control<ListBox>(CriteriaList);
}

bool WordSearchDialog::onInitDialog() {
    const KeywordIndex& keywords = outline_.TheData().Keywords;
    for (int i = 0; i < keywords.EntryCount; ++i)
        (void)Keywords()->addString(keywords.Entries[static_cast<std::size_t>(i)].Keyword);
    (void)Keywords()->setCurrentSelection(0);
    if (auto* field = control<Edit>(WordField))
        field->limitText(kWordFieldLimit);
    checkButton(ClearPrevious, search_.ClearPreviousResults);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(hwnd());
    search_.CriteriaCount = 0;
    search_.AndCriteria =
        outline_.State().Settings.readWinIniInt("LODESTAR", "ANDCriteria", 0) != 0;
    checkButton(AndCondition, search_.AndCriteria);
    checkButton(OrCondition, !search_.AndCriteria);
    search_.SearchDialogOpen = true;
    return false;
}

void WordSearchDialog::onCommand(int id, int code) {
    switch (id) {
    case WordField:
        if (code == EN_CHANGE)
            WordTyped();
        return;
    case KeywordList:
        if (code == LBN_SELCHANGE)
            KeywordChosen();
        else if (code == LBN_DBLCLK)
            AddCriterion();
        return;
    case CriteriaList:
        if (code == LBN_DBLCLK)
            CriterionDoubleClicked();
        return; // a selection is only noted: the list box keeps it
    case AddButton:
        AddCriterion();
        return;
    case RemoveButton:
        RemoveCriterion();
        return;
    case ClearPrevious:
        ToggleCheck(ClearPrevious);
        return;
    case ResetButton:
        Reset();
        return;
    case TitleButton:
        search_.SearchDialogOpen = false;
        end(TitleSearchChosen);
        return;
    case HelpButton:
        outline_.Links().ShowTrackerHelp(TrackerHelpTopic::WordSearch);
        return;
    case OrCondition:
        ChooseCondition(false);
        return;
    case AndCondition:
        ChooseCondition(true);
        return;
    case KeepVisible:
        ToggleKeepVisible();
        return;
    case IDOK:
        ShowResults();
        return;
    case IDCANCEL:
        Close();
        return;
    default:
        return;
    }
}

// The typed word selects the first keyword it begins (searched from the
// second keyword on, round to the first); else the whole typed text is
// selected, so the next keystroke replaces it.
void WordSearchDialog::WordTyped() {
    const std::string word = itemText(WordField).substr(0, SearchState::CriterionCapacity);
    if (Keywords()->selectString(0, word) >= 0)
        return;
    if (auto* field = control<Edit>(WordField))
        field->selectAll();
}

void WordSearchDialog::KeywordChosen() {
    if (const auto text = Keywords()->itemText(Keywords()->currentSelection()))
        setItemText(WordField, *text);
}

void WordSearchDialog::AddCriterion() {
    const int selected = Keywords()->currentSelection();
    if (selected < 0 || search_.CriteriaCount >= SearchState::MaxCriteria) {
        messageBeep(app());
        return;
    }
    const std::string keyword = Keywords()->itemText(selected).value_or("");
    search_.SearchCriteria[static_cast<std::size_t>(search_.CriteriaCount)] = keyword;
    (void)Criteria()->addString(keyword);
    (void)Criteria()->selectString(0, keyword);
    ++search_.CriteriaCount;
}

void WordSearchDialog::RemoveCriterion() {
    const int selected = Criteria()->currentSelection();
    if (selected < 0) {
        messageBeep(app());
        return;
    }
    (void)Criteria()->deleteString(selected);
    --search_.CriteriaCount;
    (void)Criteria()->setCurrentSelection(search_.CriteriaCount - 1);
}

// The only criterion searches at once; one of several is removed.
void WordSearchDialog::CriterionDoubleClicked() {
    if (Criteria()->count() == 1) {
        search_.SearchCriteria[0] = Criteria()->itemText(0).value_or("");
        outline_.RunWordSearch();
        TakeFocusBack();
        return;
    }
    if (Criteria()->currentSelection() >= 0)
        RemoveCriterion();
}

void WordSearchDialog::ShowResults() {
    search_.ClearPreviousResults = isChecked(ClearPrevious);
    const Hwnd focus = app().desktop().focus();
    if (Criteria()->currentSelection() < 0 || focus == itemHandle(WordField) ||
        focus == itemHandle(KeywordList))
        AddCriterion();
    for (int i = 0; i < Criteria()->count() && i < SearchState::MaxCriteria; ++i)
        search_.SearchCriteria[static_cast<std::size_t>(i)] = Criteria()->itemText(i).value_or("");
    outline_.RunWordSearch();
    TakeFocusBack();
}

void WordSearchDialog::Reset() {
    search_.CriteriaCount = 0;
    search_.ClearPreviousResults = true;
    outline_.RunWordSearch();
    Criteria()->resetContent();
    TakeFocusBack();
}

void WordSearchDialog::ChooseCondition(bool useAnd) {
    checkButton(OrCondition, !useAnd);
    checkButton(AndCondition, useAnd);
    search_.AndCriteria = useAnd;
    checkButton(ClearPrevious, true);
}

void WordSearchDialog::ToggleCheck(int id) {
    checkButton(id, !isChecked(id));
}

void WordSearchDialog::ToggleKeepVisible() {
    const bool keep = !isChecked(KeepVisible);
    checkButton(KeepVisible, keep);
    setTopMost(keep);
}

// Close: the AND choice is kept only here.
void WordSearchDialog::Close() {
    end(0);
    (void)outline_.State().Settings.write("LODESTAR", "ANDCriteria",
                                          search_.AndCriteria ? "1" : "0");
    search_.SearchDialogOpen = false;
}

void WordSearchDialog::TakeFocusBack() {
    (void)app().desktop().setFocus(hwnd());
}

} // namespace pathwise::tracker
