#include "KeyboardReach.h"

namespace quandrix {

KeyboardReach::KeyboardReach(std::vector<QWidget*> controls) {
    for (QWidget* control : controls)
        controls_.push_back({control, control->focusPolicy(), false});
}

bool KeyboardReach::inFront(QWidget& client, QWidget& control) {
    if (control.isHidden())
        return false;
    QWidget* top = client.childAt(control.geometry().center());
    return top == &control || control.isAncestorOf(top);
}

void KeyboardReach::follow(QWidget& client) {
    // What lies in front changes only when something is shown or hidden; the countdown's
    // ticks redraw far more often than that.
    std::vector<bool> shown;
    shown.reserve(controls_.size());
    for (const Reach& reach : controls_)
        shown.push_back(!reach.control->isHidden());
    if (shown == shown_)
        return;
    shown_ = std::move(shown);
    QWidget* focus = client.window()->focusWidget();
    for (Reach& reach : controls_) {
        recompute(client, reach);
        // A control the new screen covers gives up the focus; one clicked where it shows
        // keeps it, so that the title screen's text box can still be typed into.
        if (reach.control == focus && !reach.reachable)
            client.setFocus(Qt::OtherFocusReason);
    }
}

void KeyboardReach::recompute(QWidget& client, Reach& reach) {
    if (reach.policy == Qt::NoFocus)
        return;
    reach.reachable = inFront(client, *reach.control);
    // A covered control keeps at most its click focus: where a click reaches it, it was seen.
    const auto wanted =
        reach.reachable ? reach.policy : static_cast<Qt::FocusPolicy>(reach.policy & ~Qt::TabFocus);
    if (reach.control->focusPolicy() != wanted)
        reach.control->setFocusPolicy(wanted);
}

} // namespace quandrix
