// A click on a lane or answer button to the window repainted, under X, in snap mode: from
// the button pressed and released on the server to the last drawing of that click reaching
// the window, against one frame at 60 Hz.
// Usage: click_bench [--smoke] TARGET   (TARGET is click_target; run under Xvfb)
#include "BenchRow.h"
#include "ChildProcess.h"
#include "XWatch.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quandrix::bench;
using namespace std::chrono_literals;

namespace {
constexpr double frameMs = 1000.0 / 60.0;

// Milliseconds from the click until the window stopped changing.
double clickOnce(XWatch& watch, ChildProcess& target, Window window) {
    std::istringstream where(target.ask("next"));
    int x = 0, y = 0;
    if (!(where >> x >> y))
        throw std::runtime_error("the click target gave no place to click");
    watch.movePointer(x, y);
    // Whatever the pointer's arrival redraws is not part of the click.
    watch.settle(window, 60ms, Clock::now() + 2s);
    watch.drain();
    const Clock::time_point clicked = Clock::now();
    watch.click();
    const auto painted = watch.waitUntilQuiet(window, 100ms, clicked + 5s);
    if (!painted)
        throw std::runtime_error("a click repainted nothing");
    return std::chrono::duration<double, std::milli>(*painted - clicked).count();
}
} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[argc - 1] : "";
    if (program.empty() || program == "--smoke") {
        std::fprintf(stderr, "usage: click_bench [--smoke] TARGET\n");
        return 2;
    }
    const int clicks = smokeRun(argc, argv) ? 4 : 200;
    try {
        XWatch watch;
        ChildProcess target(program, true);
        const Window window = watch.waitForTargetWindow(program);
        std::vector<double> latencies;
        for (int i = 0; i < clicks; ++i)
            latencies.push_back(clickOnce(watch, target, window));
        const double p99 = percentile(latencies, 0.99);
        printRow("a click on a lane or answer button to the window repainted (snap mode, Xvfb)",
                 "one frame " + figure(frameMs, "ms"),
                 "p99 " + figure(p99, "ms") + ", median " + figure(median(latencies), "ms"), p99 / frameMs,
                 "p99 ≤ 16 ms", p99 <= 16.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "click_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
