// The word processor's page and zoom dialogs: JUMPPAGE and DYNAZOOM. Each
// call sets the dialog's values afresh, runs it modally without an owner
// and answers the user's choice; the macros apply it to the document.

#include "LibraryContext.h"
#include "LibraryDialogs.h"
#include "ValueDialog.h"
#include "lodestar.h"

#include <cstdio>

using namespace pathwise::lodestar;

namespace {

// Runs the dialog; false when it was cancelled or could not be shown (no
// desktop to show it on counts as cancelled).
bool RunValueDialog(pathwise::window::DialogTemplate dialogTemplate, ValueDialogState& state) {
    auto* app = LibraryContext::instance().application();
    if (app == nullptr)
        return false;
    ValueDialog dialog(*app, std::move(dialogTemplate), state);
    const int result = dialog.execute();
    return result != 0 && result != -1 && result != pathwise::window::IDCANCEL;
}

} // namespace

extern "C" {

const char* JUMPPAGE(int16_t lastPage, int16_t currentPage) {
    ValueDialogState state{.DialogValue = currentPage,
                           .DialogMinimum = 1,
                           .DialogMaximum = lastPage,
                           .BookmarkChosen = false,
                           .BackChosen = false,
                           .DialogCaption = "Current Page is " + std::to_string(currentPage)};
    const bool chosen = RunValueDialog(PageSelectTemplate(), state);
    auto& answer = LibraryContext::instance().returned().pageAnswer;
    if (state.BookmarkChosen)
        std::snprintf(answer, sizeof answer, "BOOK");
    else if (state.BackChosen)
        std::snprintf(answer, sizeof answer, "BACK");
    else
        std::snprintf(answer, sizeof answer, "%d", chosen ? state.DialogValue : currentPage);
    return answer;
}

int16_t DYNAZOOM(int16_t maximum, int16_t minimum, int16_t current) {
    ValueDialogState state{.DialogValue = current,
                           .DialogMinimum = minimum,
                           .DialogMaximum = maximum,
                           .BookmarkChosen = false,
                           .BackChosen = false,
                           .DialogCaption = "Current Zoom is " + std::to_string(current) + "%"};
    return RunValueDialog(DynaZoomTemplate(), state) ? state.DialogValue : current;
}

} // extern "C"
