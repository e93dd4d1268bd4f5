#pragma once

#include "window/Control.h"

namespace pathwise::window {

class RadioGroup;

enum class ButtonKind {
    push,
    defaultPush,
    checkBox,     // the program sets its mark
    autoCheckBox, // a click toggles its mark
    radio,        // the program sets its mark
    autoRadio,    // a click marks it and clears the others of its group
    groupBox,     // a frame with a title; never notifies
};

// A button. A user click notifies BN_CLICKED; a plain check box or radio
// button leaves its mark to the program, the automatic kinds set it first.
// The program's changes of the mark never notify.
class Button final : public Control {
public:
    Button(int id, ButtonKind kind, std::string text = {});
    ~Button() override;

    [[nodiscard]] ControlKind kind() const override;
    [[nodiscard]] ButtonKind buttonKind() const { return kind_; }
    [[nodiscard]] bool isRadio() const;
    // Check boxes and radio buttons carry a mark; the other kinds ignore it.
    [[nodiscard]] bool hasMark() const;

    [[nodiscard]] bool checked() const { return checked_; }
    void setChecked(bool checked);

    void userClick();

    [[nodiscard]] RadioGroup* group() const { return group_; }

private:
    friend class RadioGroup; // keeps group_ in step with its members

    ButtonKind kind_;
    bool checked_ = false;
    RadioGroup* group_ = nullptr;
};

} // namespace pathwise::window
