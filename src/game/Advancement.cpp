#include "Advancement.h"

#include "Captions.h"
#include "board/BoardView.h"
#include "report/GameOver.h"
#include "state/GameContext.h"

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

void grantExtraBonusPass(GameContext& game) {
    GameState& s = game.state;
    s.squarevalue = 1;
    s.bonuses += randomInt(game.random, 3);
    s.passes += randomInt(game.random, 3);
    s.passes = std::min(s.passes, 9);
    s.bonuses = std::min(s.bonuses, 9);
    showPasses(game);
    showBonuses(game);
    game.window.Command3D1.enabled = true;
    game.window.Command3D2.enabled = true;
}
} // namespace

double awardBetween(int from, int to) {
    double total = 0;
    for (const Award& award : awards)
        if (from < award.column && to > award.column - 1)
            total += award.amount;
    return total;
}

void rightanswer(GameContext& game) {
    GameState& s = game.state;
    s.roundright += 1;
    s.sessionright += 1;
    if (s.squarevalue == 0)
        grantExtraBonusPass(game);
    const int old = s.position;
    s.position += s.squarevalue;
    // a step is at most 3 columns, so one answer wins at most one award
    s.pot = addMoney(s.pot, awardBetween(old, s.position));
    showPot(game);
    if (s.pot > 0)
        game.window.Command3D6.enabled = true;
    if (s.position > boardColumns) {
        collect(game);
        return;
    }
    game.window.Gauge1.setValue(static_cast<std::int16_t>(s.position));
    drawboard(game);
}

void collect(GameContext& game) {
    game.window.Timer1.enabled = false;
    game.state.credit = addMoney(game.state.credit, game.state.pot);
    showCredit(game);
    gameover(game);
}

} // namespace quandrix
