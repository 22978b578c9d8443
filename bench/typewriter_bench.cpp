// How long the typewriter really takes to show a full-width question and its three answers
// (100 + 3 × 60 characters) against the 280 × 20 ms it asks for; the median of three.
// Usage: typewriter_bench [--smoke]
#include "BenchRow.h"
#include "BenchWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    using namespace quandrix::bench;
    BenchWindow bench;
    if (bench.form().menu.snapmode.checked)
        bench.window().menuAction("snapmode")->trigger();
    const double asked = 280 * 20.0;
    std::vector<double> runs;
    for (int run = 0; run < (smokeRun(argc, argv) ? 1 : 3); ++run) {
        QElapsedTimer clock;
        clock.start();
        bench.askQuestion();
        runs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    const double measured = median(runs);
    printRow("typewriter: a full-width question and three answers, 280 characters", "280 × 20 ms = 5600 ms",
             figure(measured, "ms"), measured / asked, "≤ 1.03×", measured / asked <= 1.03);
    return 0;
}
