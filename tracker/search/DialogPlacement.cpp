#include "search/DialogPlacement.h"

#include "WindowClasses.h"
#include "window/Application.h"
#include "window/Dialog.h"

#include <algorithm>

namespace pathwise::tracker {

using namespace window;

void PlaceDialogBesideTracker(Dialog& dialog) {
    auto& desktop = dialog.app().desktop();
    const Hwnd outline = desktop.findWindow(window_class::TrackerMain);
    const auto outlineInfo = outline != 0 ? desktop.windowInfo(outline) : std::nullopt;
    const int outlineLeft = outlineInfo ? outlineInfo->rect.left : 0;
    const auto screen = desktop.screenRect();
    const Rect rect = dialog.windowRect();
    const int x = std::max(0, outlineLeft - rect.width());
    const int y = std::max(0, (screen.bottom - screen.top) / 2 - rect.height() / 2);
    dialog.move(Rect{x, y, x + rect.width(), y + rect.height()});
    (void)desktop.setWindowPos(dialog.hwnd(), static_cast<std::int32_t>(desktop::ZPlace::Top),
                               desktop::Rect{}, desktop::kSwpNoMove | desktop::kSwpNoSize);
}

} // namespace pathwise::tracker
