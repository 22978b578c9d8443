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

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

SKIP = 77
STEP_TIMEOUT_MS = 8000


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

    def press(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)

    def type(self, text):
        names = {".": "period", "/": "slash", "_": "underscore", "-": "minus"}
        for ch in text:
            if ch.isupper():
                shift = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(b"Shift_L"))
                self.xtst.XTestFakeKeyEvent(self.display, shift, 1, 0)
                self.press(ch.lower())
                self.xtst.XTestFakeKeyEvent(self.display, shift, 0, 0)
                self.x11.XFlush(self.display)
            else:
                self.press(names.get(ch, ch))


class ScreenReader:
    """Keeps what Orca would speak from the events of one application."""

    def __init__(self, pid):
        self.pid = pid
        self.focus = None
        self.spoken = []  # (kind, text)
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
        source = event.source
        if not self.ours(source):
            return
        kind = event.type
        if kind.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focus = source
                self.say("focus", "%s, %s" % (source.get_name(), source.get_role_name()))
        elif kind.startswith("object:announcement"):
            self.say("announcement", str(event.any_data))
        elif source == self.focus or (self.focus is not None and hash(source) == hash(self.focus)):
            text = str(event.any_data) if event.any_data is not None else ""
            if text:
                self.say("name" if "name" in kind else "description", text)

    def say(self, kind, text):
        self.spoken.append((kind, text))

    def heard_text(self):
        return [text for _, text in self.spoken]


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game, question_set, transcript_path = sys.argv[1:]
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
        return any(want(text) for text in reader.heard_text()[mark:])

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
    step(lambda: (keys.press("Alt_L"), keys.press("Return")), lambda t: "Begin New Game" in t,
         "the Game menu opened by Alt")
    step(lambda: (keys.press("Down"), keys.press("Return")), lambda t: "Select Question Set" in t or "QSET" in t,
         "the file dialog")
    step(lambda: (keys.type("QSET.001"), keys.press("Return")), lambda t: "Welcome" in t or "Quandrix" in t,
         "the set loaded")
    step(lambda: (keys.press("Alt_L"), keys.press("Return"), keys.press("Return")),
         lambda t: "A new round begins" in t, "a new round")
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
            if heard_since(state["mark"], want):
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
