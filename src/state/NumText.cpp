#include "NumText.h"

#include <cmath>
#include <cstdio>

namespace quandrix {

std::string numtext(double value, int significantDigits) {
    std::string digits;
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
        digits = buf;
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", significantDigits, std::fabs(value));
        digits = buf;
        if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
            digits.erase(0, 1);
    }
    return (value < 0 ? "-" : " ") + digits;
}

std::string trimmedNumtext(int value) {
    std::string text = numtext(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

std::string moneytext(float pounds) {
    if (static_cast<double>(pounds) < 0.2)
        return "0.00";
    std::string text = numtext(pounds);
    const auto point = text.find('.');
    if (point == std::string::npos)
        return text + ".00";
    if (text.size() - point - 1 == 1)
        return text + "0";
    return text;
}

} // namespace quandrix
