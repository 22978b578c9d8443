#pragma once

#include <string>

namespace quandrix {

struct GameContext;

// What a player who cannot see the window is told after each event: the question once it
// is fully shown, whether an answer was right, a pass, a save, a time-out, a change of pot
// or credit, and the report at game over. An event's news is one text, said once, so that
// no piece of it cuts another short.
class Narrator {
public:
    // Notes what the next event will be compared with.
    void before(const GameContext& game);
    // The news of the event since `before`: empty when nothing a player needs changed.
    // `lane` is the lane whose square was picked, 0 for any other event.
    std::string after(const GameContext& game, int lane) const;

private:
    struct Moment {
        bool titleScreen = true, gameOver = false;
        int asked = 0, right = 0, wrong = 0, passesUsed = 0, bonusesUsed = 0;
        int passes = 0, bonuses = 0, position = 0;
        float pot = 0, credit = 0;
    };
    static Moment moment(const GameContext& game);

    Moment before_;
};

} // namespace quandrix
