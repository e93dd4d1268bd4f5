#pragma once

// A dialog to look at the Qt host's controls with: an edit, automatic radio
// buttons in a group box, a check box, a list box, a scroll bar whose
// position a label shows, and OK and Cancel.

#include "window/Dialog.h"

namespace pathwise::qt::sample {

enum SampleDialogControl {
    idTitle = 201,
    idAllLevels = 202,
    idLevelOne = 203,
    idLevelTwo = 204,
    idKeepFocus = 205,
    idColors = 206,
    idIndent = 207,
    idIndentText = 208,
};

class SampleDialog final : public window::Dialog {
public:
    SampleDialog(window::Application& app, window::Hwnd owner);

    [[nodiscard]] static window::DialogTemplate sampleTemplate();

protected:
    bool onInitDialog() override;
    void onScroll(window::MessageId bar, int code, int position, int controlId) override;

private:
    void showIndent();
};

} // namespace pathwise::qt::sample
