#pragma once

#include "../TestSupport.h"
#include "qt/MainWindow.h"

#include <random>
#include <string>

class QAction;
class QWidget;

namespace quandrix::test {

// Draws from a fixed sequence, as many as the game wants: the window tests need whole
// rounds, not particular draws.
class SteadyRandom : public RandomSource {
public:
    void seedFromClock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_{1996};
};

// The real window over the game's controller, with fake dialogs and display behind it.
struct WindowFixture {
    WindowFixture();

    QWidget& widget(const std::string& name) const;
    QAction& action(const std::string& itemName) const;
    // The name of the control a person sees, and a click reaches, at a point in twips.
    std::string controlAt(int leftTwips, int topTwips) const;
    // A click at a point in twips, delivered as the windowing system delivers it.
    void clickAt(int leftTwips, int topTwips);

    // The screens, reached through the window as a player would.
    void loadSet(int perCategory = 5);
    void beginGame();
    void askFirstQuestion();
    void answerWrongWithoutAutoBonus();

    TempDir dir;
    SteadyRandom random;
    FakeDialogs dialogs;
    FakeDisplay display;
    Form1 form{random, dialogs, display};
    MainWindow window{form};
};

} // namespace quandrix::test
