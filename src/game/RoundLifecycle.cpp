#include "RoundLifecycle.h"

#include "Captions.h"
#include "board/BoardBuilder.h"
#include "board/BoardView.h"
#include "state/GameContext.h"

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

void showPlayScreen(GameContext& game) {
    WindowModel& w = game.window;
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
    game.menu.newgame.enabled = false;
    game.menu.abortgame.enabled = true;
    game.menu.changeset.enabled = false;
    game.menu.boardmenu.enabled = false;
}

void showTitleScreen(GameContext& game) {
    WindowModel& w = game.window;
    setVisible({&w.Text1, &w.Text7, &w.Text8, &w.Text9, &w.Text11, &w.Picture1}, true);
    setVisible({&w.Text10, &w.Command3D3, &w.Command3D4, &w.Command3D5, &w.Panel3D4, &w.Panel3D3, &w.Gauge1,
                &w.mhgauge1, &w.Picture2, &w.Picture3, &w.Picture4, &w.Picture6, &w.Picture7, &w.Picture8,
                &w.Command3D1, &w.Command3D2, &w.Command3D6},
               false);
    setVisible(w.boxes, false);
    hideReport(game);
    game.menu.newgame.enabled = true;
    game.menu.abortgame.enabled = false;
    game.menu.changeset.enabled = true;
    game.menu.boardmenu.enabled = true;
}
} // namespace

void hideReport(GameContext& game) {
    WindowModel& w = game.window;
    setVisible({&w.Text20, &w.Text21, &w.Text22, &w.Command4, &w.Command5}, false);
}

void roundStart(GameContext& game) {
    GameState& s = game.state;
    if (s.qsetpath.empty()) {
        game.dialogs.messageBox(
            "No question set is loaded.\r\nChoose Change Question Set on the Game menu to load "
            "one, then begin a new game.",
            "No Question Set", MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    showPlayScreen(game);
    game.window.Command3D6.text = collectCaption(0);
    s.pot = 0;
    s.roundasked = s.roundright = s.roundwrong = s.roundbonuses = s.roundpasses = 0;
    game.window.Gauge1.setValue(0);
    buildboard(s, game.menu, game.random);
    drawboard(game);
    s.pot = 0;
    s.passes = randomInt(game.random, 4);
    s.bonuses = randomInt(game.random, 5);
    showPasses(game);
    showBonuses(game);
    showCredit(game);
}

void continueGame(GameContext& game) {
    hideReport(game);
    game.state.credit = addMoney(game.state.credit, -0.2);
    roundStart(game);
}

void endCurrentRound(GameContext& game) {
    if (game.dialogs.messageBox("Are you sure you want to walk away from the Veduzi Vidiviv?", "End Round",
                                MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    hideReport(game);
    abortGame(game);
}

void abortGame(GameContext& game) {
    game.window.Timer1.enabled = false;
    game.state.credit = 0.8f;
    showTitleScreen(game);
}

} // namespace quandrix
