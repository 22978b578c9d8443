#pragma once

#include <string>

namespace quandrix {

class Form1;

// The captions that show the round's holdings; rebuilt from the state at every change.
void showPasses(Form1& form);
void showBonuses(Form1& form);
void showPot(Form1& form);
void showCredit(Form1& form);

std::string collectCaption(float pot);
std::string creditCaption(float credit);

} // namespace quandrix
