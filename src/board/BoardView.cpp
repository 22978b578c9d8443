#include "BoardView.h"

#include "controller/Form1.h"
#include "state/NumText.h"

#include <string>

namespace quandrix {

namespace {
int columnOfBox(const GameState& s, int box) { return s.position + box / 3 + 1; }
int laneOfBox(int box) { return box % 3 + 1; }

Picture iconOf(const Form1& form, int code) {
    return code < 9 ? form.window.iconarray[code - 1].picture : form.window.Picture5.picture;
}

Control& laneButton(Form1& form, int lane) {
    Control* buttons[] = {&form.window.Command3D3, &form.window.Command3D4, &form.window.Command3D5};
    return *buttons[lane - 1];
}
} // namespace

std::string_view categoryName(int code) {
    switch (code) {
    case category::history: return "History";
    case category::geography: return "Geography";
    case category::artLiterature: return "Art and Literature";
    case category::sport: return "Sport";
    case category::entertainment: return "Entertainment";
    case category::science: return "Science and Nature";
    case category::generalKnowledge: return "General Knowledge";
    case category::words: return "Words and Language";
    case category::extraBonusPass: return "Extra Bonus/Pass";
    default: return "";
    }
}

void drawboard(Form1& form) {
    const GameState& s = form.state;
    for (int k = 0; k < 21; ++k) {
        Control& box = form.window.boxes[k];
        const int c = columnOfBox(s, k);
        const int l = laneOfBox(k);
        if (c > boardColumns) {
            box.picture = Picture::None;
            box.backColour = colours::nearBlack;
        } else if (s.boardcat[c][l] < 9) {
            box.picture = iconOf(form, s.boardcat[c][l]);
            box.backColour = s.valuecolour[s.boardval[c][l]];
        } else {
            box.picture = iconOf(form, s.boardcat[c][l]);
            box.backColour = colours::nearBlack;
        }
    }
    for (int lane = 1; lane <= boardLanes; ++lane)
        laneButton(form, lane).picture = iconOf(form, s.boardcat[s.position][lane]);
}

void squareinfo(Form1& form, int column, int lane, std::string_view prefix) {
    if (column < 1 || column > boardColumns)
        return; // no square there: the panel keeps its text
    const int code = form.state.boardcat[column][lane];
    if (code == category::extraBonusPass) {
        form.window.Panel3D4.text = "Extra Bonus/Pass";
        return;
    }
    form.window.Panel3D4.text = std::string(prefix) + std::string(categoryName(code)) + " for " +
                                numtext(form.state.boardval[column][lane]);
}

void laneMouseMove(Form1& form, int lane) { squareinfo(form, form.state.position, lane, ""); }

void boxesMouseMove(Form1& form, int box) {
    const int column = columnOfBox(form.state, box);
    if (column >= boardColumns + 1)
        return;
    squareinfo(form, column, laneOfBox(box), "Look Ahead: ");
}

} // namespace quandrix
