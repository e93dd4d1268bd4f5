#pragma once

// "SearchDlg": the keywords of the project, up to five of them as criteria,
// OR or AND, and the search shown in the results window while the dialog
// stays open.

#include "window/Dialog.h"
#include "window/ListBox.h"

namespace pathwise::tracker {

class TOutlineWindow;
struct SearchState;

class WordSearchDialog : public window::Dialog {
public:
    explicit WordSearchDialog(TOutlineWindow& outline);

    // The dialog's result when the user chose "Search on Title &Headings".
    static constexpr int TitleSearchChosen = 1;

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;

private:
    void WordTyped();
    void KeywordChosen();
    void AddCriterion();
    void RemoveCriterion();
    void CriterionDoubleClicked();
    void ShowResults();
    void Reset();
    void ChooseCondition(bool useAnd);
    void ToggleCheck(int id);
    void ToggleKeepVisible();
    void Close();
    void TakeFocusBack();
    window::ListBox* Keywords() const;
    window::ListBox* Criteria() const;

    TOutlineWindow& outline_;
    SearchState& search_;
};

} // namespace pathwise::tracker
