#pragma once

#include "window/Colour.h"

#include <QColor>

namespace quandrix {

// The game's colours are 0xBBGGRR; the system colours it names resolve to the classic
// desktop scheme, so the window looks the same on every platform.
QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

} // namespace quandrix
