#include "qt/MenuBarBuilder.h"

#include "qt/QtText.h"
#include "window/Menu.h"

#include <QMenu>
#include <QMenuBar>

namespace pathwise::qt {

using window::Menu;
using window::MenuItem;
using window::MenuItemKind;

namespace {

void addItem(QWidget& to, const MenuItem& item, const CommandHandler& onCommand);

void fillPopup(QMenu& popup, const Menu& menu, const CommandHandler& onCommand) {
    for (const MenuItem& item : menu.items())
        addItem(popup, item, onCommand);
}

QAction* commandAction(QWidget& to, const MenuItem& item, const CommandHandler& onCommand) {
    auto* action = new QAction(toQString(item.text), &to);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    action->setEnabled(!item.grayed);
    action->setData(item.command);
    const int command = item.command;
    const bool checked = item.checked;
    QObject::connect(action, &QAction::triggered, action, [action, command, checked, onCommand] {
        action->setChecked(checked); // the program sets the mark, not the click
        onCommand(command);
    });
    return action;
}

void addItem(QWidget& to, const MenuItem& item, const CommandHandler& onCommand) {
    switch (item.kind) {
    case MenuItemKind::separator: {
        auto* line = new QAction(&to);
        line->setSeparator(true);
        to.addAction(line);
        return;
    }
    case MenuItemKind::popup: {
        auto* popup = new QMenu(toQString(item.text), &to);
        fillPopup(*popup, item.popup, onCommand);
        popup->menuAction()->setEnabled(!item.grayed);
        to.addAction(popup->menuAction());
        return;
    }
    case MenuItemKind::command:
        to.addAction(commandAction(to, item, onCommand));
        return;
    }
}

QMenuBar* plainBar(QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    return bar;
}

} // namespace

QMenuBar* buildMenuBar(const Menu& menu, QWidget* parent, const CommandHandler& onCommand) {
    QMenuBar* bar = plainBar(parent);
    const std::size_t rightFrom = menu.rightAlignedFrom();
    QMenuBar* right = rightFrom < menu.size() ? plainBar(bar) : nullptr;
    for (std::size_t i = 0; i < menu.size(); ++i)
        addItem(i < rightFrom ? *bar : *right, menu.items()[i], onCommand);
    if (right != nullptr)
        bar->setCornerWidget(right, Qt::TopRightCorner);
    return bar;
}

} // namespace pathwise::qt
