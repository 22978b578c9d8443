#include "Countdown.h"

#include "report/GameOver.h"
#include "controller/Form1.h"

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

void startClock(Form1& form) {
    form.window.mhgauge1.setValue(0);
    form.window.Timer1.enabled = true;
    form.window.Timer1.starts += 1;
    form.window.Timer1.interval = levelInterval(form.menu, form.window.Timer1.interval);
}

void countdownTick(Form1& form) {
    Gauge& gauge = form.window.mhgauge1;
    if (gauge.value() < ticksAllowed)
        gauge.setValue(static_cast<std::int16_t>(gauge.value() + 1));
}

void countdownChanged(Form1& form) {
    if (form.window.mhgauge1.value() >= ticksAllowed)
        gameover(form);
}

} // namespace quandrix
