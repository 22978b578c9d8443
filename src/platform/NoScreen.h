#pragma once

#include "Platform.h"

namespace quandrix {

// A display for runs with no one watching (building pictures, benches, fuzzing): the
// typewriter neither pauses nor draws.
class NoScreen : public Display {
public:
    void sleep(int) override {}
    void repaint(const Control&) override {}
};

} // namespace quandrix
