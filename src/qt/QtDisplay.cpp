#include "QtDisplay.h"

#include <QThread>

namespace quandrix {

void QtDisplay::sleep(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtDisplay::repaint(const Control& control) {
    if (repaint_)
        repaint_(control);
}

} // namespace quandrix
