#include "qt/ControlBindingFactory.h"

#include "qt/ButtonBinding.h"
#include "qt/EditBinding.h"
#include "qt/GroupBoxBinding.h"
#include "qt/ListBoxBinding.h"
#include "qt/ScrollBarControlBinding.h"
#include "qt/StaticBinding.h"
#include "window/ButtonWindow.h"
#include "window/EditWindow.h"
#include "window/ListBoxWindow.h"
#include "window/ScrollBarWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace pathwise::qt {

using namespace pathwise::window;

namespace {

ControlBinding* bindButton(ButtonWindow& window, QWidget& parent) {
    if (window.button().buttonKind() == ButtonKind::groupBox)
        return new GroupBoxBinding(window, *new QGroupBox(&parent));
    return new ButtonBinding(window, *ButtonBinding::makeButton(window, parent));
}

Qt::Orientation orientationOf(ScrollBarWindow& window) {
    return window.bar().orientation() == ScrollAxis::vertical ? Qt::Vertical : Qt::Horizontal;
}

} // namespace

ControlBinding* makeControlBinding(Window& window, QWidget& parent) {
    if (auto* button = dynamic_cast<ButtonWindow*>(&window))
        return bindButton(*button, parent);
    if (auto* edit = dynamic_cast<EditWindow*>(&window))
        return new EditBinding(*edit, *new QLineEdit(&parent));
    if (auto* list = dynamic_cast<ListBoxWindow*>(&window))
        return new ListBoxBinding(*list, *new QListWidget(&parent));
    if (auto* bar = dynamic_cast<ScrollBarWindow*>(&window))
        return new ScrollBarControlBinding(*bar, *new QScrollBar(orientationOf(*bar), &parent));
    if (auto* control = dynamic_cast<ControlWindow*>(&window);
        control != nullptr && control->model().kind() == ControlKind::staticText)
        return new StaticBinding(*control, *new QLabel(&parent));
    return nullptr;
}

} // namespace pathwise::qt
