// The countdown's real timer keeps real time: every tick that falls due is delivered, late
// ones one per pass of the event loop, so that what the player does meanwhile comes first
// and the window is drawn between them; a round still ends on exactly the 60th, and input
// that arrives after the 60th fell due comes too late.
#include "WindowFixture.h"
#include "qt/TimerView.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quandrix::test {
namespace {

using std::chrono::nanoseconds;

// A question on show at a level, its clock started at time 0 of a clock the test turns.
struct PacedQuestion {
    WindowFixture f;
    TimerView* timer = f.window.findChild<TimerView*>();
    QTimer* real = f.window.findChild<QTimer*>(QStringLiteral("Timer1"));
    nanoseconds now{0};
    std::vector<int> seen;              // every value the gauge's change handler was given
    std::function<void(int)> onValue;   // called with each new value, before the game sees it

    explicit PacedQuestion(const std::string& level) {
        timer->setClock([this] { return now; });
        f.loadSet();
        f.beginGame();
        f.action(level).trigger();
        f.askFirstQuestion();
        auto handler = f.form.window.mhgauge1.onChange;
        f.form.window.mhgauge1.onChange = [this, handler] {
            seen.push_back(f.form.window.mhgauge1.value());
            if (onValue)
                onValue(f.form.window.mhgauge1.value());
            handler();
        };
    }
    nanoseconds intervals(double count) const {
        const auto interval = std::chrono::milliseconds(f.form.window.Timer1.interval);
        return std::chrono::duration_cast<nanoseconds>(interval * count);
    }
    // The timer wakes when `count` intervals have passed since the clock started, and the
    // event loop runs until the ticks have caught up.
    void wakeAfter(double count) {
        now = intervals(count);
        timer->deliverDue();
        runWhileBehind();
    }
    // Passes of the event loop while the timer is due at once, at most `passes`.
    void runWhileBehind(int passes = 1000) {
        for (int pass = 0; pass < passes && real->isActive() && real->remainingTime() == 0; ++pass)
            QApplication::processEvents();
    }
    // Every tick takes `cost` intervals of the clock, while the game and the window handle it.
    void makeTicksSlow(double cost, int howMany) {
        QObject::connect(timer, &TimerView::tick, &f.window, [this, cost, howMany, ticks = 0]() mutable {
            if (ticks++ < howMany)
                now += intervals(cost);
        });
    }
    bool gameOver() const { return f.form.window.Text21.visible; }
    // A click on the right answer, queued as the windowing system queues one.
    void queueRightAnswer() {
        QWidget& button = f.widget("Command" + std::to_string(f.form.state.correctslot));
        QWindow* window = f.window.windowHandle();
        const QPointF at = button.mapTo(&f.window, button.rect().center());
        const QPointF global = button.mapToGlobal(button.rect().center());
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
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
    q.wakeAfter(1.25);
    EXPECT_TRUE(q.real->isActive());
    EXPECT_EQ(q.real->interval(), 750);
    q.wakeAfter(3.9);
    EXPECT_EQ(q.f.form.window.mhgauge1.value(), 3);
    EXPECT_EQ(q.real->interval(), 100);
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

TEST(CountdownPacing, ARightAnswerQueuedAtTickKIsTakenAtKHoweverSlowTheTicks) {
    struct Case {
        const char* level;
        double cost; // of every tick, in intervals
        int k;
    };
    const Case cases[] = {
        {"moronlevel", 1.5, 10},   {"neolevel", 1.5, 1},   {"sundaylevel", 1.5, 39},
        {"interlevel", 2.0, 10},   {"scholarlevel", 1.2, 10}, {"challangelevel", 1.5, 10},
        {"masterlevel", 1.5, 10},  {"godlevel", 20.0 / 15, 10}, {"lyinglevel", 1.5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PacedQuestion q(c.level);
        q.makeTicksSlow(c.cost, 100); // no more, so that a clock that never lets go still ends
        q.onValue = [&](int value) {
            if (value == c.k)
                q.queueRightAnswer();
        };
        q.wakeAfter(1);
        EXPECT_EQ(q.f.form.state.roundright, 1);
        EXPECT_EQ(q.f.form.window.mhgauge1.value(), c.k);
        EXPECT_FALSE(q.f.form.window.Timer1.enabled);
        EXPECT_FALSE(q.gameOver());
    }
}

TEST(CountdownPacing, AClickArrivingAfterTheSixtiethTickFellDueIsTooLate) {
    struct Case {
        double arrival; // in intervals since the clock started
        bool taken;
    };
    const Case cases[] = {{59.9, true}, {60, false}, {500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        PacedQuestion q("godlevel");
        q.wakeAfter(20);
        ASSERT_EQ(q.f.form.window.mhgauge1.value(), 20);
        q.now = q.intervals(c.arrival); // the ticks since have not been delivered yet
        q.queueRightAnswer();
        QApplication::processEvents();
        EXPECT_EQ(q.f.form.state.roundright, c.taken ? 1 : 0);
        EXPECT_EQ(q.gameOver(), !c.taken);
        EXPECT_EQ(q.f.form.window.mhgauge1.value(), c.taken ? 20 : 60);
    }
}

// Records what the event loop does, in order: a tick (T), a call queued by a tick (q), and
// a paint of the dial (P).
struct LoopTrace : QObject {
    std::string order;
    std::set<int> dialValuesPainted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            order += 'P';
            dialValuesPainted.insert(static_cast<QProgressBar*>(watched)->value());
        }
        return false;
    }
};

TEST(CountdownPacing, TheEventLoopRunsAndTheWindowIsDrawnBetweenTicksThatAreEachLate) {
    PacedQuestion q("lyinglevel");
    const int ticks = 100; // well past the time-out: the idle ticks after it are as slow
    q.makeTicksSlow(1.5, ticks);
    LoopTrace trace;
    q.f.widget("mhgauge1").installEventFilter(&trace);
    QObject::connect(q.timer, &TimerView::tick, &q.f.window, [&] {
        trace.order += 'T';
        QMetaObject::invokeMethod(&trace, [&] { trace.order += 'q'; }, Qt::QueuedConnection);
    });
    q.wakeAfter(1);
    for (int pass = 0; pass < 10 * ticks && std::count(trace.order.begin(), trace.order.end(), 'T') < ticks;
         ++pass)
        QApplication::processEvents();
    EXPECT_GE(std::count(trace.order.begin(), trace.order.end(), 'T'), ticks);
    EXPECT_EQ(trace.order.find("TT"), std::string::npos) << trace.order;
    std::set<int> all;
    for (int value = 1; value <= 60; ++value)
        all.insert(value);
    std::set<int> painted;
    std::set_intersection(trace.dialValuesPainted.begin(), trace.dialValuesPainted.end(), all.begin(), all.end(),
                          std::inserter(painted, painted.begin()));
    EXPECT_EQ(painted, all) << "the dial is drawn at every value of the count";
    EXPECT_TRUE(q.gameOver());
    EXPECT_EQ(q.seen, oneTo(60));
}

} // namespace
} // namespace quandrix::test
