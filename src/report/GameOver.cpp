#include "GameOver.h"

#include "state/GameContext.h"
#include "state/NumText.h"

#include <cmath>
#include <initializer_list>

namespace quandrix {

namespace {
constexpr const char* crlf = "\r\n";

struct RatingBand {
    int below;
    const char* text;
};

constexpr RatingBand bands[] = {{5, " Less Brain cells than an Ameoba"},
                                {10, " Greetings from Planet Earth!"},
                                {15, " You speak-a da English-o, no?"},
                                {20, " Don't give up that day job, quite yet!"},
                                {25, "Terrible"},
                                {30, "Extremely Bad"},
                                {35, "Bad"},
                                {40, "Need much more Practice"},
                                {45, "Below Average"},
                                {50, "Around Average Score"},
                                {55, "Slightly avove Average Score"},
                                {60, "Getting Better"},
                                {65, "Good"},
                                {70, "Very Good"},
                                {75, "Impressive"},
                                {80, "Highly Impressive"},
                                {85, "Brighter than Sirius"},
                                {90, "Brainiac"},
                                {95, "God of Trivia"}};

std::string joinLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + crlf;
    return text;
}
} // namespace

std::string rating(int asked, float right) {
    if (asked < 11)
        return " Not Enough Questions to Judge";
    const double share = 100.0 / asked;
    const double p = std::floor(static_cast<double>(right) * share);
    for (const RatingBand& band : bands)
        if (p < band.below)
            return band.text;
    return "Get a Life :-)";
}

std::string reportLabels() {
    std::string text = joinLines(
        {"", "This Round:", "", "Questions Asked:", "Correct Answers:", "Incorrect Answers:", "Passes Used:",
         "Bonuses Used:", "", "This Session:", "",
         "Questions Asked:", "Correct Answers:", "Incorrect Answers:", "Passes Used:", "Bonuses Used:", ""});
    return text + "Current Rating:";
}

std::string reportValues(const GameState& s) {
    return joinLines({"", "", "", numtext(s.roundasked), numtext(s.roundright), numtext(s.roundwrong),
                      numtext(s.roundpasses), numtext(s.roundbonuses), "", "", "", numtext(s.sessionasked),
                      numtext(s.sessionright), numtext(s.sessionwrong), numtext(s.sessionpasses),
                      numtext(s.sessionbonuses), ""});
}

void gameover(GameContext& game) {
    WindowModel& w = game.window;
    for (Control* c : {&w.Command3D3, &w.Command3D4, &w.Command3D5, &w.Panel3D4})
        c->visible = false;
    for (Control& box : w.boxes)
        box.visible = false;
    for (Control* c : {&w.Picture6, &w.Picture7, &w.Picture8})
        c->visible = false;
    for (Control* c : {&w.Command3D1, &w.Command3D2, &w.Command3D6})
        c->enabled = false;
    for (Control* c : {&w.Text20, &w.Text21, &w.Text22})
        c->visible = true;
    if (static_cast<double>(game.state.credit) > 0.19)
        w.Command4.visible = true;
    w.Command5.visible = true;
    w.Text21.text = reportLabels();
    w.Text22.text = reportValues(game.state);
    w.Text22.text += rating(game.state.sessionasked, game.state.sessionright);
}

} // namespace quandrix
