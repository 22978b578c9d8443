#include "RoundLifecycle.h"

#include "Captions.h"
#include "board/BoardBuilder.h"
#include "board/BoardView.h"
#include "controller/Form1.h"

namespace quandrix {

namespace {
void setVisible(std::initializer_list<Control*> controls, bool visible) {
    for (Control* c : controls)
        c->visible = visible;
}

void setEnabled(std::initializer_list<Control*> controls, bool enabled) {
    for (Control* c : controls)
        c->enabled = enabled;
}

void setVisible(std::array<Control, 21>& boxes, bool visible) {
    for (Control& box : boxes)
        box.visible = visible;
}

void showPlayScreen(Form1& form) {
    WindowModel& w = form.window;
    setVisible({&w.Text1, &w.Picture1, &w.Text7, &w.Text8, &w.Text9, &w.Text11}, false);
    w.Text6.text = "Choose a Category to Begin";
    for (Control* answer : {&w.Text3, &w.Text4, &w.Text5})
        answer->text.clear();
    setVisible({&w.Text6, &w.Text3, &w.Text4, &w.Text5, &w.Text10}, true);
    setEnabled({&w.Command1, &w.Command2, &w.Command3}, false);
    setVisible({&w.Picture2, &w.Picture3, &w.Picture4, &w.Picture6, &w.Picture7, &w.Picture8}, false);
    setVisible({&w.Command3D1, &w.Command3D2, &w.Command3D6, &w.Panel3D3, &w.Panel3D4}, true);
    setEnabled({&w.Command3D1, &w.Command3D2, &w.Command3D6}, false);
    w.Panel3D4.text.clear();
    setVisible({&w.Gauge1, &w.mhgauge1, &w.Command3D3, &w.Command3D4, &w.Command3D5}, true);
    setEnabled({&w.Command3D3, &w.Command3D4, &w.Command3D5}, true);
    setVisible(w.boxes, true);
    setVisible({&w.Text20, &w.Text21, &w.Text22, &w.Command4, &w.Command5}, false);
    form.menu.newgame.enabled = false;
    form.menu.abortgame.enabled = true;
    form.menu.changeset.enabled = false;
    form.menu.boardmenu.enabled = false;
}

void showTitleScreen(Form1& form) {
    WindowModel& w = form.window;
    setVisible({&w.Text1, &w.Text7, &w.Text8, &w.Text9, &w.Text11, &w.Picture1}, true);
    setVisible({&w.Text10, &w.Command3D3, &w.Command3D4, &w.Command3D5, &w.Panel3D4, &w.Panel3D3, &w.Gauge1,
                &w.mhgauge1, &w.Picture2, &w.Picture3, &w.Picture4, &w.Picture6, &w.Picture7, &w.Picture8,
                &w.Command3D1, &w.Command3D2, &w.Command3D6},
               false);
    setVisible(w.boxes, false);
    hideReport(form);
    form.menu.newgame.enabled = true;
    form.menu.abortgame.enabled = false;
    form.menu.changeset.enabled = true;
    form.menu.boardmenu.enabled = true;
}
} // namespace

void hideReport(Form1& form) {
    WindowModel& w = form.window;
    setVisible({&w.Text20, &w.Text21, &w.Text22, &w.Command4, &w.Command5}, false);
}

void roundStart(Form1& form) {
    GameState& s = form.state;
    if (s.qsetpath.empty()) {
        form.dialogs.messageBox(
            "No question set is loaded.\r\nChoose Change Question Set on the Game menu to load "
            "one, then begin a new game.",
            "No Question Set", MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    showPlayScreen(form);
    form.window.Command3D6.text = collectCaption(0);
    s.pot = 0;
    s.roundasked = s.roundright = s.roundwrong = s.roundbonuses = s.roundpasses = 0;
    form.window.Gauge1.setValue(0);
    buildboard(s, form.menu, form.random);
    drawboard(form);
    s.pot = 0;
    s.passes = randomInt(form.random, 4);
    s.bonuses = randomInt(form.random, 5);
    showPasses(form);
    showBonuses(form);
    showCredit(form);
}

void continueGame(Form1& form) {
    hideReport(form);
    form.state.credit = addMoney(form.state.credit, -0.2);
    roundStart(form);
}

void endCurrentRound(Form1& form) {
    if (form.dialogs.messageBox("Are you sure you want to walk away from the Veduzi Vidiviv?", "End Round",
                                MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    hideReport(form);
    abortGame(form);
}

void abortGame(Form1& form) {
    form.window.Timer1.enabled = false;
    form.state.credit = 0.8f;
    showTitleScreen(form);
}

} // namespace quandrix
