#pragma once

namespace quandrix {

struct GameContext;
struct MenuItem;

// The Configure menu's own commands: option toggles, the two radio groups, Rules and
// Background Colour.
void toggleOption(MenuItem& item);
void chooseRadio(GameContext& game, MenuItem& item);
void showRules(GameContext& game);
void chooseBackgroundColour(GameContext& game);

} // namespace quandrix
