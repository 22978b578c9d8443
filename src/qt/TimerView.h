#pragma once

#include "window/TimerModel.h"

#include <QObject>
#include <QTimer>

namespace quandrix {

// The countdown's real timer, following the model: running while enabled, at its interval,
// and started afresh at every clock start. Precise, so 2 ms and 15 ms intervals hold as
// closely as the machine allows.
class TimerView : public QObject {
    Q_OBJECT
public:
    explicit TimerView(QObject* parent);
    void follow(const TimerModel& model);

signals:
    void tick();

private:
    QTimer timer_;
    int starts_ = 0;
};

} // namespace quandrix
