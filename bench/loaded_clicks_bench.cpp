// Clicks honoured under load: at the two fastest levels, a right answer clicked through the
// real window under X, long before the 60th tick falls due, is taken as the answer, idle and
// while two other processes keep both cores busy; and the click is drawn about as soon under
// that load as idle.
// Usage: loaded_clicks_bench [--smoke] TARGET   (TARGET is click_target; run under Xvfb)
#include "BenchRow.h"
#include "ChildProcess.h"
#include "XWatch.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace quandrix::bench;
using namespace std::chrono_literals;

namespace {
// The tick of the question's clock at which each answer is clicked. A click that cannot be
// sent by `latestTick` (the bench starved itself, or no question came of the lane button's
// click) is not sent, and a question is asked again.
constexpr int clickTick = 20;
constexpr int latestTick = 40;

struct Level {
    const char* item;
    int intervalMs;
};

struct Series {
    std::vector<double> latencies; // from the answer's click to the window quiet again, in ms
    int taken = 0;
    int timedOut = 0;
    int unsent = 0; // questions asked again because no click could be sent in time
};

// Moves the pointer to "x y ..." and returns the rest of the line.
std::istringstream pointAt(XWatch& watch, const std::string& reply) {
    std::istringstream words(reply);
    int x = 0, y = 0;
    if (!(words >> x >> y))
        throw std::runtime_error("the click target gave no place to click: " + reply);
    watch.movePointer(x, y);
    return words;
}

// One question asked and answered: the lane button, then the right answer at `clickTick`.
void answerOne(XWatch& watch, ChildProcess& target, Window window, const Level& level, Series& series) {
    pointAt(watch, target.ask("next"));
    watch.settle(window, 60ms, Clock::now() + 2s);
    watch.click();
    long long startedNs = 0;
    if (!(pointAt(watch, target.ask("answer")) >> startedNs))
        throw std::runtime_error("the click target did not say when the clock started");
    const Clock::time_point started{std::chrono::nanoseconds(startedNs)};
    const auto interval = std::chrono::milliseconds(level.intervalMs);
    std::this_thread::sleep_until(started + clickTick * interval);
    watch.drain();
    const Clock::time_point clicked = Clock::now();
    if (clicked > started + latestTick * interval) {
        ++series.unsent;
        watch.settle(window, 100ms, Clock::now() + 5s); // the question times out meanwhile
        return;
    }
    watch.click();
    const auto painted = watch.waitUntilQuiet(window, 100ms, clicked + 5s);
    if (!painted)
        throw std::runtime_error("a click repainted nothing; the question " + target.ask("result"));
    series.latencies.push_back(std::chrono::duration<double, std::milli>(*painted - clicked).count());
    const std::string result = target.ask("result");
    series.taken += result == "taken";
    series.timedOut += result == "timed out";
}

Series run(XWatch& watch, ChildProcess& target, Window window, const Level& level, int clicks) {
    Series series;
    while (static_cast<int>(series.latencies.size()) < clicks && series.unsent < clicks)
        answerOne(watch, target, window, level, series);
    return series;
}
} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[argc - 1] : "";
    if (program.empty() || program == "--smoke") {
        std::fprintf(stderr, "usage: loaded_clicks_bench [--smoke] TARGET\n");
        return 2;
    }
    const int clicks = smokeRun(argc, argv) ? 2 : 100;
    try {
        XWatch watch;
        ChildProcess target(program, true);
        const Window window = watch.waitForTargetWindow(program);
        for (const Level& level : {Level{"lyinglevel", 2}, Level{"godlevel", 15}}) {
            if (target.ask(std::string("level ") + level.item) != "ok")
                throw std::runtime_error(std::string("the click target has no level ") + level.item);
            const Series idle = run(watch, target, window, level, clicks);
            Series loaded;
            {
                ChildProcess busy1("/usr/bin/yes"), busy2("/usr/bin/yes");
                loaded = run(watch, target, window, level, clicks);
            }
            const double idleP99 = percentile(idle.latencies, 0.99);
            const double loadedP99 = percentile(loaded.latencies, 0.99);
            const bool allTaken = idle.taken == clicks && loaded.taken == clicks;
            printRow("clicks honoured under load: the right answer clicked at tick " + std::to_string(clickTick) +
                         " of the " + std::to_string(level.intervalMs) + " ms level (" + level.item +
                         ") while two `yes > /dev/null` keep both cores busy, then to the window repainted (Xvfb)",
                     "idle: " + std::to_string(idle.taken) + " of " + std::to_string(idle.latencies.size()) +
                         " taken, p99 " + figure(idleP99, "ms"),
                     std::to_string(loaded.taken) + " of " + std::to_string(loaded.latencies.size()) + " taken, " +
                         std::to_string(loaded.timedOut) + " timed out, p99 " + figure(loadedP99, "ms") + " (" +
                         std::to_string(idle.unsent + loaded.unsent) + " questions asked again: no click sent by tick " + std::to_string(latestTick) + ")",
                     loadedP99 / idleP99, "all taken, p99 ≤ 2× idle", allTaken && loadedP99 <= 2 * idleP99);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "loaded_clicks_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
