#pragma once

// A button as a window (push, default push, check box, radio button, group
// box). Besides the messages of every control it answers BM_GETCHECK,
// BM_SETCHECK (wparam: the mark; the program's change, no notification), and
// AM_PRESS or BM_CLICK: the user clicks it. A click notifies BN_CLICKED; a
// plain check box or radio button keeps its mark (the dialog procedure sets
// it), the automatic kinds change it first.

#include "window/Button.h"
#include "window/ControlWindow.h"
#include "window/ResponseTable.h"

namespace pathwise::window {

class ButtonWindow : public Responds<ButtonWindow, ControlWindow> {
public:
    ButtonWindow(Application& app, int id, ButtonKind kind, std::string text = {});

    Button& button() { return static_cast<Button&>(model()); }

    static const ResponseTable<ButtonWindow>& responseTable();

private:
    MessageResult getCheck(const Message& m);
    MessageResult setCheck(const Message& m);
    MessageResult press(const Message& m);
};

// The button kind of a control kind; a push button for kinds that are not buttons.
ButtonKind buttonKindOf(ControlKind kind);

} // namespace pathwise::window
