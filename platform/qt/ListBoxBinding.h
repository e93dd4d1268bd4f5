#pragma once

// A list box control drawn by a list widget. The model's items, selection and
// top item are shown; Qt never selects by itself: a click on an item is
// AM_SELECT (with AM_CLICK_CTRL when Ctrl is held), a double click
// AM_DBLCLICK, and the arrow, paging, Home and End keys select the item they
// lead to with AM_SELECT. The control notifies as its style says.

#include "qt/ControlBinding.h"

#include <string>
#include <vector>

class QListWidget;

namespace pathwise::window {
class ListBoxWindow;
}

namespace pathwise::qt {

class ListBoxBinding final : public ControlBinding {
public:
    ListBoxBinding(window::ListBoxWindow& window, QListWidget& list);

protected:
    void showModel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showItems();
    void showSelection();
    void showTopIndex();
    bool onMouse(QEvent& event);
    bool onKey(QEvent& event);
    // The item a navigation key leads to; -1 for other keys.
    [[nodiscard]] int keyTarget(int qtKey) const;
    [[nodiscard]] int rowsPerPage() const;

    window::ListBoxWindow& control_;
    QListWidget& list_;
    std::vector<std::string> shownItems_;
    std::vector<bool> shownSelection_;
    int shownCurrent_ = -1;
    int shownTop_ = -1;
};

} // namespace pathwise::qt
