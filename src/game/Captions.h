#pragma once

#include <string>

namespace quandrix {

struct GameContext;

// The captions that show the round's holdings; rebuilt from the state at every change.
void showPasses(GameContext& game);
void showBonuses(GameContext& game);
void showPot(GameContext& game);
void showCredit(GameContext& game);

std::string collectCaption(float pot);
std::string creditCaption(float credit);

} // namespace quandrix
