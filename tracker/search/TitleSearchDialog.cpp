#include "search/TitleSearchDialog.h"

#include "outline/TOutlineWindow.h"
#include "resources/TrackerDialogs.h"
#include "search/DialogPlacement.h"
#include "window/Application.h"
#include "window/Messages.h"

namespace pathwise::tracker {

using namespace window;

namespace {

enum Control { PhraseField = 101, ClearPrevious = 102, CaseSensitive = 103 };

} // namespace

TitleSearchDialog::TitleSearchDialog(TOutlineWindow& outline)
    : Dialog(outline.app(), *loadDialogTemplate("TitleSearchDlg"), outline.hwnd()),
      search_(outline.State().Search) {}

bool TitleSearchDialog::onInitDialog() {
    setItemText(PhraseField, search_.TitlePhrase);
    PlaceDialogBesideTracker(*this);
    (void)app().desktop().setFocus(itemHandle(PhraseField));
    checkButton(ClearPrevious, search_.ClearPreviousResults);
    checkButton(CaseSensitive, false);
    search_.SearchDialogOpen = true;
    return false;
}

void TitleSearchDialog::onCommand(int id, int code) {
    switch (id) {
    case IDOK:
        search_.TitlePhrase = itemText(PhraseField).substr(0, SearchState::PhraseCapacity);
        search_.ClearPreviousResults = isChecked(ClearPrevious);
        search_.CaseSensitive = isChecked(CaseSensitive);
        end(1);
        search_.SearchDialogOpen = false;
        return;
    case IDCANCEL:
        end(0);
        search_.SearchDialogOpen = false;
        return;
    case ClearPrevious:
    case CaseSensitive:
        checkButton(id, !isChecked(id));
        return;
    default:
        Dialog::onCommand(id, code);
        return;
    }
}

} // namespace pathwise::tracker
