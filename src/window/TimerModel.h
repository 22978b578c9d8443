#pragma once

namespace quandrix {

// The countdown timer as the game sees it; the view runs a real timer to match and
// delivers its ticks.
struct TimerModel {
    bool enabled = false;
    int interval = 10; // milliseconds
    // Counts clock starts, so that the view restarts its timer for every new question even
    // when the timer was running already.
    int starts = 0;
    // The tick that ends the count on time-out, counted from the clock start: input that
    // arrives after it has fallen due is too late, however far the ticks lag behind.
    int ticksToTimeOut = 0;
};

} // namespace quandrix
