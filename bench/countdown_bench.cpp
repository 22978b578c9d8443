// How long the countdown really takes at each game level, against the 60 intervals it asks
// for: one run at each level of 15 ms and slower, the median of 21 runs at the 2 ms level.
// Usage: countdown_bench [--smoke] [--note TEXT] [LEVEL...]
//   LEVEL: a menu item name such as godlevel (all nine by default); TEXT is added to the
//   measure's name, to say what else the machine was doing.
#include "BenchRow.h"
#include "BenchWindow.h"

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
const std::vector<std::string> allLevels = {"moronlevel",  "neolevel",     "sundaylevel",
                                            "interlevel",  "scholarlevel", "challangelevel",
                                            "masterlevel", "godlevel",     "lyinglevel"};

// Milliseconds from the clock start to the round's end on time-out; 0 for no such level.
double countdownAt(const std::string& level, int& interval) {
    quandrix::bench::BenchWindow bench;
    QAction* item = bench.window().menuAction(level);
    if (!item)
        return 0;
    item->trigger();
    bench.askQuestion();
    interval = bench.form().window.Timer1.interval;
    return bench.runUntilGameOver();
}
} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const bool smoke = quandrix::bench::smokeRun(argc, argv);
    std::string note;
    std::vector<std::string> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--note" && i + 1 < argc)
            note = std::string(", ") + argv[++i];
        else if (arg != "--smoke")
            levels.push_back(arg);
    }
    if (levels.empty())
        levels = smoke ? std::vector<std::string>{"godlevel", "lyinglevel"} : allLevels;

    using namespace quandrix::bench;
    for (const std::string& level : levels) {
        int interval = 0;
        std::vector<double> runs;
        const int count = level == "lyinglevel" && !smoke ? 21 : 1;
        for (int run = 0; run < count; ++run) {
            const double measured = countdownAt(level, interval);
            if (measured == 0) {
                std::fprintf(stderr, "no game level called %s\n", level.c_str());
                return 2;
            }
            runs.push_back(measured);
        }
        const double asked = 60.0 * interval;
        const double measured = median(runs);
        const bool fastest = interval < 15;
        const double goal = fastest ? 1.10 : 1.02;
        printRow("countdown length at the " + std::to_string(interval) + " ms level (" + level + ")" + note +
                     (count > 1 ? ", median of " + std::to_string(count) + " runs" : ""),
                 "60 × " + std::to_string(interval) + " ms = " + figure(asked, "ms", 0),
                 figure(measured, "ms"), measured / asked, fastest ? "≤ 1.10×" : "≤ 1.02×",
                 measured / asked <= goal);
    }
    return 0;
}
