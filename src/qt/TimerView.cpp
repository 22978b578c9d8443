#include "TimerView.h"

namespace quandrix {

TimerView::TimerView(QObject* parent) : QObject(parent), timer_(this) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimerView::tick);
}

void TimerView::follow(const TimerModel& model) {
    if (!model.enabled) {
        timer_.stop();
        starts_ = model.starts;
        return;
    }
    const bool restarted = model.starts != starts_;
    starts_ = model.starts;
    if (restarted || !timer_.isActive() || timer_.interval() != model.interval)
        timer_.start(model.interval);
}

} // namespace quandrix
