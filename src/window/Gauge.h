#pragma once

#include "Control.h"

#include <cstdint>
#include <functional>

namespace quandrix {

// A gauge shows a whole number between its minimum and maximum. Every change of the value,
// also one the program makes, raises the change event.
class Gauge : public Control {
public:
    Gauge(std::int16_t minimum, std::int16_t maximum) : min_(minimum), max_(maximum) {}

    std::int16_t value() const { return value_; }
    std::int16_t minimum() const { return min_; }
    std::int16_t maximum() const { return max_; }

    void setValue(std::int16_t v) {
        if (v == value_)
            return;
        value_ = v;
        if (onChange)
            onChange();
    }

    std::function<void()> onChange;

private:
    std::int16_t min_;
    std::int16_t max_;
    std::int16_t value_ = 0;
};

} // namespace quandrix
