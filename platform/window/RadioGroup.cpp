/*
 * Keeps the member list and each button's group_ in step: add, remove and the destructor change
 * both sides.
 */
#include "window/RadioGroup.h"

#include "window/Button.h"

#include <algorithm>

namespace pathwise::window {

RadioGroup::RadioGroup(std::initializer_list<std::reference_wrapper<Button>> members) {
    for (Button& button : members) {
        add(button);
    }
}

RadioGroup::~RadioGroup() {
    for (Button* button : members_) {
        button->group_ = nullptr;
    }
}

void RadioGroup::add(Button& button) {
    // Adding a member again does nothing, so add puts no duplicates in members_.
    if (button.group_ == this) {
        return;
    }
    if (button.group_ != nullptr) {
        button.group_->remove(button);
    }
    members_.push_back(&button);
    button.group_ = this;
}

void RadioGroup::remove(Button& button) {
    std::erase(members_, &button);
    // A button of another group keeps its own group.
    if (button.group_ == this) {
        button.group_ = nullptr;
    }
}

void RadioGroup::checkOnly(Button& chosen) {
    for (Button* button : members_) {
        if (button->isRadio()) {
            button->setChecked(button == &chosen);
        }
    }
    // Chosen is marked even when it is not a member or not a radio button.
    chosen.setChecked(true);
}

} // namespace pathwise::window
