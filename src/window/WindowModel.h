#pragma once

#include "Control.h"
#include "Gauge.h"
#include "TimerModel.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quandrix {

// The controls of the main window with the properties the game sets and reads, named as
// in the window's layout. The view draws nothing that is not in here.
class WindowModel {
public:
    WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    std::string caption = "Quandrix '96 - Deluxe Edition";
    Colour backColour = colours::red;

    // top bar
    Control Command3D1, Command3D2, Panel3D3, Command3D6, Picture5, Text1;
    // question area
    Control Text10, Text6, Text3, Text4, Text5, Command1, Command2, Command3;
    Control Picture2, Picture3, Picture4, Picture6, Picture7, Picture8;
    Gauge Gauge1{0, 100};
    // title screen
    Control Text7, Text9, Picture1, Text11, Text8;
    // game-over screen
    Control Text20, Text21, Text22, Command4, Command5;
    // board area
    Control Command3D3, Command3D4, Command3D5, Panel3D4;
    std::array<Control, 21> boxes;
    Gauge mhgauge1{0, 60};
    // category legend
    std::array<Control, 8> iconarray;
    Control Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19;

    TimerModel Timer1;

    // Every control with its name ("boxes(4)" for an array element).
    const std::vector<std::pair<std::string, Control*>>& all() { return named_; }
    Control* find(std::string_view name);
    // The name of a control of this window, or "" for a foreign one.
    std::string nameOf(const Control& control);

private:
    std::vector<std::pair<std::string, Control*>> listControls();

    std::vector<std::pair<std::string, Control*>> named_ = listControls();
    std::map<std::string, Control*, std::less<>> byName_;
};

} // namespace quandrix
