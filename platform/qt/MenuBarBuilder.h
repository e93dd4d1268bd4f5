#pragma once

// A Qt menu bar drawn from the framework's menu data. Popups become QMenus,
// items on the bar itself become actions of the bar, check marks checkable
// actions, grayed items disabled actions; a "\t" in a text puts the shortcut
// hint at the right of the popup. An item's action holds its command as data. The right-aligned
// items of the bar sit on a second bar in the bar's top right corner.
//
// The data is the truth: choosing an item reports its command and leaves the
// check mark as the data has it; the program changes the mark, and the bar is
// built anew.

#include <functional>

class QMenuBar;
class QWidget;

namespace pathwise::window {
class Menu;
}

namespace pathwise::qt {

using CommandHandler = std::function<void(int command)>;

[[nodiscard]] QMenuBar* buildMenuBar(const window::Menu& menu, QWidget* parent,
                                     const CommandHandler& onCommand);

} // namespace pathwise::qt
