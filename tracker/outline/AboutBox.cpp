// Command 122: the About box, centred on the desktop, with the logo.

#include "outline/TOutlineWindow.h"
#include "resources/TrackerDialogs.h"
#include "window/Application.h"
#include "window/PaintContext.h"

namespace pathwise::tracker {

using namespace window;

namespace {

class AboutBox : public Dialog {
public:
    AboutBox(Application& app, DialogTemplate dialogTemplate, Hwnd owner)
        : Dialog(app, std::move(dialogTemplate), owner) {
        centreOnDesktop();
    }

protected:
    bool onInitDialog() override {
        (void)app().desktop().setFocus(hwnd());
        return false;
    }

    void paint(PaintContext& context, Rect invalid) override {
        Dialog::paint(context, invalid);
        context.drawBitmap(Point{80, 5}, Size{200, 100}, "PWS_LOGO");
    }
};

} // namespace

void TOutlineWindow::CmAbout() {
    auto dialogTemplate = loadDialogTemplate("AboutDlg");
    if (!dialogTemplate)
        return;
    AboutBox box(app(), std::move(*dialogTemplate), hwnd());
    (void)box.execute();
}

} // namespace pathwise::tracker
