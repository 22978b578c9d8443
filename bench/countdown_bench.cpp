// How long the countdown really takes at each game level, against the 60 intervals it asks for.
// Usage: countdown_bench [LEVEL...]   (menu item names such as godlevel; all nine by default)
#include "BenchWindow.h"

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::vector<std::string> levels(argv + 1, argv + argc);
    if (levels.empty())
        levels = {"moronlevel", "neolevel",    "sundaylevel", "interlevel", "scholarlevel",
                  "challangelevel", "masterlevel", "godlevel", "lyinglevel"};

    std::printf("%-16s %10s %12s %8s\n", "level", "asked ms", "measured ms", "ratio");
    for (const std::string& level : levels) {
        quandrix::bench::BenchWindow bench;
        QAction* item = bench.window().menuAction(level);
        if (!item) {
            std::fprintf(stderr, "no game level called %s\n", level.c_str());
            return 2;
        }
        item->trigger();
        bench.askQuestion();
        const double asked = 60.0 * bench.form().window.Timer1.interval;
        const double measured = bench.runUntilGameOver();
        std::printf("%-16s %10.0f %12.1f %8.3f\n", level.c_str(), asked, measured, measured / asked);
    }
    return 0;
}
