#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace pathwise::window {

class Button;

// The buttons that one automatic radio button clears when the user picks it:
// a dialog makes a group of the buttons from one control with WS_GROUP to the
// next. A button belongs to at most one group; group and buttons let go of
// each other whichever goes first.
class RadioGroup {
public:
    RadioGroup() = default;
    RadioGroup(std::initializer_list<std::reference_wrapper<Button>> members);
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;
    ~RadioGroup();

    // Adds a button, taking it out of any other group.
    void add(Button& button);
    void remove(Button& button);
    [[nodiscard]] const std::vector<Button*>& members() const { return members_; }

    // Marks one radio button and clears every other radio button of the group
    // (check boxes in the group keep their marks). A program change: no
    // notification.
    void checkOnly(Button& chosen);

private:
    std::vector<Button*> members_;
};

} // namespace pathwise::window
