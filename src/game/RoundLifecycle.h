#pragma once

namespace quandrix {

struct GameContext;

// Begin New Game: a fresh round on a fresh board; free of charge.
void roundStart(GameContext& game);
// Continue Game: another round for 0.20 of credit.
void continueGame(GameContext& game);
// End Current Round: leaves the game once the player confirms.
void endCurrentRound(GameContext& game);
// Hides the game-over heading, report and buttons.
void hideReport(GameContext& game);
// Abort Game: back to the title screen at once; the round's pot is not paid.
void abortGame(GameContext& game);

} // namespace quandrix
