#pragma once

#include "platform/Platform.h"

#include <functional>

namespace quandrix {

// What the typewriter needs: a real pause, and one control brought up to date while its
// handler still holds the thread. What has been brought up to date is drawn before the next
// pause, all in one go, or when the handler ends, before the rest of its changes: the player
// sees every step of the typewriter, and the cleared boxes before a snapped question.
class QtDisplay : public Display {
public:
    void sleep(int milliseconds) override;
    void repaint(const Control& control) override;
    // `bringUpToDate` shows one control's model in its widget; `drawWaiting` draws every
    // widget so brought up to date since it last ran.
    void showOn(std::function<void(const Control&)> bringUpToDate, std::function<void()> drawWaiting) {
        bringUpToDate_ = std::move(bringUpToDate);
        drawWaiting_ = std::move(drawWaiting);
    }

private:
    std::function<void(const Control&)> bringUpToDate_;
    std::function<void()> drawWaiting_;
};

} // namespace quandrix
