#include "Answering.h"

#include "Advancement.h"
#include "Captions.h"
#include "report/GameOver.h"
#include "state/GameContext.h"

namespace quandrix {

namespace {
void disablePassAndBonus(GameContext& game) {
    game.window.Command3D2.enabled = false;
    game.window.Command3D1.enabled = false;
}

void disableAnswerButtons(GameContext& game) {
    for (Control* button : {&game.window.Command1, &game.window.Command2, &game.window.Command3})
        button->enabled = false;
    game.window.Command3D1.enabled = false;
    game.window.Command3D2.enabled = false;
}
} // namespace

void answerClick(GameContext& game, int slot) {
    WindowModel& w = game.window;
    Control* rightMarkers[] = {&w.Picture2, &w.Picture3, &w.Picture4};
    Control* wrongMarkers[] = {&w.Picture6, &w.Picture7, &w.Picture8};
    w.Timer1.enabled = false;
    disableAnswerButtons(game);
    if (game.state.correctslot == slot) {
        rightMarkers[slot - 1]->visible = true;
        rightanswer(game);
    } else {
        wrongMarkers[slot - 1]->visible = true;
        wronganswer(game);
    }
}

void wronganswer(GameContext& game) {
    GameState& s = game.state;
    s.roundwrong += 1;
    s.sessionwrong += 1;
    if (s.bonuses > 0 && game.menu.autobonus.checked) {
        // one bonus whatever the square is worth; not counted as a bonus used
        s.bonuses -= 1;
        showBonuses(game);
        disablePassAndBonus(game);
        return;
    }
    gameover(game);
}

void passClick(GameContext& game) {
    GameState& s = game.state;
    s.roundpasses += 1;
    s.sessionpasses += 1;
    game.window.Timer1.enabled = false;
    s.passes -= 1;
    disableAnswerButtons(game);
    showPasses(game);
}

void bonusClick(GameContext& game) {
    GameState& s = game.state;
    s.roundbonuses += 1;
    s.sessionbonuses += 1;
    s.bonuses -= s.squarevalue;
    showBonuses(game);
    disablePassAndBonus(game);
    if (s.correctslot >= 1 && s.correctslot <= 3)
        answerClick(game, s.correctslot);
}

} // namespace quandrix
