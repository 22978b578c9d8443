#include "Menus.h"

#include "state/GameContext.h"

namespace quandrix {

void toggleOption(MenuItem& item) { item.checked = !item.checked; }

void chooseRadio(GameContext& game, MenuItem& item) {
    if (const auto* group = game.menu.radioGroupOf(item))
        for (MenuItem* member : *group)
            member->checked = member == &item;
}

void showRules(GameContext& game) {
    game.dialogs.messageBox("The rules of the game are in RULES.DOC in the game's directory.", "Rules",
                            MessageButtons::Ok, MessageIcon::Stop);
}

void chooseBackgroundColour(GameContext& game) {
    // Cancel keeps the colour the dialog held before, which is black until one is chosen.
    if (auto chosen = game.dialogs.chooseColour())
        game.state.dialogColour = *chosen;
    const Colour colour = game.state.dialogColour;
    WindowModel& w = game.window;
    w.backColour = colour;
    for (Control* target :
         {&w.Text1, &w.Text20, &w.Text21, &w.Text22, &w.Text8, &w.Text7, &w.Text12, &w.Text13, &w.Text14,
          &w.Text15, &w.Text16, &w.Text17, &w.Text18, &w.Text19, &w.Picture1, &w.Text11, &w.Text9})
        target->backColour = colour;
}

} // namespace quandrix
