#include "Answering.h"

#include "Advancement.h"
#include "Captions.h"
#include "report/GameOver.h"
#include "controller/Form1.h"

namespace quandrix {

namespace {
void disablePassAndBonus(Form1& form) {
    form.window.Command3D2.enabled = false;
    form.window.Command3D1.enabled = false;
}

void disableAnswerButtons(Form1& form) {
    for (Control* button : {&form.window.Command1, &form.window.Command2, &form.window.Command3})
        button->enabled = false;
    form.window.Command3D1.enabled = false;
    form.window.Command3D2.enabled = false;
}
} // namespace

void answerClick(Form1& form, int slot) {
    WindowModel& w = form.window;
    Control* rightMarkers[] = {&w.Picture2, &w.Picture3, &w.Picture4};
    Control* wrongMarkers[] = {&w.Picture6, &w.Picture7, &w.Picture8};
    w.Timer1.enabled = false;
    disableAnswerButtons(form);
    if (form.state.correctslot == slot) {
        rightMarkers[slot - 1]->visible = true;
        rightanswer(form);
    } else {
        wrongMarkers[slot - 1]->visible = true;
        wronganswer(form);
    }
}

void wronganswer(Form1& form) {
    GameState& s = form.state;
    s.roundwrong += 1;
    s.sessionwrong += 1;
    if (s.bonuses > 0 && form.menu.autobonus.checked) {
        // one bonus whatever the square is worth; not counted as a bonus used
        s.bonuses -= 1;
        showBonuses(form);
        disablePassAndBonus(form);
        return;
    }
    gameover(form);
}

void passClick(Form1& form) {
    GameState& s = form.state;
    s.roundpasses += 1;
    s.sessionpasses += 1;
    form.window.Timer1.enabled = false;
    s.passes -= 1;
    disableAnswerButtons(form);
    showPasses(form);
}

void bonusClick(Form1& form) {
    GameState& s = form.state;
    s.roundbonuses += 1;
    s.sessionbonuses += 1;
    s.bonuses -= s.squarevalue;
    showBonuses(form);
    disablePassAndBonus(form);
    if (s.correctslot >= 1 && s.correctslot <= 3)
        answerClick(form, s.correctslot);
}

} // namespace quandrix
