// How long the typewriter really takes to show a full-width question (280 characters)
// against the 280 × 20 ms it asks for.
#include "BenchWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    quandrix::bench::BenchWindow bench;
    bench.window().menuAction("snapmode")->trigger();
    const double asked = 280 * 20.0;
    std::printf("%8s %12s %8s\n", "asked ms", "measured ms", "ratio");
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        bench.askQuestion();
        const double measured = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        std::printf("%8.0f %12.1f %8.3f\n", asked, measured, measured / asked);
    }
    return 0;
}
