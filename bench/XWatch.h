#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace quandrix::bench {

using Clock = std::chrono::steady_clock;

// Watches the X server from outside a program under test: which top-level window it maps,
// when the server last drew into that window, and clicks sent as a person's would be.
// Drawing is seen through the Damage extension, so the figures are what reached the screen.
class XWatch {
public:
    XWatch(); // throws std::runtime_error without a display or the Damage and XTEST extensions
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // The next top-level window mapped, or None when none came before the deadline.
    Window waitForMappedWindow(Clock::time_point deadline);
    // The window a click target just started shows, once it has been drawn and gone quiet;
    // throws std::runtime_error naming `program` when it shows none.
    Window waitForTargetWindow(const std::string& program);
    // When `window` was last drawn, once nothing has been drawn into it for `quiet`; nothing
    // when it was not drawn at all before the deadline.
    std::optional<Clock::time_point> waitUntilQuiet(Window window, Clock::duration quiet,
                                                    Clock::time_point deadline);
    // Returns once nothing has been drawn into `window` for `quiet`, or at the deadline.
    void settle(Window window, Clock::duration quiet, Clock::time_point deadline);
    // Handles everything the server has sent so far and forgets the drawing it reported.
    void drain();
    void movePointer(int x, int y);
    // A press and release of the left button where the pointer is.
    void click();

private:
    void handle(const XEvent& event);
    bool waitForEvent(Clock::time_point until);
    // The last drawing into `window` once `quiet` passes after `last` with none (with no
    // `last`, waits for a first drawing until the deadline).
    std::optional<Clock::time_point> lastDrawing(Window window, Clock::duration quiet, Clock::time_point deadline,
                                                 std::optional<Clock::time_point> last);

    Display* display_;
    int damageEvent_ = 0;
    std::map<Window, Damage> damages_;
    Window mapped_ = None;
    std::optional<Clock::time_point> drawn_;
    Window drawnWindow_ = None;
};

} // namespace quandrix::bench
