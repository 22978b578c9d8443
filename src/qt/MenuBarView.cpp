#include "MenuBarView.h"

#include "CommandButton.h"

#include <QMenu>
#include <QMenuBar>

namespace quandrix {

MenuBarView::MenuBarView(MenuModel& model, QMenuBar& bar, std::function<void(MenuItem&)> chosen)
    : QObject(&bar), model_(model), chosen_(std::move(chosen)) {
    bar.setNativeMenuBar(false);
    for (MenuItem* top : model_.bar())
        bar.addAction(addMenu(bar, *top));
    follow();
}

QAction* MenuBarView::addMenu(QWidget& parent, MenuItem& item) {
    auto* menu = new QMenu(CommandButton::caption(item.caption), &parent);
    menu->setObjectName(QString::fromStdString(item.name));
    for (MenuItem* child : item.children)
        addItem(*menu, *child);
    QAction* action = menu->menuAction();
    action->setObjectName(QString::fromStdString(item.name));
    actions_[&item] = action;
    return action;
}

void MenuBarView::addItem(QMenu& menu, MenuItem& item) {
    switch (item.kind) {
    case MenuKind::Separator:
        actions_[&item] = menu.addSeparator();
        return;
    case MenuKind::Menu:
    case MenuKind::Submenu:
        menu.addAction(addMenu(menu, item));
        return;
    case MenuKind::Command:
    case MenuKind::Option:
    case MenuKind::Radio:
        break;
    }
    QAction* action = menu.addAction(CommandButton::caption(item.caption));
    action->setObjectName(QString::fromStdString(item.name));
    action->setCheckable(item.kind == MenuKind::Option || item.kind == MenuKind::Radio);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [this, &item] { chosen_(item); });
    actions_[&item] = action;
}

void MenuBarView::follow() {
    for (auto [item, action] : actions_) {
        action->setEnabled(item->enabled);
        if (action->isCheckable())
            action->setChecked(item->checked);
    }
}

QAction* MenuBarView::action(std::string_view itemName) const {
    for (auto [item, action] : actions_)
        if (item->name == itemName)
            return action;
    return nullptr;
}

} // namespace quandrix
