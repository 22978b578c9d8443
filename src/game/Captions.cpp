#include "Captions.h"

#include "state/GameContext.h"
#include "state/NumText.h"

namespace quandrix {

namespace {
const char* const pound = "\xC2\xA3";
}

std::string collectCaption(float pot) { return std::string("COLLECT ") + pound + moneytext(pot); }
std::string creditCaption(float credit) { return pound + moneytext(credit); }

void showPasses(GameContext& game) {
    game.window.Command3D1.text = trimmedNumtext(game.state.passes) + " PASS";
}
void showBonuses(GameContext& game) {
    game.window.Command3D2.text = trimmedNumtext(game.state.bonuses) + " BONUS";
}
void showPot(GameContext& game) { game.window.Command3D6.text = collectCaption(game.state.pot); }
void showCredit(GameContext& game) { game.window.Panel3D3.text = creditCaption(game.state.credit); }

} // namespace quandrix
