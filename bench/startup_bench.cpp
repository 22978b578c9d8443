// Start-up under X: from exec to the window mapped and painted, and the memory the program
// holds on its first screen, for the game against a bare Qt window of the same size. The two
// are started by turns (floor, game, game, floor, ...) so that a busy spell hits both alike,
// and the ratio is the median of the ratios of each pair, two starts side by side in time.
// Usage: startup_bench [--smoke] FLOOR GAME     (run under Xvfb; scripts/bench.sh does)
#include "BenchRow.h"
#include "ChildProcess.h"
#include "XWatch.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace quandrix::bench;
using namespace std::chrono_literals;

namespace {
struct StartUp {
    double milliseconds;
    double peakKb;
};

// Starts the program and waits until its window has been painted and stays still.
StartUp startOnce(XWatch& watch, const std::string& program) {
    watch.drain();
    const Clock::time_point exec = Clock::now();
    ChildProcess child(program);
    const Window window = watch.waitForMappedWindow(exec + 20s);
    if (window == None)
        throw std::runtime_error(program + " mapped no window");
    const auto painted = watch.waitUntilQuiet(window, 250ms, exec + 30s);
    if (!painted)
        throw std::runtime_error(program + " never painted its window");
    const double ms = std::chrono::duration<double, std::milli>(*painted - exec).count();
    return {ms, static_cast<double>(child.peakResidentKb())};
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) != "--smoke")
            programs.push_back(argv[i]);
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: startup_bench [--smoke] FLOOR GAME\n");
        return 2;
    }
    const int pairs = smokeRun(argc, argv) ? 1 : 40;
    try {
        XWatch watch;
        // Once each first, so that both start from a warm page cache.
        startOnce(watch, programs[0]);
        startOnce(watch, programs[1]);
        std::vector<double> times[2], peaks[2];
        for (int pair = 0; pair < pairs; ++pair)
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (pair + turn) % 2;
                const StartUp run = startOnce(watch, programs[which]);
                times[which].push_back(run.milliseconds);
                peaks[which].push_back(run.peakKb);
            }
        std::vector<double> ratios;
        for (int pair = 0; pair < pairs; ++pair)
            ratios.push_back(times[1][pair] / times[0][pair]);
        const double ratio = median(ratios);
        printRow("start-up: exec to the window mapped and painted (Xvfb; the median of " +
                     std::to_string(pairs) + " pairs' ratios)",
                 "bare window " + figure(median(times[0]), "ms"), figure(median(times[1]), "ms"), ratio,
                 "≤ 1.15×", ratio <= 1.15);
        const double floorMb = median(peaks[0]) / 1024, gameMb = median(peaks[1]) / 1024;
        printRow("peak RSS on the title screen", "bare window " + figure(floorMb, "MB"), figure(gameMb, "MB"),
                 gameMb / floorMb, "≤ 1.2×", gameMb / floorMb <= 1.2);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
