#include "TimerView.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace quandrix {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

namespace {
// The time between ticks; an interval below a millisecond ticks every millisecond.
nanoseconds period(int interval) { return milliseconds(std::max(interval, 1)); }

// What a player does: a press, a release, a key, a pointer move, or a menu shortcut.
bool isInput(const QEvent& event) { return event.isInputEvent() || event.type() == QEvent::Shortcut; }
} // namespace

TimerView::TimerView(QObject* parent) : QObject(parent), timer_(this) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TimerView::deliverDue);
    QCoreApplication::instance()->installEventFilter(this);
}

nanoseconds TimerView::steadyClock() { return std::chrono::steady_clock::now().time_since_epoch(); }

void TimerView::follow(const TimerModel& model) {
    const bool restarted = model.starts != starts_;
    starts_ = model.starts;
    ticksToTimeOut_ = model.ticksToTimeOut;
    if (!model.enabled) {
        running_ = false;
        timer_.stop();
        return;
    }
    if (restarted || !running_ || interval_ != period(model.interval))
        start(model.interval);
}

void TimerView::start(int interval) {
    running_ = true;
    interval_ = period(interval);
    startedAt_ = clock_();
    delivered_ = 0;
    ++generation_;
    armForNextTick();
}

long long TimerView::ticksDue() const { return (clock_() - startedAt_) / interval_; }

void TimerView::deliverDue() {
    const unsigned generation = generation_;
    if (running_ && delivered_ < ticksDue()) {
        ++delivered_;
        emit tick(); // its handler may stop or restart the clock
    }
    if (running_ && generation == generation_)
        armForNextTick();
}

void TimerView::deliverTimeOut() {
    const unsigned generation = generation_;
    const long long due = std::min(ticksDue(), ticksToTimeOut_);
    while (running_ && generation == generation_ && delivered_ < due) {
        ++delivered_;
        emit tick();
    }
    if (running_ && generation == generation_)
        armForNextTick();
}

bool TimerView::eventFilter(QObject*, QEvent* event) {
    if (running_ && delivered_ < ticksToTimeOut_ && isInput(*event) && ticksDue() >= ticksToTimeOut_)
        deliverTimeOut();
    return false;
}

void TimerView::armForNextTick() {
    const nanoseconds wait = startedAt_ + (delivered_ + 1) * interval_ - clock_();
    // Rounded up: the timer counts whole milliseconds and must not wake before the tick is due.
    const auto ms = std::chrono::ceil<milliseconds>(std::max(wait, nanoseconds(0)));
    timer_.start(ms);
}

} // namespace quandrix
