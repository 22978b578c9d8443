#pragma once

namespace quandrix {

struct GameContext;
class MenuModel;

// The tick interval of the checked game level; `current` when none is checked.
int levelInterval(const MenuModel& menu, int current);

// Starts the clock at the end of a question: gauge to 0, timer on at the level's interval.
void startClock(GameContext& game);

// One tick of the countdown timer: the gauge rises by 1 up to 60.
void countdownTick(GameContext& game);

// The countdown gauge's change event: at 60 the round ends on time-out.
void countdownChanged(GameContext& game);

} // namespace quandrix
