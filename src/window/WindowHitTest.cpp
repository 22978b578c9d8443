#include "WindowHitTest.h"

#include "WindowLayout.h"

namespace quandrix {

std::string controlAt(WindowModel& window, int leftTwips, int topTwips) {
    for (const ControlLayout& layout : WindowLayout::controls()) {
        if (leftTwips < layout.left || leftTwips >= layout.left + layout.width || topTwips < layout.top ||
            topTwips >= layout.top + layout.height)
            continue;
        if (const Control* control = window.find(layout.name); control && control->visible)
            return layout.name;
    }
    return {};
}

bool reachable(WindowModel& window, std::string_view name) {
    const Control* control = window.find(name);
    const ControlLayout* layout = WindowLayout::find(name);
    if (!control || !layout || !control->visible || !control->enabled)
        return false;
    return controlAt(window, layout->left + layout->width / 2, layout->top + layout->height / 2) == name;
}

} // namespace quandrix
