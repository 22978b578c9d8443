#include "Narrator.h"

#include "AccessibleText.h"
#include "board/BoardView.h"
#include "game/Captions.h"
#include "state/GameContext.h"
#include "state/NumText.h"

#include <string_view>
#include <vector>

namespace quandrix {

namespace {
constexpr int ticksAllowed = 60;

// A text with a full stop at its end, unless it ends in one of its own.
std::string sentence(std::string text) {
    if (text.empty() || std::string_view(".?!").find(text.back()) == std::string_view::npos)
        text += '.';
    return text;
}

std::string holdings(const WindowModel& w) {
    return w.Command3D1.text + ", " + w.Command3D2.text + ".";
}

// The squares the lane keys choose between, by the words of their hover captions.
std::string squaresOnOffer(const GameContext& game) {
    std::string text = "Choose a square:";
    for (int lane = 1; lane <= 3; ++lane)
        text += " " + std::to_string(lane) + " " + squareCaption(game.state, game.state.position, lane, "") +
                (lane < 3 ? ";" : ".");
    return text;
}

std::string question(const GameContext& game, int lane) {
    const WindowModel& w = game.window;
    const int code = game.state.boardcat[game.state.position][lane];
    std::string text = std::string(categoryName(code)) + ". " + sentence(spokenText(w.Text6.text));
    for (int slot = 1; slot <= 3; ++slot)
        text += " " + sentence(accessibleName(game, "Command" + std::to_string(slot)));
    return text;
}

std::string report(const GameContext& game) {
    const GameState& s = game.state;
    const WindowModel& w = game.window;
    std::string text = "Game over. This round: " + std::to_string(s.roundasked) + " asked, " +
                       std::to_string(s.roundright) + " right, " + std::to_string(s.roundwrong) + " wrong, " +
                       std::to_string(s.roundpasses) + " passes and " + std::to_string(s.roundbonuses) +
                       " bonuses used. Current Rating: ";
    const std::size_t lastLine = w.Text22.text.rfind("\r\n");
    text += sentence(spokenText(lastLine == std::string::npos ? w.Text22.text : w.Text22.text.substr(lastLine + 2)));
    if (w.Command4.visible)
        text += " Continue Game, or End Current Round.";
    else
        text += " End Current Round.";
    return text;
}
} // namespace

Narrator::Moment Narrator::moment(const GameContext& game) {
    const GameState& s = game.state;
    return {game.window.Text7.visible, game.window.Text20.visible, s.roundasked, s.roundright, s.roundwrong,
            s.roundpasses, s.roundbonuses, s.passes, s.bonuses, s.position, s.pot, s.credit};
}

void Narrator::before(const GameContext& game) { before_ = moment(game); }

std::string Narrator::after(const GameContext& game, int lane) const {
    const Moment now = moment(game);
    const Moment& was = before_;
    const WindowModel& w = game.window;
    std::vector<std::string> news;
    const bool roundBegins = (was.titleScreen || was.gameOver) && !now.titleScreen && !now.gameOver;
    if (roundBegins)
        news.push_back("A new round begins. " + holdings(w));
    if (now.titleScreen && !was.titleScreen)
        news.push_back("Back to the title screen.");
    if (lane > 0 && now.asked > was.asked)
        news.push_back(question(game, lane));
    if (now.bonusesUsed > was.bonusesUsed)
        news.push_back("BONUS used.");
    if (now.right > was.right)
        news.push_back(now.position > boardColumns ? "Right, and off the end of the board."
                                                   : "Right. Column " + std::to_string(now.position) + ".");
    if (now.wrong > was.wrong)
        // Only the chosen answer is marked on screen: the right one stays a secret for everyone.
        news.push_back("Wrong.");
    if (now.wrong > was.wrong && !now.gameOver)
        news.push_back("Saved by AutoBonus Mode: " + w.Command3D2.text + " left.");
    if (now.passesUsed > was.passesUsed)
        news.push_back("Passed: " + w.Command3D1.text + " left.");
    if (now.right > was.right && (now.passes > was.passes || now.bonuses > was.bonuses))
        news.push_back("Extra Bonus/Pass won: " + holdings(w));
    if (now.pot != was.pot && now.pot > 0)
        news.push_back("Pot " + creditCaption(now.pot) + ".");
    if (now.credit > was.credit && now.gameOver)
        news.push_back("Pot collected.");
    if (now.credit != was.credit && !now.titleScreen)
        news.push_back("Credit " + creditCaption(now.credit) + ".");
    if (now.gameOver && !was.gameOver) {
        if (w.mhgauge1.value() >= ticksAllowed)
            news.push_back("Time is up.");
        news.push_back(report(game));
    }
    const bool choosing = !now.titleScreen && !now.gameOver && !w.Command1.enabled;
    if (choosing && (roundBegins || now.right > was.right || now.wrong > was.wrong || now.passesUsed > was.passesUsed))
        news.push_back(squaresOnOffer(game));
    std::string text;
    for (const std::string& piece : news)
        text += (text.empty() ? "" : " ") + piece;
    return text;
}

} // namespace quandrix
