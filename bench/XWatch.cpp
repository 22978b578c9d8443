#include "XWatch.h"

#include <X11/extensions/XTest.h>

#include <poll.h>

#include <stdexcept>

namespace quandrix::bench {

namespace {
// Windows come and go while the bench watches: a request about one just destroyed is no fault.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }
} // namespace

XWatch::XWatch() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        throw std::runtime_error("cannot open the X display; run under Xvfb (scripts/bench.sh does)");
    int damageError = 0, major = 0, minor = 0, xtestEvent = 0, xtestError = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
        throw std::runtime_error("the X server lacks the Damage extension");
    if (!XTestQueryExtension(display_, &xtestEvent, &xtestError, &major, &minor))
        throw std::runtime_error("the X server lacks the XTEST extension");
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

XWatch::~XWatch() { XCloseDisplay(display_); }

bool XWatch::waitForEvent(Clock::time_point until) {
    while (!XPending(display_)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
    XEvent event;
    XNextEvent(display_, &event);
    handle(event);
    return true;
}

void XWatch::handle(const XEvent& event) {
    const Window root = DefaultRootWindow(display_);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect) {
        // Watched from its creation, so that no drawing after the map can be missed.
        damages_[event.xcreatewindow.window] =
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
        XFlush(display_);
    } else if (event.type == MapNotify && event.xmap.event == root && damages_.count(event.xmap.window)) {
        mapped_ = event.xmap.window;
    } else if (event.type == DestroyNotify) {
        damages_.erase(event.xdestroywindow.window);
    } else if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        drawn_ = Clock::now();
        drawnWindow_ = damage.drawable;
    }
}

Window XWatch::waitForMappedWindow(Clock::time_point deadline) {
    mapped_ = None;
    while (mapped_ == None)
        if (!waitForEvent(deadline))
            return None;
    return mapped_;
}

Window XWatch::waitForTargetWindow(const std::string& program) {
    using namespace std::chrono_literals;
    const Window window = waitForMappedWindow(Clock::now() + 20s);
    if (window == None || !waitUntilQuiet(window, 300ms, Clock::now() + 30s))
        throw std::runtime_error(program + " showed no window");
    return window;
}

std::optional<Clock::time_point> XWatch::waitUntilQuiet(Window window, Clock::duration quiet,
                                                        Clock::time_point deadline) {
    return lastDrawing(window, quiet, deadline, std::nullopt);
}

void XWatch::settle(Window window, Clock::duration quiet, Clock::time_point deadline) {
    lastDrawing(window, quiet, deadline, Clock::now());
}

std::optional<Clock::time_point> XWatch::lastDrawing(Window window, Clock::duration quiet,
                                                     Clock::time_point deadline,
                                                     std::optional<Clock::time_point> last) {
    for (;;) {
        drawn_.reset();
        const Clock::time_point until = last ? std::min(*last + quiet, deadline) : deadline;
        if (!waitForEvent(until))
            return last;
        if (drawn_ && drawnWindow_ == window)
            last = drawn_;
    }
}

void XWatch::drain() {
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        handle(event);
    }
}

void XWatch::movePointer(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XFlush(display_);
}

void XWatch::click() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

} // namespace quandrix::bench
