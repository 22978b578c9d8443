#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"
#include "window/MenuModel.h"
#include "window/WindowModel.h"

namespace quandrix {

// What a rule procedure works on: the game's variables, the window's controls and menus,
// and the platform it reaches the outside through. The controller owns all of it and
// hands this out, so no procedure depends on the controller that calls it.
struct GameContext {
    GameState& state;
    WindowModel& window;
    MenuModel& menu;
    RandomSource& random;
    Dialogs& dialogs;
    Display& display;
};

} // namespace quandrix
