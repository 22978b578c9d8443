#include "QtDisplay.h"

#include <QThread>

namespace quandrix {

void QtDisplay::sleep(int milliseconds) {
    if (drawWaiting_)
        drawWaiting_();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtDisplay::repaint(const Control& control) {
    if (bringUpToDate_)
        bringUpToDate_(control);
}

} // namespace quandrix
