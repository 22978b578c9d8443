#pragma once

#include <QWidget>

#include <vector>

namespace quandrix {

// Keeps the keyboard to what a person can see: a control that lies beneath another one
// on the current screen leaves the Tab chain, and loses the focus when a new screen covers
// it, so that neither Tab nor Space can press a button that the screen covers.
class KeyboardReach {
public:
    // Notes the focus policy each control was made with.
    explicit KeyboardReach(std::vector<QWidget*> controls);
    // Recomputes, by hit-testing each control at its own centre, which controls are in front.
    void follow(QWidget& client);
    static bool inFront(QWidget& client, QWidget& control);

private:
    struct Reach {
        QWidget* control;
        Qt::FocusPolicy policy; // as made
        bool reachable;
    };
    static void recompute(QWidget& client, Reach& reach);

    std::vector<Reach> controls_;
    std::vector<bool> shown_;
};

} // namespace quandrix
