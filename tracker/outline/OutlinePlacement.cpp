#include "outline/OutlinePlacement.h"

#include "resources/TrackerMenus.h"

namespace pathwise::tracker {

namespace {

constexpr int kSmallMenuWidth = 325;

} // namespace

// The lower right corner: about 43 % of the screen wide and 45 % high; in
// normal mode right of the help viewer's document when that leaves room.
OutlinePlacement PlaceOutline(const window::Rect& screen,
                              const std::optional<window::Rect>& helpDocument,
                              const StartModes& modes) {
    const int w = screen.width();
    const int h = screen.height();
    const int top = static_cast<int>(h * 0.5468);
    int left = static_cast<int>(w * 0.57);
    if (!modes.companion() && helpDocument && w * 0.75 > helpDocument->right)
        left = helpDocument->right;
    OutlinePlacement placement;
    placement.rect = window::Rect{left, top, screen.right, screen.bottom};
    if (modes.CrossRefMode)
        placement.menuName = menu_name::CrossRefMain;
    else if (modes.GoToMode)
        placement.menuName = menu_name::JumpTopicMain;
    else
        placement.menuName = placement.rect.width() < kSmallMenuWidth ? menu_name::TrackerMainSmall
                                                                      : menu_name::TrackerMain;
    return placement;
}

} // namespace pathwise::tracker
