#pragma once

namespace quandrix {

class Form1;

// Begin New Game: a fresh round on a fresh board; free of charge.
void roundStart(Form1& form);
// Continue Game: another round for 0.20 of credit.
void continueGame(Form1& form);
// End Current Round: leaves the game once the player confirms.
void endCurrentRound(Form1& form);
// Hides the game-over heading, report and buttons.
void hideReport(Form1& form);
// Abort Game: back to the title screen at once; the round's pot is not paid.
void abortGame(Form1& form);

} // namespace quandrix
