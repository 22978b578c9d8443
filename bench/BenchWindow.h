#pragma once

#include "BenchDialogs.h"
#include "platform/ClockSeededRandom.h"
#include "controller/Form1.h"
#include "qt/MainWindow.h"
#include "qt/QtDisplay.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace quandrix::bench {

// The real window, offscreen, with the real clock and typewriter, on a set of full-width
// questions, a round begun.
class BenchWindow {
public:
    BenchWindow();
    Form1& form() { return form_; }
    MainWindow& window() { return *window_; }
    // Presses the first lane button and returns when the question is on show.
    void askQuestion();
    // Runs the event loop until the round has ended; the milliseconds it took.
    double runUntilGameOver();
    // Where a player goes on to click, in screen pixels: the right answer while a question
    // is on show, else the first lane button; a new game first when the round has ended.
    QPoint nextClick();

private:
    QTemporaryDir dir_;
    ClockSeededRandom random_;
    BenchDialogs dialogs_;
    QtDisplay display_;
    Form1 form_{random_, dialogs_, display_};
    std::unique_ptr<MainWindow> window_;
};

} // namespace quandrix::bench
