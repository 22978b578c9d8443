// The countdown's real timer keeps real time: every tick that falls due is delivered, late
// ones at the next wake, and a round still ends on exactly the 60th.
#include "WindowFixture.h"
#include "qt/TimerView.h"

#include <QAction>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quandrix::test {
namespace {

using std::chrono::nanoseconds;

// A question on show at a level, its clock started at time 0 of a clock the test turns.
struct PacedQuestion {
    WindowFixture f;
    TimerView* timer = f.window.findChild<TimerView*>();
    nanoseconds now{0};
    std::vector<int> seen; // every value the gauge's change handler was given

    explicit PacedQuestion(const std::string& level) {
        timer->setClock([this] { return now; });
        f.loadSet();
        f.beginGame();
        f.action(level).trigger();
        f.askFirstQuestion();
        auto handler = f.form.window.mhgauge1.onChange;
        f.form.window.mhgauge1.onChange = [this, handler] {
            seen.push_back(f.form.window.mhgauge1.value());
            handler();
        };
    }
    // The timer wakes when `intervals` intervals have passed since the clock started.
    void wakeAfter(double intervals) {
        const auto interval = std::chrono::milliseconds(f.form.window.Timer1.interval);
        now = std::chrono::duration_cast<nanoseconds>(interval * intervals);
        timer->deliverDue();
    }
};

std::vector<int> oneTo(int last) {
    std::vector<int> values;
    for (int v = 1; v <= last; ++v)
        values.push_back(v);
    return values;
}

TEST(CountdownPacing, TicksThatFellDueAreDeliveredInOrderAndNeverPast60) {
    struct Case {
        const char* what;
        const char* level;
        std::vector<double> wakes; // in intervals since the clock started
        std::vector<int> gauge;    // the gauge after each wake
    };
    const Case cases[] = {
        {"on time", "lyinglevel", {1, 2, 3}, {1, 2, 3}},
        {"early wakes send nothing", "lyinglevel", {0.5, 1, 1.99}, {0, 1, 1}},
        {"a late wake sends the ticks missed", "lyinglevel", {1, 4.5, 5}, {1, 4, 5}},
        {"a long stall ends the round on the 60th", "lyinglevel", {200, 260}, {60, 60}},
        {"the slowest level alike", "moronlevel", {59, 60, 75}, {59, 60, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacedQuestion q(c.level);
        for (std::size_t i = 0; i < c.wakes.size(); ++i) {
            q.wakeAfter(c.wakes[i]);
            EXPECT_EQ(q.f.form.window.mhgauge1.value(), c.gauge[i]) << "after wake " << i;
        }
        const int last = c.gauge.back();
        EXPECT_EQ(q.seen, oneTo(last));
        EXPECT_EQ(q.f.form.window.Text21.visible, last == 60) << "game over";
    }
}

TEST(CountdownPacing, TheTimerWaitsOnlyUntilTheNextTickFallsDue) {
    PacedQuestion q("moronlevel");
    auto* real = q.f.window.findChild<QTimer*>(QStringLiteral("Timer1"));
    q.wakeAfter(1.25);
    EXPECT_TRUE(real->isActive());
    EXPECT_EQ(real->interval(), 750);
    q.wakeAfter(3.9);
    EXPECT_EQ(q.f.form.window.mhgauge1.value(), 3);
    EXPECT_EQ(real->interval(), 100);
}

TEST(CountdownPacing, ANewQuestionStartsTheCountAfresh) {
    PacedQuestion q("lyinglevel");
    q.wakeAfter(30);
    ASSERT_EQ(q.f.form.window.mhgauge1.value(), 30);
    q.f.askFirstQuestion(); // a second press of the lane button asks again at the same moment
    EXPECT_EQ(q.f.form.window.mhgauge1.value(), 0);
    q.wakeAfter(31);
    EXPECT_EQ(q.f.form.window.mhgauge1.value(), 1);
    std::vector<int> values = oneTo(30);
    values.insert(values.end(), {0, 1});
    EXPECT_EQ(q.seen, values);
}

} // namespace
} // namespace quandrix::test
