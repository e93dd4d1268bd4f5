#include "qt/GroupBoxBinding.h"

#include "qt/QtText.h"
#include "window/ControlWindow.h"

#include <QGroupBox>

namespace pathwise::qt {

using namespace pathwise::window;

GroupBoxBinding::GroupBoxBinding(ControlWindow& window, QGroupBox& box)
    : ControlBinding(window, box), box_(box) {
    box.setFocusPolicy(Qt::NoFocus);
    box.setAttribute(Qt::WA_TransparentForMouseEvents); // the buttons inside take the clicks
}

void GroupBoxBinding::showModel() {
    const QString title = toQString(window()->model().text());
    if (box_.title() != title)
        box_.setTitle(title);
}

} // namespace pathwise::qt
