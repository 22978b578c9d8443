#pragma once

#include <string>

namespace quandrix {

// The one number-to-text rule of the window: a blank before a number of 0 or more, "-"
// before a negative one, no decimal point for a whole number, otherwise up to 7 significant
// digits for a single-precision value (15 for double) with no zero before the point.
std::string numtext(double value, int significantDigits);
inline std::string numtext(float value) { return numtext(static_cast<double>(value), 7); }
inline std::string numtext(double value) { return numtext(value, 15); }
inline std::string numtext(int value) { return numtext(static_cast<double>(value), 15); }

// numtext without its leading blank, as the PASS and BONUS captions use it.
std::string trimmedNumtext(int value);

// Money without the currency sign: "0.00" below 0.2, otherwise numtext with two digits
// after the point (" .80", " 1.00", " 12.60").
std::string moneytext(float pounds);

} // namespace quandrix
