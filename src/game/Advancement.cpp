#include "Advancement.h"

#include "Captions.h"
#include "board/BoardView.h"
#include "report/GameOver.h"
#include "controller/Form1.h"

#include <algorithm>

namespace quandrix {

namespace {
struct Award {
    int column;
    double amount;
};

// Column 90 pays nothing.
constexpr Award awards[] = {{10, 0.2}, {20, 0.2}, {30, 0.4}, {40, 0.4}, {50, 0.6},
                            {60, 0.6}, {70, 0.8}, {80, 0.8}, {100, 1.0}};

void grantExtraBonusPass(Form1& form) {
    GameState& s = form.state;
    s.squarevalue = 1;
    s.bonuses += randomInt(form.random, 3);
    s.passes += randomInt(form.random, 3);
    s.passes = std::min(s.passes, 9);
    s.bonuses = std::min(s.bonuses, 9);
    showPasses(form);
    showBonuses(form);
    form.window.Command3D1.enabled = true;
    form.window.Command3D2.enabled = true;
}
} // namespace

double awardBetween(int from, int to) {
    double total = 0;
    for (const Award& award : awards)
        if (from < award.column && to > award.column - 1)
            total += award.amount;
    return total;
}

void rightanswer(Form1& form) {
    GameState& s = form.state;
    s.roundright += 1;
    s.sessionright += 1;
    if (s.squarevalue == 0)
        grantExtraBonusPass(form);
    const int old = s.position;
    s.position += s.squarevalue;
    // a step is at most 3 columns, so one answer wins at most one award
    s.pot = addMoney(s.pot, awardBetween(old, s.position));
    showPot(form);
    if (s.pot > 0)
        form.window.Command3D6.enabled = true;
    if (s.position > boardColumns) {
        collect(form);
        return;
    }
    form.window.Gauge1.setValue(static_cast<std::int16_t>(s.position));
    drawboard(form);
}

void collect(Form1& form) {
    form.window.Timer1.enabled = false;
    form.state.credit = addMoney(form.state.credit, form.state.pot);
    showCredit(form);
    gameover(form);
}

} // namespace quandrix
