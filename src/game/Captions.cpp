#include "Captions.h"

#include "controller/Form1.h"
#include "state/NumText.h"

namespace quandrix {

namespace {
const char* const pound = "\xC2\xA3";
}

std::string collectCaption(float pot) { return std::string("COLLECT ") + pound + moneytext(pot); }
std::string creditCaption(float credit) { return pound + moneytext(credit); }

void showPasses(Form1& form) { form.window.Command3D1.text = trimmedNumtext(form.state.passes) + " PASS"; }
void showBonuses(Form1& form) { form.window.Command3D2.text = trimmedNumtext(form.state.bonuses) + " BONUS"; }
void showPot(Form1& form) { form.window.Command3D6.text = collectCaption(form.state.pot); }
void showCredit(Form1& form) { form.window.Panel3D3.text = creditCaption(form.state.credit); }

} // namespace quandrix
