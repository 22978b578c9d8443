#pragma once

namespace quandrix {

class Form1;

// The Click event of a lane button: the square's value and question.
void picksquare(Form1& form, int lane);

// Puts a question of the square's category on show. `cell` is the board cell itself, so that
// a General Knowledge square keeps the category drawn for it.
void askquestion(Form1& form, int& cell);

} // namespace quandrix
