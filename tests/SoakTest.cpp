// Plays many random rounds through the core with seeded random choices among what a person can
// reach, checking after every event what must always hold.
#include "TestSupport.h"
#include "window/WindowHitTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace quandrix {
namespace {

int soakRounds() {
    const char* configured = std::getenv("QUANDRIX_SOAK_ROUNDS");
    return configured ? std::atoi(configured) : 100000;
}

bool isPotSum(float pot) {
    // the running sums of the awards, built in single precision as the game builds them
    const double awards[] = {0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 0, 1.0};
    float sum = 0;
    if (pot == sum)
        return true;
    for (double award : awards) {
        sum = addMoney(sum, award);
        if (pot == sum)
            return true;
    }
    return false;
}

struct Counters {
    int roundasked, roundright, roundwrong, roundpasses, roundbonuses;
    float sessionright, sessionpasses;
    int sessionwrong, sessionasked, sessionbonuses;
    static Counters of(const GameState& s) {
        return {s.roundasked,   s.roundright,    s.roundwrong,   s.roundpasses,  s.roundbonuses,
                s.sessionright, s.sessionpasses, s.sessionwrong, s.sessionasked, s.sessionbonuses};
    }
    bool roundFell(const Counters& o) const {
        return o.roundasked < roundasked || o.roundright < roundright || o.roundwrong < roundwrong ||
               o.roundpasses < roundpasses || o.roundbonuses < roundbonuses;
    }
    bool sessionFell(const Counters& o) const {
        return o.sessionright < sessionright || o.sessionpasses < sessionpasses ||
               o.sessionwrong < sessionwrong || o.sessionasked < sessionasked ||
               o.sessionbonuses < sessionbonuses;
    }
};

bool menuReachable(const MenuModel& menu, const MenuItem& item) {
    if (!item.enabled || item.kind == MenuKind::Separator || item.kind == MenuKind::Menu ||
        item.kind == MenuKind::Submenu)
        return false;
    for (const MenuItem* sub : {&menu.cheatmenu, &menu.boardmenu, &menu.levelmenu})
        for (const MenuItem* child : sub->children)
            if (child == &item)
                return sub->enabled;
    return true;
}

TEST(Soak, RandomPlayKeepsTheGameConsistent) {
    test::TempDir dir;
    const std::string setBytes = test::questionSetWithCounts({6, 5, 4, 3, 2, 1});
    const std::string setPath = dir.write("QSET.001", setBytes);
    std::mt19937_64 choices(20261216);
    test::SeededRandom gameRandom(7);
    test::RandomDialogs dialogs(choices, {setPath});
    test::FakeDisplay display;
    Form1 form(gameRandom, dialogs, display);
    form.load();
    GameState& s = form.state;
    WindowModel& w = form.window;
    const auto menuItems = form.menu.all();
    std::vector<std::pair<std::string, Control*>> clickable;
    for (const char* name : {"Command1", "Command2", "Command3", "Command3D1", "Command3D2", "Command3D6",
                             "Command3D3", "Command3D4", "Command3D5", "Command4", "Command5"})
        clickable.emplace_back(name, w.find(name));

    const int rounds = soakRounds();
    int roundStarts = 0;
    bool started = false;
    long events = 0;
    std::vector<std::function<void()>> presses, menus, others;
    while (roundStarts < rounds) {
        presses.clear();
        menus.clear();
        others.clear();
        for (auto& [name, control] : clickable)
            if (reachable(w, name))
                presses.push_back([&form, &name] { form.click(name); });
        for (MenuItem* item : menuItems)
            if (menuReachable(form.menu, *item) && (item != &form.menu.changeset || choices() % 8 == 0))
                menus.push_back([&form, item] { form.menuClick(*item); });
        if (w.Timer1.enabled)
            others.push_back([&form] {
                for (int i = 0; i < 20; ++i)
                    form.Timer1_Timer();
            });
        if (w.Command3D3.visible)
            others.push_back(
                [&form, &choices] { form.mouseMove("boxes(" + std::to_string(choices() % 21) + ")"); });
        // mostly buttons, as a player would; menus and the clock now and then
        const unsigned kind = choices() % 10;
        auto& pool = (kind < 7 && !presses.empty()) ? presses : (kind < 9 || others.empty()) ? menus : others;
        ASSERT_FALSE(pool.empty()) << "nothing a person could do after " << events << " events";

        const Counters before = Counters::of(s);
        const bool wasTitle = form.menu.newgame.enabled;
        const float creditBefore = s.credit;
        const bool roundStartOffered = form.menu.newgame.enabled || w.Command4.visible;
        pool[choices() % pool.size()]();
        ++events;
        const bool roundStarted = roundStartOffered && !form.menu.newgame.enabled && s.roundasked == 0 &&
                                  w.Text6.text == "Choose a Category to Begin" && !w.Text21.visible &&
                                  w.Command3D3.visible && s.position == 1;
        if (roundStarted && (wasTitle || s.credit != creditBefore)) {
            started = true;
            ++roundStarts;
        }

        const Counters after = Counters::of(s);
        ASSERT_EQ(test::invariantBreach(form), "") << "after " << events;
        ASSERT_TRUE(s.passes >= 0 && s.passes <= 9) << s.passes << " after " << events;
        ASSERT_TRUE(s.bonuses >= 0 && s.bonuses <= 9) << s.bonuses << " after " << events;
        ASSERT_TRUE(isPotSum(s.pot)) << s.pot << " after " << events;
        const double fifths = s.credit / 0.2;
        ASSERT_NEAR(fifths, std::round(fifths), 1e-3) << s.credit << " after " << events;
        ASSERT_GE(s.credit, -1e-6);
        if (started)
            ASSERT_TRUE(s.position >= 1 && s.position <= 103) << s.position;
        else
            ASSERT_EQ(s.position, 0);
        const bool roundReset = after.roundasked == 0 && after.roundright == 0 && after.roundwrong == 0 &&
                                after.roundpasses == 0 && after.roundbonuses == 0;
        const bool sessionReset = after.sessionasked == 0 && after.sessionright == 0 &&
                                  after.sessionwrong == 0 && after.sessionpasses == 0 &&
                                  after.sessionbonuses == 0;
        if (!roundReset) {
            ASSERT_FALSE(before.roundFell(after)) << "a round counter fell after " << events;
        }
        if (!sessionReset) {
            ASSERT_FALSE(before.sessionFell(after)) << "a session counter fell after " << events;
        }
    }
    EXPECT_GE(roundStarts, rounds);
    // the game only ever reads its question set
    std::ifstream after(setPath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), setBytes);
    RecordProperty("events", std::to_string(events));
}

} // namespace
} // namespace quandrix
