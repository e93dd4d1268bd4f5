/*
 * Implements the button model. A compile-time table maps each ButtonKind to its control kind,
 * whether it carries a mark and whether it notifies, and the methods read from it. A user click
 * changes the mark only for the automatic kinds, as a toggle or through the radio group, then
 * notifies BN_CLICKED through the control's sink. setChecked changes the mark silently and only
 * for kinds with a mark. A button in a RadioGroup removes itself from that group when destroyed.
 */
#include "window/Button.h"

#include "window/Messages.h"
#include "window/RadioGroup.h"

#include <array>
#include <utility>

namespace pathwise::window {
namespace {

struct ButtonTraits {
    ButtonKind kind;
    ControlKind controlKind;
    bool hasMark;
    bool notifies;
};

// Entries must stay in ButtonKind's enumerator order, because traitsOf indexes by enumerator
// value; the static_assert below checks it at compile time.
constexpr std::array<ButtonTraits, 7> buttonTraits{{
    {ButtonKind::push, ControlKind::pushButton, false, true},
    {ButtonKind::defaultPush, ControlKind::defaultPushButton, false, true},
    {ButtonKind::checkBox, ControlKind::checkBox, true, true},
    {ButtonKind::autoCheckBox, ControlKind::autoCheckBox, true, true},
    {ButtonKind::radio, ControlKind::radioButton, true, true},
    {ButtonKind::autoRadio, ControlKind::autoRadioButton, true, true},
    {ButtonKind::groupBox, ControlKind::groupBox, false, false},
}};

constexpr bool tableFollowsKinds() {
    for (std::size_t i = 0; i < buttonTraits.size(); ++i) {
        if (static_cast<std::size_t>(buttonTraits[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableFollowsKinds(), "buttonTraits is indexed by ButtonKind");

const ButtonTraits& traitsOf(ButtonKind kind) {
    return buttonTraits[static_cast<std::size_t>(kind)];
}

} // namespace

Button::Button(int id, ButtonKind kind, std::string text)
    : Control(id, std::move(text)), kind_(kind) {}

Button::~Button() {
    if (group_ != nullptr) {
        // Leaves the group without a pointer to a destroyed button.
        group_->remove(*this);
    }
}

ControlKind Button::kind() const {
    return traitsOf(kind_).controlKind;
}

bool Button::isRadio() const {
    return kind_ == ButtonKind::radio || kind_ == ButtonKind::autoRadio;
}

bool Button::hasMark() const {
    return traitsOf(kind_).hasMark;
}

void Button::setChecked(bool checked) {
    // On a push button or group box the call is ignored and checked_ stays false.
    if (hasMark()) {
        checked_ = checked;
    }
}

void Button::userClick() {
    // A disabled button neither changes its mark nor notifies.
    if (!enabled()) {
        return;
    }
    if (kind_ == ButtonKind::autoCheckBox) {
        checked_ = !checked_;
    } else if (kind_ == ButtonKind::autoRadio) {
        if (group_ != nullptr) {
            // The group marks this button and clears the others; a button without a group just
            // marks itself.
            group_->checkOnly(*this);
        } else {
            checked_ = true;
        }
    }
    // The group box is the only kind in the table that does not notify.
    if (traitsOf(kind_).notifies) {
        notify(BN_CLICKED);
    }
}

} // namespace pathwise::window
