#pragma once

namespace pathwise::window {

// The kinds of dialog controls.
enum class ControlKind {
    staticText,
    edit,
    pushButton,
    defaultPushButton,
    checkBox,        // the program sets its mark
    autoCheckBox,    // a click toggles its mark
    radioButton,     // the program sets its mark
    autoRadioButton, // a click marks it and clears the others of its group
    groupBox,
    listBox,
    scrollBar,
};

} // namespace pathwise::window
