// Random hands on the real window: clicks and pointer moves anywhere in it, keys, menu choices,
// dialogs answered at random and clock ticks, checking after each that the game still holds
// together and that the view still shows the model. Seeded: QUANDRIX_MONKEY_SEED replays a run,
// QUANDRIX_MONKEY_ACTIONS sets its length.
#include "../TestSupport.h"
#include "qt/MainWindow.h"
#include "qt/TimerView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace quandrix::test {
namespace {

unsigned long setting(const char* name, unsigned long otherwise) {
    const char* configured = std::getenv(name);
    return configured ? std::strtoul(configured, nullptr, 10) : otherwise;
}

// The menu choices a person could make now: enabled items under enabled menus.
void reachableActions(const QList<QAction*>& actions, std::vector<QAction*>& found) {
    for (QAction* action : actions) {
        if (!action->isEnabled() || !action->isVisible() || action->isSeparator())
            continue;
        if (QMenu* menu = action->menu())
            reachableActions(menu->actions(), found);
        else
            found.push_back(action);
    }
}

// What a person sees of each control is what the model says.
std::string viewBreach(MainWindow& window, Form1& form) {
    for (const auto& [name, control] : form.window.all()) {
        QWidget* widget = window.control(name);
        if (!widget)
            continue;
        if (widget->isVisibleTo(window.client()) != control->visible)
            return name + (control->visible ? " is hidden but should show" : " shows but should be hidden");
        if (widget->isEnabled() != control->enabled)
            return name +
                   (control->enabled ? " is disabled but should not be" : " is enabled but should not be");
    }
    return {};
}

class Monkey {
public:
    Monkey(MainWindow& window, Form1& form, std::mt19937_64& choices)
        : window_(window), form_(form), choices_(choices), pacer_(window.findChild<TimerView*>()) {
        // The countdown's time is the monkey's: it passes only when the monkey lets ticks fall due.
        pacer_->setClock([this] { return now_; });
    }

    // One thing a person (or the clock) does; returns what, for the failure message.
    std::string act() {
        switch (choices_() % 12) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return click();
        case 6: return move();
        case 7: return key();
        case 8:
        case 9: return menu();
        default: return ticks();
        }
    }

private:
    QPoint somewhere() {
        const QRect area = window_.client()->geometry();
        return area.topLeft() + QPoint(int(choices_() % area.width()), int(choices_() % area.height()));
    }
    // Mostly where a person aims, the middle of a control that shows, often the right answer, as a
    // player who knows it; now and then anywhere.
    QPoint target() {
        if (QWidget* right = window_.control("Command" + std::to_string(form_.state.correctslot));
            right && right->isVisible() && right->isEnabled() && choices_() % 2 == 0)
            return right->mapTo(&window_, right->rect().center());
        std::vector<QWidget*> shown;
        for (QWidget* widget : window_.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (widget->isVisible())
                shown.push_back(widget);
        if (shown.empty() || choices_() % 3 == 0)
            return somewhere();
        QWidget* aimed = shown[choices_() % shown.size()];
        return aimed->mapTo(&window_, aimed->rect().center());
    }
    std::string click() {
        const QPoint at = target();
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, at);
        return "a click at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }
    std::string move() {
        const QPoint at = target();
        QTest::mouseMove(window_.windowHandle(), at);
        return "a move to " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }
    std::string key() {
        const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                Qt::Key_A,   Qt::Key_B,       Qt::Key_C,     Qt::Key_Up,     Qt::Key_Down};
        const Qt::Key pressed = keys[choices_() % std::size(keys)];
        QTest::keyClick(window_.windowHandle(), pressed);
        return "key " + std::to_string(pressed);
    }
    std::string menu() {
        std::vector<QAction*> reachable;
        reachableActions(window_.menuBar()->actions(), reachable);
        if (reachable.empty())
            return "no menu choice";
        QAction* chosen = reachable[choices_() % reachable.size()];
        chosen->trigger();
        return "menu " + chosen->objectName().toStdString();
    }
    // The countdown's ticks as its timer delivers them, without waiting for them: the clock
    // moves on by whole intervals and the timer wakes.
    std::string ticks() {
        auto* timer = window_.findChild<QTimer*>(QStringLiteral("Timer1"));
        if (!timer || !timer->isActive())
            return click();
        const int count = 1 + int(choices_() % 3);
        now_ += count * std::chrono::milliseconds(form_.window.Timer1.interval);
        QTimerEvent wake(timer->timerId());
        QCoreApplication::sendEvent(timer, &wake);
        return std::to_string(count) + " ticks";
    }

    MainWindow& window_;
    Form1& form_;
    std::mt19937_64& choices_;
    TimerView* pacer_;
    std::chrono::nanoseconds now_{0};
};

TEST(Monkey, RandomHandsOnTheWindowNeverBreakTheGame) {
    const unsigned long seed = setting("QUANDRIX_MONKEY_SEED", 19961216);
    const unsigned long actions = setting("QUANDRIX_MONKEY_ACTIONS", 3000);
    TempDir dir;
    const std::string setBytes = questionSetWithCounts({6, 5, 4, 3, 2, 1});
    const std::string setPath = dir.write("QSET.001", setBytes);
    std::mt19937_64 choices(seed);
    // mostly the set, now and then a name that creates an empty one or a folder, which cannot be read
    RandomDialogs dialogs(
        choices, {setPath, setPath, setPath, setPath, (dir.path / "NEW.001").string(), dir.path.string()});
    SeededRandom gameRandom(seed);
    FakeDisplay display;
    Form1 form(gameRandom, dialogs, display);
    MainWindow window(form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Monkey monkey(window, form, choices);

    for (unsigned long i = 1; i <= actions; ++i) {
        const std::string done = monkey.act();
        const std::string replay = " after action " + std::to_string(i) + " (" + done + "); replay with " +
                                   "QUANDRIX_MONKEY_SEED=" + std::to_string(seed);
        ASSERT_EQ(invariantBreach(form), "") << replay;
        ASSERT_EQ(viewBreach(window, form), "") << replay;
    }
    std::ifstream after(setPath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), setBytes) << "the set was changed";
}

} // namespace
} // namespace quandrix::test
