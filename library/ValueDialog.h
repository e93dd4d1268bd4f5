#pragma once

// The one dialog procedure of the word processor's page and zoom dialogs: a
// value chosen with a vertical scroll bar or typed, OK, Cancel and the
// special buttons whose results are negative values. The dialogs open where
// the last one was left, kept in WIN.INI's "Microsoft Word 2.0" section.

#include "window/Dialog.h"

#include <cstdint>
#include <string>

namespace pathwise::lodestar {

struct ValueDialogState {
    std::int16_t DialogValue = 0;
    std::int16_t DialogMinimum = 0;
    std::int16_t DialogMaximum = 0;
    bool BookmarkChosen = false;
    bool BackChosen = false;
    std::string DialogCaption;
};

class ValueDialog : public window::Dialog {
public:
    // Placed where the last page or zoom dialog was left, without an owner.
    ValueDialog(window::Application& app, window::DialogTemplate dialogTemplate,
                ValueDialogState& state);

protected:
    bool onInitDialog() override;
    void onCommand(int id, int code) override;
    void onScroll(window::MessageId bar, int code, int position, int controlId) override;
    void onClose() override;

private:
    void ValueTyped();
    void EndWith(std::int16_t value);
    void StorePosition();

    ValueDialogState& state_;
};

} // namespace pathwise::lodestar
