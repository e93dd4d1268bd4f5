// The outline window's searches: command 124 (the word search), 15 (the
// title search) and 16 (the word processor's phrase), and how their hits
// are shown.

#include "TrackerCommands.h"
#include "outline/TOutlineWindow.h"
#include "search/TResultsWindow.h"
#include "search/TitleSearch.h"
#include "search/TitleSearchDialog.h"
#include "search/WordSearch.h"
#include "search/WordSearchDialog.h"
#include "window/Application.h"
#include "window/MessageBeep.h"
#include "window/MessageBox.h"

namespace pathwise::tracker {

using namespace window;

namespace {

constexpr const char* kResultsCaption = "Search Results";

} // namespace

// A search dialog is open already: the outline comes forward, with a beep.
bool TOutlineWindow::SearchDialogAlreadyOpen() {
    if (!state_.Search.SearchDialogOpen)
        return false;
    (void)app().desktop().setActiveWindow(hwnd());
    messageBeep(app());
    return true;
}

void TOutlineWindow::TellTooManyTopics() {
    messageBox(app(), hwnd(), "Can only display up to 200 items on Search Window",
               "Warning: Too many topics", MB_OK);
}

// The hits in the results window; the saved sort order is applied once this
// command is done.
void TOutlineWindow::ShowSearchResults() {
    if (TResultsWindow* results = PresentResults(kResultsCaption))
        (void)app().post(results->hwnd(), WM_COMMAND, cmd::ApplySortOrder);
}

// ---- the word search ---------------------------------------------------------------

void TOutlineWindow::CmWordSearch() {
    if (SearchDialogAlreadyOpen())
        return;
    if (project_.Keywords.KeywordsLoaded == 0) {
        messageBox(app(), 0,
                   "Cannot open the file " + project_.Files.KeywordFileName +
                       ". \nEither it doesn't exist or another program is using it.",
                   "File Error -- Cannot Perform Search", MB_OK);
        return;
    }
    WordSearchDialog dialog(*this);
    if (dialog.execute() == WordSearchDialog::TitleSearchChosen)
        RunCommand(cmd::TitleSearch);
}

void TOutlineWindow::RunWordSearch() {
    const WordSearchOutcome outcome =
        RunWordSearchOn(state_.Results, project_.Table, project_.Keywords, state_.Search);
    if (outcome.reachedLimit)
        TellTooManyTopics();
    if (outcome.unknownCriterion) {
        messageBeep(app());
        return;
    }
    ShowSearchResults();
}

// ---- the title search ----------------------------------------------------------------

// Command 15. In cross-reference mode every phrase ends with the results
// window shown, empty when the user cancelled or gave up.
void TOutlineWindow::CmTitleSearch() {
    if (SearchDialogAlreadyOpen())
        return;
    SearchState& search = state_.Search;
    const bool crossReference = modes_.CrossRefMode;
    if (crossReference)
        search.ClearPreviousResults = true;
    for (;;) {
        TitleSearchDialog dialog(*this);
        if (dialog.execute() != 1) {
            if (!crossReference)
                return;
            state_.Results.Clear();
            break;
        }
        const TitleSearchOutcome outcome =
            RunTitleSearchOn(state_.Results, project_.Table, search.TitlePhrase,
                             search.CaseSensitive, search.ClearPreviousResults);
        if (outcome.reachedLimit)
            TellTooManyTopics();
        if (outcome.found)
            break;
        if (messageBox(app(), hwnd(), "Phrase not found. Try again?", "Search", MB_YESNO) == IDYES)
            continue;
        if (!crossReference)
            return;
        state_.Results.Clear();
        break;
    }
    ShowSearchResults();
}

// Command 16: the word processor's phrase, for the title search that follows.
void TOutlineWindow::CmTakeSearchPhrase() {
    state_.Search.TitlePhrase = links_.ReadSearchPhrase().substr(0, SearchState::PhraseCapacity);
}

} // namespace pathwise::tracker
