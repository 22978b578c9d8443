#pragma once

#include "Narrator.h"
#include "state/GameContext.h"

#include <functional>
#include <string>
#include <string_view>

namespace quandrix {

// The controller of the main window: it owns the game state, the model of the window's
// controls and menus, and handles every event. The view forwards events here and draws
// the model afterwards.
class Form1 {
public:
    Form1(RandomSource& random, Dialogs& dialogs, Display& display);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    GameState state;
    WindowModel window;
    MenuModel menu;
    RandomSource& random;
    Dialogs& dialogs;
    Display& display;
    // The part of the controller that the rule procedures see.
    GameContext context{state, window, menu, random, dialogs, display};

    // The Load event: the start-up procedure, run when the window is created.
    void load();

    void menuClick(MenuItem& item);
    // The Click event of a control by its name; false when the control handles no click.
    bool click(std::string_view controlName);
    // The pointer moved over a control; only the lane buttons and the board window care.
    void mouseMove(std::string_view controlName);
    void Timer1_Timer();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command3D1_Click(); // PASS
    void Command3D2_Click(); // BONUS
    void Command3D6_Click(); // COLLECT
    void Command4_Click();   // Continue Game
    void Command5_Click();   // End Current Round
    void picksquare(int lane);

    // What a screen reader should say of the last event that came through menuClick, click
    // or Timer1_Timer; taking it empties it, so that each piece of news is said once.
    std::string takeNews();

private:
    // Runs one event and keeps its news; `lane` is the lane picked, 0 for other events.
    void narrated(int lane, const std::function<void()>& event);
    void menuCommand(MenuItem& item);
    bool controlClick(std::string_view controlName);

    Narrator narrator_;
    std::string news_;
};

} // namespace quandrix
