#pragma once

#include <string>

namespace quandrix {

struct GameContext;
struct GameState;

// Ends the round: hides the board, disables the round's buttons and shows the report of
// the round and the session with the player's rating.
void gameover(GameContext& game);

// The rating of a session from its questions asked and answered right.
std::string rating(int asked, float right);

// The two report columns, line for line.
std::string reportLabels();
std::string reportValues(const GameState& state);

} // namespace quandrix
