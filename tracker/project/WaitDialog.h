#pragma once

#include "project/LoaderUi.h"

#include <utility>

namespace pathwise::tracker {

// The wait dialog for the length of a load: shown on construction when
// wanted, hidden by close() or, at the latest, when the object goes away.
class WaitDialog {
public:
    WaitDialog(LoaderUi& ui, bool show) : ui_(ui), shown_(show) {
        if (shown_)
            ui_.showWaitDialog();
    }
    ~WaitDialog() { close(); }
    WaitDialog(const WaitDialog&) = delete;
    WaitDialog& operator=(const WaitDialog&) = delete;

    void close() {
        if (std::exchange(shown_, false))
            ui_.hideWaitDialog();
    }

private:
    LoaderUi& ui_;
    bool shown_;
};

} // namespace pathwise::tracker
