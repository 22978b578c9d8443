#include "Countdown.h"

#include "report/GameOver.h"
#include "state/GameContext.h"

namespace quandrix {

namespace {
constexpr int ticksAllowed = 60;
constexpr int intervals[] = {1000, 500, 375, 250, 188, 125, 60, 15, 2};
} // namespace

int levelInterval(const MenuModel& menu, int current) {
    const auto& levels = menu.levelGroup();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->checked)
            current = intervals[i];
    return current;
}

void startClock(GameContext& game) {
    game.window.mhgauge1.setValue(0);
    game.window.Timer1.enabled = true;
    game.window.Timer1.starts += 1;
    game.window.Timer1.ticksToTimeOut = ticksAllowed;
    game.window.Timer1.interval = levelInterval(game.menu, game.window.Timer1.interval);
}

void countdownTick(GameContext& game) {
    Gauge& gauge = game.window.mhgauge1;
    if (gauge.value() < ticksAllowed)
        gauge.setValue(static_cast<std::int16_t>(gauge.value() + 1));
}

void countdownChanged(GameContext& game) {
    if (game.window.mhgauge1.value() >= ticksAllowed)
        gameover(game);
}

} // namespace quandrix
