#pragma once

#include "MenuItem.h"

#include <array>
#include <vector>

namespace quandrix {

// The menu bar: the Game and Configure menus with every item, caption and start-up mark.
// Options live nowhere but in these check marks.
class MenuModel {
public:
    MenuModel();
    MenuModel(const MenuModel&) = delete;
    MenuModel& operator=(const MenuModel&) = delete;

    MenuItem gamemenu, newgame, abortgame, seperator1, changeset, sep6, rules;
    MenuItem configuremenu, autobonus, randmode, snapmode, cheatmenu, cheatmode, sneakymode, sep5;
    MenuItem boardmenu, randsquare, randcol, hisboard, geoboard, artboard, sportboard, entboard, sciboard,
        genknowboard;
    MenuItem levelmenu, moronlevel, neolevel, sundaylevel, interlevel, scholarlevel, challangelevel,
        masterlevel, godlevel, lyinglevel;
    MenuItem sep8, backcolor;

    // The two menus of the bar, in display order.
    std::array<MenuItem*, 2> bar() { return {&gamemenu, &configuremenu}; }
    // Every item of the tree, depth first in display order.
    std::vector<MenuItem*> all();
    // The radio group an item belongs to, or nullptr.
    const std::array<MenuItem*, 9>* radioGroupOf(const MenuItem& item) const;
    MenuItem* find(std::string_view name);

    const std::array<MenuItem*, 9>& layoutGroup() const { return layouts_; }
    const std::array<MenuItem*, 9>& levelGroup() const { return levels_; }

private:
    std::array<MenuItem*, 9> layouts_;
    std::array<MenuItem*, 9> levels_;
};

} // namespace quandrix
