#pragma once

#include "window/TimerModel.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace quandrix {

// The countdown's real timer, following the model: running while enabled, at its interval,
// and started afresh at every clock start. Tick n falls due n intervals after the start,
// so the countdown keeps real time however short the interval. When the machine falls
// behind, the late ticks follow one per pass of the event loop, so that a click or a key
// that arrived meanwhile is handled first, as the player saw the dial, and the window is
// drawn between them. Only the time-out keeps strictly to real time: input that arrives
// after the tick that ends the count has fallen due comes after that tick.
class TimerView : public QObject {
    Q_OBJECT
public:
    // Time on a steady clock; the real one unless a test brings its own.
    using Clock = std::function<std::chrono::nanoseconds()>;

    explicit TimerView(QObject* parent);
    void follow(const TimerModel& model);
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Sends the next tick if it has fallen due, then waits for the one after: no time at
    // all while behind. The timer calls it; tests may call it directly.
    void deliverDue();

signals:
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::chrono::nanoseconds steadyClock();
    void start(int interval);
    void armForNextTick();
    long long ticksDue() const;
    // Sends the ticks up to the time-out, when it has fallen due and not been sent.
    void deliverTimeOut();

    QTimer timer_;
    Clock clock_ = steadyClock;
    int starts_ = 0;
    bool running_ = false;
    std::chrono::nanoseconds interval_{0};
    std::chrono::nanoseconds startedAt_{0};
    long long delivered_ = 0;
    long long ticksToTimeOut_ = 0;
    // Counts restarts, so that a tick's handler that restarts the clock ends the delivery
    // of the old clock's ticks.
    unsigned generation_ = 0;
};

} // namespace quandrix
