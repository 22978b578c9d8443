#include "MenuModel.h"

namespace quandrix {

namespace {
void set(MenuItem& item, const char* name, const char* caption, MenuKind kind, bool checked = false) {
    item.name = name;
    item.caption = caption;
    item.kind = kind;
    item.checked = checked;
}

void collect(MenuItem* item, std::vector<MenuItem*>& out) {
    out.push_back(item);
    for (MenuItem* child : item->children)
        collect(child, out);
}
} // namespace

MenuModel::MenuModel()
    : layouts_{&randsquare, &randcol,  &hisboard, &geoboard,    &artboard,
               &sportboard, &entboard, &sciboard, &genknowboard},
      levels_{&moronlevel,     &neolevel,    &sundaylevel, &interlevel, &scholarlevel,
              &challangelevel, &masterlevel, &godlevel,    &lyinglevel} {
    using K = MenuKind;
    set(gamemenu, "gamemenu", "Game", K::Menu);
    set(newgame, "newgame", "Begin New Game", K::Command);
    set(abortgame, "abortgame", "Abort Game", K::Command);
    abortgame.enabled = false;
    set(seperator1, "seperator1", "-", K::Separator);
    set(changeset, "changeset", "Change Question Set", K::Command);
    set(sep6, "sep6", "-", K::Separator);
    set(rules, "rules", "Rules", K::Command);
    gamemenu.children = {&newgame, &abortgame, &seperator1, &changeset, &sep6, &rules};

    set(configuremenu, "configuremenu", "Configure", K::Menu);
    set(autobonus, "autobonus", "AutoBonus Mode", K::Option, true);
    set(randmode, "randmode", "Random Mode", K::Option, true);
    set(snapmode, "snapmode", "Snap Questions", K::Option, true);
    set(cheatmenu, "cheatmenu", "Cheat Mode", K::Submenu);
    set(cheatmode, "cheatmode", "Its Cool!", K::Option);
    set(sneakymode, "sneakymode", "Sneaky Git", K::Option);
    cheatmenu.children = {&cheatmode, &sneakymode};
    set(sep5, "sep5", "-", K::Separator);

    set(boardmenu, "boardmenu", "Board Layout", K::Submenu);
    set(randsquare, "randsquare", "Random Categories by Squares", K::Radio, true);
    set(randcol, "randcol", "Random Categories by Columns", K::Radio);
    set(hisboard, "hisboard", "History Board", K::Radio);
    set(geoboard, "geoboard", "Geography Board", K::Radio);
    set(artboard, "artboard", "Art and Literature Board", K::Radio);
    set(sportboard, "sportboard", "Sports Board", K::Radio);
    set(entboard, "entboard", "Entertainment Board", K::Radio);
    set(sciboard, "sciboard", "Science and Nature Board", K::Radio);
    set(genknowboard, "genknowboard", "General Knowledge Board", K::Radio);
    boardmenu.children.assign(layouts_.begin(), layouts_.end());

    set(levelmenu, "levelmenu", "Game Level", K::Submenu);
    set(moronlevel, "moronlevel", "Moron", K::Radio);
    set(neolevel, "neolevel", "Neophyte", K::Radio);
    set(sundaylevel, "sundaylevel", "Sunday Driver", K::Radio, true);
    set(interlevel, "interlevel", "Intermediate", K::Radio);
    set(scholarlevel, "scholarlevel", "Scholar", K::Radio);
    set(challangelevel, "challangelevel", "Challanger", K::Radio);
    set(masterlevel, "masterlevel", "Master", K::Radio);
    set(godlevel, "godlevel", "God of Trivia", K::Radio);
    set(lyinglevel, "lyinglevel", "Lying through my Teeth", K::Radio);
    levelmenu.children.assign(levels_.begin(), levels_.end());

    set(sep8, "sep8", "-", K::Separator);
    set(backcolor, "backcolor", "Background Colour", K::Command);
    configuremenu.children = {&autobonus, &randmode,  &snapmode, &cheatmenu, &sep5,
                              &boardmenu, &levelmenu, &sep8,     &backcolor};
}

std::vector<MenuItem*> MenuModel::all() {
    std::vector<MenuItem*> out;
    for (MenuItem* top : bar())
        collect(top, out);
    return out;
}

const std::array<MenuItem*, 9>* MenuModel::radioGroupOf(const MenuItem& item) const {
    for (const auto* group : {&layouts_, &levels_})
        for (const MenuItem* member : *group)
            if (member == &item)
                return group;
    return nullptr;
}

MenuItem* MenuModel::find(std::string_view name) {
    for (MenuItem* item : all())
        if (item->name == name)
            return item;
    return nullptr;
}

} // namespace quandrix
