#pragma once

namespace quandrix {

struct GameState;
class MenuModel;
class RandomSource;

// Lays a fresh board by the checked Board Layout item: per square the category draw (where
// the layout has one) and the value draw, then four Extra Bonus/Pass placements past
// column 10; sets the position to 1.
void buildboard(GameState& state, const MenuModel& menu, RandomSource& random);

} // namespace quandrix
