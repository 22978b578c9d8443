#pragma once

#include "platform/Platform.h"

#include <functional>

namespace quandrix {

// What the typewriter needs: a real pause, and one control brought up to date and drawn
// at once while its handler still holds the thread.
class QtDisplay : public Display {
public:
    void sleep(int milliseconds) override;
    void repaint(const Control& control) override;
    void setRepaint(std::function<void(const Control&)> repaint) { repaint_ = std::move(repaint); }

private:
    std::function<void(const Control&)> repaint_;
};

} // namespace quandrix
