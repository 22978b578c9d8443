#include "ClockSeededRandom.h"

#include <chrono>

namespace quandrix {

void ClockSeededRandom::seedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockSeededRandom::next() {
    // 53 random bits scaled by 2^-53: never 1.0, unlike generate_canonical on some libraries.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace quandrix
