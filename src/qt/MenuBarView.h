#pragma once

#include "window/MenuModel.h"

#include <QObject>

#include <functional>
#include <map>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;

namespace quandrix {

// The menu bar built from the menu model: captions, separators, submenus and check marks,
// with no shortcut or access keys. A chosen item is handed on; the marks and enabled
// states are then copied back from the model.
class MenuBarView : public QObject {
    Q_OBJECT
public:
    MenuBarView(MenuModel& model, QMenuBar& bar, std::function<void(MenuItem&)> chosen);
    void follow();
    QAction* action(std::string_view itemName) const;

private:
    void addItem(QMenu& menu, MenuItem& item);
    QAction* addMenu(QWidget& parent, MenuItem& item);

    MenuModel& model_;
    std::function<void(MenuItem&)> chosen_;
    std::map<MenuItem*, QAction*> actions_;
};

} // namespace quandrix
