#pragma once

#include <string>
#include <vector>

namespace quandrix {

enum class MenuKind { Menu, Submenu, Command, Option, Radio, Separator };

struct MenuItem {
    std::string name; // the item's own name, such as "newgame"
    std::string caption;
    MenuKind kind = MenuKind::Command;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem*> children; // menus and submenus only, in display order
};

} // namespace quandrix
