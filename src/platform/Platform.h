#pragma once

#include "window/Colour.h"
#include "window/Control.h"

#include <optional>
#include <string>

namespace quandrix {

// The one random generator of the program. Every draw lies in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

// A random integer from 1 to n, from exactly one draw.
inline int randomInt(RandomSource& random, int n) { return static_cast<int>(random.next() * n) + 1; }

enum class MessageIcon { Stop, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes and the common dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer messageBox(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<std::string> openFile(const std::string& title, const std::string& filter) = 0;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<Colour> chooseColour() = 0;
};

// What the typewriter needs of the screen: a pause, and one control drawn now.
class Display {
public:
    virtual ~Display() = default;
    virtual void sleep(int milliseconds) = 0;
    virtual void repaint(const Control& control) = 0;
};

} // namespace quandrix
