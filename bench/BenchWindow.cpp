#include "BenchWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

namespace quandrix::bench {

namespace {
// Two full-width questions in every group: 100 + 3 × 60 characters, no padding.
QByteArray fullWidthSet() {
    QByteArray bytes;
    for (int group = 0; group < 6; ++group)
        bytes += "   2";
    for (int record = 0; record < 12; ++record)
        bytes += QByteArray(100, 'Q') + QByteArray(60, 'a') + QByteArray(60, 'b') + QByteArray(60, 'c') + "1";
    return bytes;
}
} // namespace

BenchWindow::BenchWindow() {
    const QString path = dir_.filePath(QStringLiteral("BENCH.001"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(fullWidthSet());
    file.close();
    dialogs_.setPath = path.toStdString();
    window_ = std::make_unique<MainWindow>(form_);
    window_->attach(display_);
    window_->show();
    window_->menuAction("changeset")->trigger();
    window_->menuAction("newgame")->trigger();
}

void BenchWindow::askQuestion() {
    static_cast<QAbstractButton*>(window_->control("Command3D3"))->click();
}

double BenchWindow::runUntilGameOver() {
    QElapsedTimer clock;
    clock.start();
    while (!form_.window.Text21.visible)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

QPoint BenchWindow::nextClick() {
    const WindowModel& w = form_.window;
    if (w.Text21.visible) {
        // Begin New Game is offered only on the title screen.
        window_->menuAction("abortgame")->trigger();
        window_->menuAction("newgame")->trigger();
    }
    std::string name = "Command3D3";
    if (w.Command1.enabled && form_.state.correctslot >= 1)
        name = "Command" + std::to_string(form_.state.correctslot);
    const QWidget* button = window_->control(name);
    return button->mapToGlobal(button->rect().center());
}

} // namespace quandrix::bench
