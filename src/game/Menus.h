#pragma once

namespace quandrix {

class Form1;
struct MenuItem;

// The Configure menu's own commands: option toggles, the two radio groups, Rules and
// Background Colour.
void toggleOption(MenuItem& item);
void chooseRadio(Form1& form, MenuItem& item);
void showRules(Form1& form);
void chooseBackgroundColour(Form1& form);

} // namespace quandrix
