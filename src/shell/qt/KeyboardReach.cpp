#include "KeyboardReach.h"

namespace quandrix {

KeyboardReach::KeyboardReach(std::vector<QWidget*> controls) {
    for (QWidget* control : controls)
        controls_.emplace_back(control, control->focusPolicy());
}

bool KeyboardReach::inFront(QWidget& client, QWidget& control) {
    if (control.isHidden())
        return false;
    QWidget* top = client.childAt(control.geometry().center());
    return top == &control || control.isAncestorOf(top);
}

void KeyboardReach::follow(QWidget& client) {
    for (auto [control, policy] : controls_) {
        if (policy == Qt::NoFocus)
            continue;
        const bool reachable = inFront(client, *control);
        // A covered control keeps at most its click focus: where a click reaches it, it was seen.
        const auto wanted = reachable ? policy : static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus);
        if (control->focusPolicy() != wanted)
            control->setFocusPolicy(wanted);
        if (!reachable && client.window()->focusWidget() == control)
            client.setFocus(Qt::OtherFocusReason);
    }
}

} // namespace quandrix
