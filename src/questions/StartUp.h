#pragma once

namespace quandrix {

struct GameContext;

// The start-up procedure: a fresh session, the header of the current question set, the
// cursors placed at random and the title screen's texts.
void startUp(GameContext& game);

// Reads the header of the set at qsetpath into the counts and places the cursors. A set that
// cannot be opened is reported and unloaded, so the game stays usable.
void loadquestionset(GameContext& game);

// The file-open dialog, then the whole start-up procedure again, also on cancel.
void changeQuestionSet(GameContext& game);

} // namespace quandrix
