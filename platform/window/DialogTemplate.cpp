/*
 * Finds a control template by a linear scan in tab order and answers the first match, so a later
 * control with the same id is never found.
 */
#include "window/DialogTemplate.h"

#include <algorithm>

namespace pathwise::window {

const ControlTemplate* DialogTemplate::findControl(int id) const {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [id](const ControlTemplate& c) { return c.id == id; });
    return found == controls.end() ? nullptr : &*found;
}

} // namespace pathwise::window
