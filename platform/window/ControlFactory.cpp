/*
 * Builds a dialog control window from its template. makeModelWindow picks the window class and
 * model by kind, and any kind it does not list gets a button window. makeControlWindow then
 * creates the window on the desktop as a child and applies WS_DISABLED after creation.
 */
#include "window/ControlFactory.h"

#include "window/ButtonWindow.h"
#include "window/EditWindow.h"
#include "window/ListBoxWindow.h"
#include "window/ScrollBarWindow.h"
#include "window/StaticText.h"

namespace pathwise::window {

namespace {

std::unique_ptr<ControlWindow> makeModelWindow(Application& app, const ControlTemplate& c) {
    switch (c.kind) {
    case ControlKind::staticText:
        return std::make_unique<ControlWindow>(app, std::make_unique<StaticText>(c.id, c.text));
    case ControlKind::edit:
        return std::make_unique<EditWindow>(app, c.id, c.text);
    case ControlKind::listBox:
        // The template's style bits are decoded into the list box's own style.
        return std::make_unique<ListBoxWindow>(app, c.id, ListBoxStyle::fromStyle(c.style));
    case ControlKind::scrollBar:
        return std::make_unique<ScrollBarWindow>(
            app, c.id, (c.style & SBS_VERT) != 0 ? ScrollAxis::vertical : ScrollAxis::horizontal);
    default:
        return std::make_unique<ButtonWindow>(app, c.id, buttonKindOf(c.kind), c.text);
    }
}

} // namespace

std::unique_ptr<ControlWindow> makeControlWindow(Application& app, Hwnd parent,
                                                 const ControlTemplate& control, Rect rect) {
    auto window = makeModelWindow(app, control);
    const WindowSpec spec{.className = controlClassName(control.kind),
                          .title = control.text,
                          .style = control.style | WS_CHILD,
                          .rect = rect,
                          .parent = parent,
                          .controlId = control.id,
                          .visible = (control.style & WS_VISIBLE) != 0};
    // On failure the unique_ptr drops the window and the caller gets null.
    if (!window->create(spec))
        return nullptr;
    if ((control.style & WS_DISABLED) != 0)
        window->setEnabled(false);
    return window;
}

} // namespace pathwise::window
