#pragma once

#include "WindowModel.h"

#include <string>
#include <string_view>

namespace quandrix {

// The control a person sees, and a click reaches, at a point of the client area in twips:
// the first shown control in stacking order whose rectangle holds the point, or "" for the
// window itself.
std::string controlAt(WindowModel& window, int leftTwips, int topTwips);

// Whether a person can press a control now: shown, enabled and in front at its centre.
bool reachable(WindowModel& window, std::string_view name);

} // namespace quandrix
