#pragma once

#include "Platform.h"

#include <random>

namespace quandrix {

class ClockSeededRandom : public RandomSource {
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace quandrix
