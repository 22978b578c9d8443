#!/usr/bin/python3
"""Plays one round of the game by keys alone, as a blind player would, and records what a
screen reader hears of it through the accessibility bus.

Usage: screen_reader_round.py GAME QUESTION-SET TRANSCRIPT

Run on an X display with a D-Bus session (screen-reader-round.sh sets both up). The keys go
through XTest; the events come through AT-SPI, the way Orca receives them. What Orca would
speak is kept as Orca does: a focus move says the object's name and role, and a change of
name or description is said only for the object that has the focus; an announcement is
always said. The transcript is written to TRANSCRIPT; the run fails unless the question
and its answers, a judged answer and the report were heard."""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

SKIP = 77
STEP_TIMEOUT_MS = 8000


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XKeys:
    """Key presses sent to the X server through XTest, as a keyboard would send them."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")

    def focus_top_window(self):
        """Gives the keyboard to the topmost window in view, as a window manager gives it to
        the window just opened; the virtual display has no window manager of its own."""
        x = self.x11
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x.XQueryTree(self.display, x.XDefaultRootWindow(self.display), ctypes.byref(root),
                            ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return
        top = None
        for i in range(count.value):  # bottom to top
            attributes = WindowAttributes()
            if x.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes)) \
                    and attributes.map_state == 2 and not attributes.override_redirect:
                top = children[i]
        if top is not None:
            x.XSetInputFocus(self.display, top, 2, 0)  # RevertToParent, CurrentTime
            x.XFlush(self.display)

    def key(self, name, down):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)
        self.x11.XFlush(self.display)

    def press(self, name):
        # Held for a moment as a finger holds it: Qt takes an Alt pressed and let go in
        # the same instant for no press at all.
        self.key(name, True)
        time.sleep(0.03)
        self.key(name, False)

    def type(self, text):
        names = {".": "period", "/": "slash", "_": "underscore", "-": "minus"}
        for ch in text:
            if ch.isupper():
                self.key("Shift_L", True)
                self.press(ch.lower())
                self.key("Shift_L", False)
            else:
                self.press(names.get(ch, ch))


class ScreenReader:
    """Keeps what Orca would speak from the events of one application."""

    def __init__(self, pid):
        self.pid = pid
        self.focus = None
        self.spoken = []  # (kind, text)
        self.unspoken = []  # changes Orca leaves unsaid, kept to explain a failure
        self.listeners = []
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:property-change:accessible-description", "object:announcement"):
            listener = Atspi.EventListener.new(self.heard)
            listener.register(kind)
            self.listeners.append(listener)

    def ours(self, obj):
        try:
            return obj.get_process_id() == self.pid
        except GLib.Error:
            return False

    def heard(self, event):
        try:
            self.take(event)
        except GLib.Error:
            pass  # an object gone before it could be read: nothing to say of it

    def take(self, event):
        source = event.source
        if not self.ours(source):
            return
        kind = event.type
        if kind.startswith("object:state-changed:focused"):
            # Orca takes a focus event only from an object that says it has the focus, and
            # says nothing when the focus comes to the object that had it.
            if event.detail1 and source.get_state_set().contains(Atspi.StateType.FOCUSED) \
                    and source != self.focus:
                self.focus = source
                # Orca says a newly focused object's name and role, then its description.
                self.say("focus", "%s, %s" % (source.get_name(), source.get_role_name()))
                if source.get_description():
                    self.say("description", source.get_description())
        elif kind.startswith("object:announcement"):
            self.say("announcement", str(event.any_data))
        else:
            what = "name" if "name" in kind else "description"
            text = event.any_data
            if not isinstance(text, str):
                # Qt 6.4's bridge sends the object itself in place of its new text, and Orca
                # speaks only a text: such a change goes unsaid.
                self.unspoken.append("%s of %s (%s), sent without its text" % (
                    what, source.get_name(), source.get_role_name()))
            elif source == self.focus and text:
                self.say(what, text)
            elif text:
                self.unspoken.append("%s of %s (%s), not the focus: %s" % (what, source.get_name(),
                                                                        source.get_role_name(), text))

    def say(self, kind, text):
        self.spoken.append((kind, text))

    def heard_text(self):
        return [text for _, text in self.spoken]


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game, question_set, transcript_path = (os.path.abspath(arg) for arg in sys.argv[1:])
    folder = tempfile.mkdtemp(prefix="quandrix-a11y-")
    shutil.copy(question_set, os.path.join(folder, "QSET.001"))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)
    Atspi.init()
    try:
        Atspi.get_desktop(0).get_child_count()
    except GLib.Error as error:
        print("the accessibility bus did not start: %s" % error, file=sys.stderr)
        return SKIP
    proc = subprocess.Popen([game], cwd=folder, env=env)
    reader = ScreenReader(proc.pid)
    keys = XKeys()
    loop = GLib.MainLoop()
    result = {"failure": None}

    # Each step: the keys to send, then what must be heard before the next step.
    def heard_since(mark, want):
        return any(want(text) or want("%s: %s" % (kind, text)) for kind, text in reader.spoken[mark:])

    steps = []

    def step(action, want, what):
        steps.append((action, want, what))

    def window_up():
        for i in range(Atspi.get_desktop_count()):
            desktop = Atspi.get_desktop(i)
            for j in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(j)
                if app is not None and reader.ours(app) and app.get_child_count() > 0:
                    return True
        return False

    # Game, then Change Question Set (the menus have no access keys: Alt, then arrows).
    step(lambda: keys.press("Alt_L"), lambda t: t.startswith("Game"), "the menu bar reached by Alt")
    step(lambda: keys.press("Return"), lambda t: "Begin New Game" in t, "the Game menu opened")
    step(lambda: (keys.press("Down"), keys.press("Down")), lambda t: t.startswith("Change Question Set"),
         "Change Question Set")
    step(lambda: keys.press("Return"), lambda t: t.startswith("focus"), "the file dialog")
    # The dialog may focus its file name box itself a moment later; its access key makes sure.
    step(lambda: (keys.key("Alt_L", True), keys.press("n"), keys.key("Alt_L", False)), None,
         "the file name box, by its access key")
    step(lambda: (keys.type("QSET.001"), keys.press("Return")), None,
         "the set loaded")  # nothing in the title screen holds the focus: nothing to hear
    step(lambda: keys.press("Alt_L"), lambda t: t.startswith("Game"), "the menu bar reached again")
    step(lambda: keys.press("Return"), lambda t: "Begin New Game" in t, "the Game menu opened again")
    step(lambda: keys.press("Return"), lambda t: "A new round begins" in t, "a new round")
    rounds = {"questions": 0}

    def ask():
        rounds["questions"] += 1
        keys.press("1")

    def answer():
        keys.press("a")

    def play_on():
        # Pick the top square and answer A until the round ends: a wrong answer with no
        # bonus left ends it, and bonuses are few.
        for _ in range(40):
            step(ask, lambda t: "A: " in t and "B: " in t and "C: " in t, "a question and its answers")
            step(answer, lambda t: t.startswith("Right") or t.startswith("Wrong") or "Game over" in t,
                 "the answer judged")
    play_on()

    state = {"index": -1, "mark": 0, "waited": 0}

    def tick():
        if state["index"] >= 0:
            _, want, what = steps[state["index"]]
            if want is None and state["waited"] >= 1000 or want is not None and heard_since(state["mark"], want):
                if any("Game over" in t for t in reader.heard_text()):
                    loop.quit()
                    return False
                state["index"] += 1
                state["waited"] = 0
            else:
                state["waited"] += 50
                if state["waited"] > STEP_TIMEOUT_MS:
                    result["failure"] = "never heard " + what
                    loop.quit()
                    return False
                return True
        elif window_up():
            state["index"] = 0
            state["waited"] = 0
        else:
            state["waited"] += 50
            if state["waited"] > STEP_TIMEOUT_MS:
                result["failure"] = "the game's window never reached the accessibility bus"
                loop.quit()
                return False
            return True
        if state["index"] >= len(steps):
            result["failure"] = "the round never ended"
            loop.quit()
            return False
        state["mark"] = len(reader.spoken)
        keys.focus_top_window()
        steps[state["index"]][0]()
        return True

    GLib.timeout_add(50, tick)
    loop.run()
    proc.terminate()
    proc.wait(timeout=10)
    shutil.rmtree(folder, ignore_errors=True)
    with open(transcript_path, "w") as out:
        for kind, text in reader.spoken:
            out.write("%s: %s\n" % (kind, text.replace("\n", " | ")))
    if result["failure"]:
        for line in reader.unspoken[-15:]:
            print("  " + line[:300], file=sys.stderr)
        print("FAILED: " + result["failure"] + " (transcript: " + transcript_path + ")", file=sys.stderr)
        return 1
    heard = reader.heard_text()
    checks = {
        "a question with its answers": any("A: " in t and "B: " in t and "C: " in t for t in heard),
        "an answer judged": any(t.startswith("Right") or t.startswith("Wrong") for t in heard),
        "the report with the rating": any("Game over" in t and "Current Rating" in t for t in heard),
    }
    failed = [what for what, ok in checks.items() if not ok]
    if failed:
        print("FAILED: never heard " + ", ".join(failed), file=sys.stderr)
        return 1
    print("heard %d utterances over %d questions" % (len(heard), rounds["questions"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
