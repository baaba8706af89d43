#!/usr/bin/python3
"""Plays a whole session with a running Vizora from outside, as a user with a screen reader would.

Reads the window through AT-SPI after every step and stops with a clear message at the first
thing that differs. Controls are pressed through their accessible actions; the window menu and
a few keys go through XTEST (xdotool), as a keyboard and a mouse would send them.
  session_driver.py session   the whole session; it ends by closing the window during an exam
  session_driver.py start     waits for the window and starts an exam, then leaves it running
  session_driver.py desktop   under a window manager that keeps Alt+Space for its own menu: the
                              window on the screen, the About box by Shift+F10, the Menu key and
                              a right-click; it ends by closing the window
  session_driver.py fit       the whole window on the screen it opened on; it ends by closing
                              the window
  session_driver.py timeout   with the program's clock sped up (faketime): the time runs out
                              while a feedback box is open, its report opens over that box; it
                              ends by closing the window
  session_driver.py storm [STEPS]
                              random steps (250): keys, mouse clicks and accessible actions mixed,
                              in the window, behind its boxes and in its window menu, with a
                              tally of the answers truly given checked after every step; prints
                              its log of actions at the first mismatch. VIZORA_STORM_SEED replays
                              a storm. It ends by closing the window
"""
import os
import random
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT = 10.0  # seconds that any one expected change may take to show
CAPTION = "OefenExamen SportVizora (Versie 1.1)"
INSTRUCTIONS = 'Klik op "Start Proefexamen" om een examen te starten.'
R15, ALL, RIGHT_WRONG, SOLUTION = (
    "15 Willekeurige Vragen in 20 minuten",
    "Alle 150 vragen zonder tijdsbestek",
    "Goed/Fout-Melding na elk Antwoord",
    "Oplossing geven na elk Foutief  Antwoord",
)
OPTIONS = (R15, ALL, RIGHT_WRONG, SOLUTION)
LETTERS = "ABC"


class Failure(Exception):
    pass


def say(line):
    print(f"session: {line}", flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=WAIT):
    """Polls probe until it gives a list without mismatches, or a value other than None or False:
    returns that value, or True for the empty list."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            result = probe()
        except (GLib.Error, LookupError, IndexError, AttributeError) as e:
            result = [f"not readable ({e})"]
        if isinstance(result, list):
            if not result:
                return True
        elif result is not None and result is not False:
            return result
        if time.monotonic() > end:
            why = "; ".join(result) if isinstance(result, list) and result else "not seen"
            raise Failure(f"{what}: {why} (after {timeout:g} s)")
        time.sleep(0.03)


def plain(text):
    return text.replace("\r\n", "\n").replace("\u2029", "\n")


def focus(window):
    """Gives the keyboard to the window of that title, as a window manager would."""
    subprocess.run(["xdotool", "search", "--limit", "1", "--onlyvisible", "--name",
                    f"^{re.escape(window)}$", "windowfocus", "--sync"], check=True, timeout=10)


def key(window, *keys):
    """Keys for the window of that title, given the focus first."""
    focus(window)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


class Window:
    """The exam window and its controls, found once: they live as long as the window."""

    def __init__(self, app):
        mains = [w for w in app if w is not None and w.name == CAPTION]
        if not mains or not mains[0].getState().contains(pyatspi.STATE_SHOWING):
            raise LookupError("the exam window is not shown")
        self.main = mains[0]
        self.controls = {(c.getRoleName(), c.name): c for c in self.main}
        starts = [c for c in self.main if c.getRoleName() == "push button"
                  and c.getState().contains(pyatspi.STATE_IS_DEFAULT)]
        if len(starts) != 1:
            raise LookupError("no default button")
        self.start = starts[0]

    def control(self, role, name):
        try:
            return self.controls[(role, name)]
        except KeyError:
            raise LookupError(f"no {role} {name!r}") from None


class View:
    """What the program shows at one moment, read anew: its windows and the exam window's
    controls."""

    def __init__(self, app, window):
        app.clearCache()  # never from what an earlier look kept
        shown = [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]
        if CAPTION not in [w.name for w in shown]:
            raise LookupError("the exam window is not shown")
        self.boxes = [w for w in shown if w.name != CAPTION]
        self.window, self.main, self.start = window, window.main, window.start
        self.states, self.texts = {}, {}

    def control(self, role, name):
        return self.window.control(role, name)

    def has(self, obj, state):
        if obj.path not in self.states:
            self.states[obj.path] = obj.getState()
        return self.states[obj.path].contains(state)

    def enabled(self, obj):
        return self.has(obj, pyatspi.STATE_ENABLED)

    def text(self, name):
        if name not in self.texts:
            self.texts[name] = plain(self.control("text", name).queryText().getText(0, -1))
        return self.texts[name]

    def number(self):
        return int(self.text("Vraag Nummer"))


class Session:
    def __init__(self):
        self.app = self.window = None
        self.popups = []  # a popup menu is no child of the application: it only says it shows
        self.changed = []  # the paths of the objects whose state changed

    def on_state_changed(self, event):
        if not event.source:
            return
        self.changed.append(event.source.path)
        showing = event.type == "object:state-changed:showing" and event.detail1 == 1
        if showing and event.source.getRoleName() == "popup menu":
            self.popups.append(event.source)

    def listen(self):
        """Registers for state changes. Qt sends only the events that it knows a listener for,
        and can miss one that registers while it starts up: so registers anew until a harmless
        click (on the mode already chosen) is heard."""
        box, events = self.control("check box", R15), "object:state-changed"
        for _ in range(5):
            pyatspi.Registry.registerEventListener(self.on_state_changed, events)
            self.changed.clear()
            self.option(R15, True, False, True)
            end = time.monotonic() + 1
            while box.path not in self.changed and time.monotonic() < end:
                pump()
                time.sleep(0.03)
            if box.path in self.changed:
                return
            pyatspi.Registry.deregisterEventListener(self.on_state_changed, events)
        raise Failure("the program sends no accessibility events")

    # Reading the screen ------------------------------------------------------------------

    def find_app(self):
        """The running program that shows its exam window, or None."""
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Vizora":
                try:
                    self.window = Window(app)
                    return app
                except (GLib.Error, LookupError):
                    pass
        return None

    def view(self):
        return View(self.app, self.window)

    def boxes(self):
        return self.view().boxes

    def control(self, role, name):
        return self.window.control(role, name)

    def text(self, name):
        return self.view().text(name)

    # What the window should show ---------------------------------------------------------

    def waiting(self, mode15=True, right_wrong=False, solution=True):
        def probe():
            v, bad = self.view(), []
            if v.start.name != "Start Proefexamen" or not v.enabled(v.start):
                bad.append(f"control 1 is {v.start.name!r}, enabled {v.enabled(v.start)}")
            for L in LETTERS:
                if v.has(v.control("radio button", f"Antwoord {L}"), pyatspi.STATE_SHOWING):
                    bad.append(f"radio {L} is shown")
                if v.text(f"Antwoord {L}"):
                    bad.append(f"answer {L} is not empty")
            marks = (mode15, not mode15, right_wrong, solution)
            for name, mark in zip(OPTIONS, marks):
                box = v.control("check box", name)
                if v.has(box, pyatspi.STATE_CHECKED) != mark or not v.enabled(box):
                    bad.append(f"{name!r} checked {not mark}, enabled {v.enabled(box)}")
            if not v.text("Vraagstelling").startswith(INSTRUCTIONS):
                bad.append("the question box does not show the instructions")
            shown = (v.text("Vraag Nummer"), v.text("Score"), v.text("Tijd"))
            wanted = ("0", "0 / 0", "20:00" if mode15 else "N.v.t.")
            if shown != wanted:
                bad.append(f"number, score and time read {shown}, not {wanted}")
            if v.boxes:
                bad.append(f"a box is open: {[b.name for b in v.boxes]}")
            return bad

        wait_for("the waiting state", probe)

    def exam(self, score, ticked=None, number=None, box_open=False):
        """The exam window: score as 'right / answered', the ticked answer, the question."""

        def probe():
            v, bad = self.view(), []
            if v.start.name != "Antwoord Bevestigen!":
                bad.append(f"control 1 is {v.start.name!r}")
            if v.enabled(v.start) != (ticked is not None):
                bad.append(f"control 1 enabled {v.enabled(v.start)} with {ticked} ticked")
            radios = [v.control("radio button", f"Antwoord {L}") for L in LETTERS]
            if not all(v.has(r, pyatspi.STATE_SHOWING) for r in radios):
                bad.append("the radios are hidden")
            ticks = "".join(L for L, r in zip(LETTERS, radios) if v.has(r, pyatspi.STATE_CHECKED))
            if ticks != (ticked or ""):
                bad.append(f"ticked is {ticks or None}, not {ticked}")
            for name in OPTIONS:
                if v.enabled(v.control("check box", name)):
                    bad.append(f"{name!r} is enabled")
            if v.text("Score") != score:
                bad.append(f"score {v.text('Score')!r}, not {score!r}")
            n = v.text("Vraag Nummer")
            if not n.isdigit() or not 1 <= int(n) <= 150 or (number and int(n) != number):
                bad.append(f"question number {n!r}, not {number or '1 to 150'}")
            if not all(v.text(name) for name in ("Vraagstelling", "Antwoord A", "Antwoord B",
                                                 "Antwoord C")):
                bad.append("the question or an answer is empty")
            if bool(v.boxes) != box_open:
                bad.append(f"boxes open: {[b.name for b in v.boxes]}")
            return bad or v

        return wait_for(f"the exam at score {score}", probe)

    def box(self, title):
        """Waits for the one box open over the window; returns it and its text."""

        def probe():
            boxes = self.boxes()
            if len(boxes) == 1 and boxes[0].name == title:
                return boxes[0]
            return [f"boxes open: {[b.name for b in boxes]}"]

        box = wait_for(f"the box {title!r}", probe)
        return box, self.box_text(box)

    def box_text(self, box):
        labels = [c for c in self.descendants(box) if c.getRoleName() == "label" and c.name]
        return plain("\n".join(c.name for c in labels))

    def descendants(self, obj):
        for c in obj:
            yield c
            yield from self.descendants(c)

    def close_box(self, box):
        ok = [c for c in self.descendants(box) if c.getRoleName() == "push button"]
        if [c.name for c in ok] != ["OK"]:
            raise Failure(f"the box {box.name!r} has the buttons {[c.name for c in ok]}")
        self.act(ok[0], "Press")
        gone = lambda: box.path not in [b.path for b in self.boxes()]  # noqa: E731
        wait_for(f"the box {box.name!r} to close", gone)

    def time_left(self):
        m = re.fullmatch(r"(\d\d):(\d\d)", self.text("Tijd"))
        if not m:
            raise Failure(f"the time reads {self.text('Tijd')!r}")
        return int(m[1]) * 60 + int(m[2])

    # Acting ------------------------------------------------------------------------------

    def act(self, obj, action):
        ai = obj.queryAction()
        names = [ai.getName(i) for i in range(ai.nActions)]
        if action not in names:
            raise Failure(f"{obj.name!r} offers {names}, not {action!r}")
        ai.doAction(names.index(action))

    def option(self, name, mode15, right_wrong, solution):
        box = self.control("check box", name)
        self.act(box, "Toggle")
        # The click comes when the box is let up again; only then do the marks tell.
        wait_for(f"{name!r} to be let up", lambda: not self.view().has(box, pyatspi.STATE_PRESSED))
        self.waiting(mode15, right_wrong, solution)

    def tick(self, letter, score):
        self.act(self.control("radio button", f"Antwoord {letter}"), "Toggle")
        return self.exam(score, ticked=letter)

    def press_behind(self, box, score, letter, number):
        """Presses control 1, another answer and Reset while the box is open: none of them may
        act, or the answer would count twice."""
        other = LETTERS[(LETTERS.index(letter) + 1) % 3]
        for _ in range(3):
            self.act(self.window.start, "Press")
        self.act(self.control("radio button", f"Antwoord {other}"), "Toggle")
        self.act(self.control("push button", "Reset Programma"), "Press")
        time.sleep(0.5)  # past the 100 ms of the animated clicks that Press makes
        self.exam(score, ticked=letter, number=number, box_open=True)
        boxes = [b.name for b in self.boxes()]
        if boxes != [box.name]:
            raise Failure(f"question {number}: presses behind the box opened {boxes}")

    def confirm(self, letter, right, answered, feedback, correct=None, press_behind=False):
        """Ticks and confirms an answer; returns the right letter, as a box or the score says.
        feedback: 'right/wrong', 'solution' or None; correct: the right letter, if known;
        press_behind: press the window's buttons while the box is open."""
        score = f"{right} / {answered}"
        v = self.tick(letter, score)
        number, answers = v.number(), {L: v.text(f"Antwoord {L}") for L in LETTERS}
        self.act(self.window.start, "Press")

        def outcome():  # a feedback box, or the score moving on without one
            v = self.view()
            for box in v.boxes:
                if box.name not in ("ExamenUitslag:", "Uitslag van het Examen:"):
                    return box
            return v.text("Score") != score or ["neither a box nor a new score"]

        seen = wait_for(f"the confirmation of question {number}", outcome)
        if seen is True:  # no box
            if feedback == "right/wrong":
                raise Failure(f"question {number}: no box after the answer")
            got_right = self.text("Score").startswith(f"{right + 1} /")
            if feedback == "solution" and not got_right:
                raise Failure(f"question {number}: a wrong answer without its solution box")
            found = letter if got_right else correct
        else:
            title, text = seen.name, self.box_text(seen)
            self.exam(score, ticked=letter, number=number, box_open=True)  # behind the box
            if press_behind:
                self.press_behind(seen, score, letter, number)
            if title == "Goed Antwoord:" and feedback == "right/wrong":
                if text != "Dat was een correct Antwoord!!!":
                    raise Failure(f"question {number}: the box says {text!r}")
                found = letter
            elif title == "Fout Antwoord:" and feedback:
                m = re.fullmatch(r"Aiaiai!!! Da's helaas fout! Het juiste antwoord was ([ABC]):"
                                 r"\n\n(.*)", text, re.S)
                if not m or m[1] == letter or m[2] != answers[m[1]]:
                    raise Failure(f"question {number}, answered {letter}: the box says {text!r}")
                found = m[1]
            else:
                raise Failure(f"question {number}: a box {title!r} with feedback {feedback}")
            self.close_box(seen)
        if correct and found != correct:
            raise Failure(f"question {number}: the right answer was {correct}, not {found}")
        return found

    def report(self, title, answered, right, mode15):
        box, text = self.box(title)
        last = self.exam(f"{right} / {answered}", box_open=True).number()  # behind the report
        remaining = ""
        if mode15:
            m, s = divmod(self.time_left(), 60)
            remaining = f"Er zijn nog {m} minuten en {s} seconden\nresterende tijd over.\n"
        verdict = ("Proficiat! U bent Geslaagd!" if right * 100 // answered >= 60
                   else "Helaas, U bent niet geslaagd voor het proefexamen.")
        wanted = (f"Het ProefExamen zit erop!\nU hebt {answered} vragen beantwoord, waarvan U er\n"
                  f"{right} juist van hebt beantwoord.\n{remaining}{verdict}")
        if text != wanted:
            raise Failure(f"the report says {text!r}, not {wanted!r}")
        self.close_box(box)
        return last, verdict

    def window_menu(self, how):
        """Opens the window menu with a right-click on free space or a key (Alt+Space, Shift+F10,
        Menu); returns its items as the menu gives them."""
        self.popups.clear()
        if how == "right-click":
            ext = self.window.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(ext.x + 4), str(ext.y + 4), "click", "3"],
                           check=True, timeout=10)
        else:
            key(CAPTION, {"Alt+Space": "alt+space", "Shift+F10": "shift+F10", "Menu": "Menu"}[how])
        try:
            menu = wait_for(f"the window menu by {how}",
                            lambda: self.popups[-1] if self.popups else None)
        except Failure as e:  # was it there, unheard, or not there at all?
            search = ["xdotool", "search", "--onlyvisible", "--classname", "^vizora$"]
            mapped = subprocess.run(search, capture_output=True, text=True, timeout=10).stdout
            raise Failure(f"{e}; the X server shows {len(mapped.split())} windows of the program")
        return [(c.getRoleName(), c.name) for c in menu]

    def about(self, how):
        items = self.window_menu(how)
        wanted = [("menu item", "Minimaliseren"), ("separator", ""),
                  ("menu item", "Sluiten\tAlt+F4"), ("separator", ""),
                  ("menu item", "About Vizora...")]
        if items != wanted:
            raise Failure(f"the window menu holds {items}")
        # "&About Vizora...". The menu tells that it shows before it has the keyboard: a key sent
        # in between goes to the window, so it is sent again while the menu still shows.
        for _ in range(5):
            subprocess.run(["xdotool", "key", "a"], check=True, timeout=10)
            end = time.monotonic() + 2
            while not self.boxes() and time.monotonic() < end:
                pump()
                time.sleep(0.05)
            try:
                menu_shows = self.popups[-1].getState().contains(pyatspi.STATE_SHOWING)
            except GLib.Error:
                menu_shows = False
            if self.boxes() or not menu_shows:
                break
        try:
            box, text = self.box("Over SportVizora")
        except Failure as e:  # unheard, or not there at all? And where did the keys go?
            search = ["xdotool", "search", "--onlyvisible", "--name", "^Over SportVizora$"]
            mapped = subprocess.run(search, capture_output=True, text=True, timeout=10).stdout
            focused = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"],
                                     capture_output=True, text=True, timeout=10).stdout.strip()
            raise Failure(f"{e}; the X server shows {len(mapped.split())} About boxes, the menu "
                          f"shows {menu_shows}, the keyboard is with {focused!r}") from None
        lines = text.split("\n")
        if lines[0] != "SportVizora Oefenprogramma, Versie 1.1" or len(lines) != 4:
            raise Failure(f"the About box says {text!r}")
        return box

    # The session -------------------------------------------------------------------------

    def connect(self):
        self.app = wait_for("the exam window on the accessibility bus", self.find_app, 30)

    def first_view(self):
        self.waiting()
        say("first view: 15 questions, solution on, 20:00, 0 / 0")

    def options(self):
        self.option(RIGHT_WRONG, True, True, False)
        self.option(RIGHT_WRONG, True, False, False)
        self.option(SOLUTION, True, False, True)
        self.option(ALL, False, False, True)
        self.option(ALL, False, False, True)
        self.option(R15, True, False, True)
        self.option(R15, True, False, True)
        say("options: each of the four checkboxes, both options off, both modes twice")

    def toggle_then_enter(self):
        # Enter follows a screen reader's Toggle at once, well within the 100 ms in which an
        # animated click would still be on its way: the exam that starts is the one chosen.
        self.act(self.window.start, "SetFocus")
        focus(CAPTION)
        self.act(self.control("check box", ALL), "Toggle")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True, timeout=10)
        for _ in range(2):
            if self.exam("0 / 0", number=1).text("Tijd") != "N.v.t.":
                raise Failure(f"the time reads {self.text('Tijd')!r} in the all-150 mode")
            time.sleep(0.5)  # nothing that came late changes it
        self.act(self.control("push button", "Reset Programma"), "Press")
        self.waiting()
        time.sleep(1.5)
        self.waiting()  # no clock runs after the reset
        say("Toggle of the all-150 box with Enter right after it: that exam, and no clock after "
            "a reset")

    def about_while_waiting(self):
        box = self.about("right-click")
        self.close_box(box)
        self.waiting()
        say("About box from a right-click on free space, closed with OK")

    def random_exam_with_messages(self, known):
        self.option(RIGHT_WRONG, True, True, False)  # the click leaves the focus on it
        self.act(self.window.start, "SetFocus")  # Enter goes to the button that has the focus
        self.act(self.window.start, "Press")
        v = self.exam("0 / 0")
        number = v.number()
        if v.text("Tijd") not in ("20:00", "19:59"):
            raise Failure(f"the clock starts at {v.text('Tijd')!r}")
        wait_for("the first tick", lambda: self.time_left() < 1200 or [self.text("Tijd")], 3)
        key(CAPTION, "Return")  # Enter with no answer ticked
        box, text = self.box("Vizora")
        if text != "Gelieve eerst een antwoord te selecteren":
            raise Failure(f"Enter without an answer: the box says {text!r}")
        self.exam("0 / 0", number=number, box_open=True)
        self.close_box(box)
        drawn, right = [], 0
        for n in range(15):
            number = self.exam(f"{right} / {n}").number()
            if number in drawn:
                raise Failure(f"question {number} drawn twice: {drawn}")
            drawn.append(number)
            letter = LETTERS[n % 3]
            known[number] = self.confirm(letter, right, n, "right/wrong", known.get(number),
                                         press_behind=n < 2)
            right += known[number] == letter
        _, verdict = self.report("ExamenUitslag:", 15, right, mode15=True)
        self.waiting(right_wrong=True, solution=False)
        say(f"15-question exam with right/wrong messages: {right} / 15, {verdict!r}; control 1, "
            "an answer and Reset pressed behind two boxes did nothing")

    def reset_during_exam(self, known):
        self.act(self.window.start, "Press")
        number = self.exam("0 / 0").number()
        known[number] = self.confirm("A", 0, 0, "right/wrong", known.get(number))
        self.exam(f"{int(known[number] == 'A')} / 1")
        self.act(self.control("push button", "Reset Programma"), "Press")
        self.waiting()
        time.sleep(1.5)
        self.waiting()  # the clock no longer runs
        say("reset during an exam: waiting, options as at the start, the clock stopped")

    def all_questions_exam(self, known):
        self.option(ALL, False, False, True)
        self.act(self.window.start, "Press")
        right = 0
        for n in range(150):
            v = self.exam(f"{right} / {n}", number=n + 1)
            if v.text("Tijd") != "N.v.t.":
                raise Failure(f"the time reads {v.text('Tijd')!r} in the all-150 mode")
            letter = LETTERS[(n + 1) % 3]
            known[n + 1] = self.confirm(letter, right, n, "solution", known.get(n + 1))
            right += known[n + 1] == letter
        last, verdict = self.report("ExamenUitslag:", 150, right, mode15=False)
        if last != 150:
            raise Failure(f"question {last} behind the report, not 150")
        self.waiting()
        say(f"all-150 exam with solutions: questions 1 to 150 in order, {right} / 150, "
            f"{verdict!r}, then back to 15 questions")

    def random_exam_quietly(self, known):
        self.option(SOLUTION, True, False, False)
        self.act(self.window.start, "Press")
        right = 0
        for n in range(15):
            number = self.exam(f"{right} / {n}").number()
            if n == 3:
                self.about_during_exam(f"{right} / {n}", number)
            wrong = LETTERS[(LETTERS.index(known[number]) + 1) % 3]
            letter = known[number] if n < 9 else wrong
            self.confirm(letter, right, n, None, known[number])
            right += letter == known[number]
        _, verdict = self.report("ExamenUitslag:", 15, right, mode15=True)
        if verdict != "Proficiat! U bent Geslaagd!":
            raise Failure(f"9 right answers of 15: {verdict!r}")
        self.waiting(right_wrong=False, solution=False)
        say(f"15-question exam without boxes: {right} / 15, {verdict!r}")

    def about_during_exam(self, score, number):
        box = self.about("Alt+Space")
        before = self.time_left()
        time.sleep(3.2)
        if before - self.time_left() < 2:
            raise Failure(f"the clock stood still under the About box ({before} s left)")
        key("Over SportVizora", "Escape")
        wait_for("the About box to close on Escape", lambda: not self.boxes() or ["open"])
        self.exam(score, number=number)
        say("About box from Alt+Space during an exam; the clock ran on; Escape closed it")

    def close_during_exam(self):
        self.act(self.window.start, "Press")
        self.exam("0 / 0")
        self.act(self.control("push button", "Afsluiten"), "Press")
        wait_for("the window to close", lambda: self.find_app() is None or ["still open"])
        say("Afsluiten during an exam: the window closed without a report")

    # Under a window manager --------------------------------------------------------------

    def on_screen(self):
        """Every control of the window lies on the screen, Reset and Afsluiten too."""
        # xdotool measures screen 0 unless told the screen of DISPLAY (":N.S").
        screen = os.environ.get("DISPLAY", "").rpartition(":")[2].partition(".")[2] or "0"
        size = subprocess.run(["xdotool", "getdisplaygeometry", "--screen", screen],
                              capture_output=True, text=True, check=True, timeout=10).stdout.split()
        width, height = int(size[0]), int(size[1])
        outside = []
        for c in [self.window.main, *self.window.main]:
            ext = c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if ext.x < 0 or ext.y < 0 or ext.x + ext.width > width or ext.y + ext.height > height:
                outside.append(f"{c.name or c.getRoleName()!r} at {ext.x},{ext.y} "
                               f"{ext.width}x{ext.height}")
        if outside:
            raise Failure(f"off the {width}x{height} screen: {'; '.join(outside)}")
        say(f"on a {width}x{height} screen the whole window shows, Reset and Afsluiten too")

    def alt_space_to_window_manager(self):
        """Alt+Space opens the window manager's menu, not the program's: then the keys below are
        the ways to the About box."""
        self.popups.clear()
        key(CAPTION, "alt+space")
        time.sleep(1)
        pump()
        if self.popups:
            raise Failure("Alt+Space reached the program: no window manager holds it")
        subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
        time.sleep(0.3)
        self.waiting()
        say("Alt+Space opens the window manager's menu, not the program's")

    def about_by(self, how):
        box = self.about(how)
        key("Over SportVizora", "Escape")
        wait_for("the About box to close on Escape", lambda: not self.boxes() or ["open"])
        self.waiting()
        say(f"About box from {how}, closed with Escape")

    def desktop(self):
        self.waiting()
        self.on_screen()
        self.listen()
        self.alt_space_to_window_manager()
        for how in ("Shift+F10", "Menu", "right-click"):
            self.about_by(how)
        self.act(self.control("push button", "Afsluiten"), "Press")
        wait_for("the window to close", lambda: self.find_app() is None or ["still open"])

    def timeout_over_box(self):
        self.waiting()
        self.option(RIGHT_WRONG, True, True, False)
        self.act(self.window.start, "Press")
        self.exam("0 / 0")  # the Press clicks later: a tick before the exam finds A hidden
        self.tick("A", "0 / 0")
        self.act(self.window.start, "Press")

        def opened(titles):
            def probe():
                found = [b for b in self.boxes() if b.name in titles]
                return found[0] if found else [f"boxes open: {[b.name for b in self.boxes()]}"]
            return probe

        feedback = wait_for("a feedback box", opened(("Goed Antwoord:", "Fout Antwoord:")))
        report = wait_for("the time-out's report over the feedback box",
                          opened(("Uitslag van het Examen:",)), 120)
        if self.text("Tijd") != "Tijd is om!":
            raise Failure(f"at the time-out the time reads {self.text('Tijd')!r}")
        self.close_box(report)
        self.close_box(feedback)
        wait_for("no box open", lambda: not self.boxes() or ["a box is open"])
        say("the time ran out behind a feedback box: its report opened over it, both closed")
        self.act(self.control("push button", "Afsluiten"), "Press")
        wait_for("the window to close", lambda: self.find_app() is None or ["still open"])

    def run(self, what):
        self.connect()
        if what == "desktop":
            self.desktop()
            return
        if what == "timeout":
            self.timeout_over_box()
            return
        if what == "storm":
            self.waiting()
            self.listen()
            steps = int(sys.argv[2]) if len(sys.argv) > 2 else 250
            seed = int(os.environ.get("VIZORA_STORM_SEED") or random.randrange(1 << 32))
            Storm(self, steps, seed).run()
            return
        if what == "fit":
            self.waiting()
            self.on_screen()
            self.act(self.control("push button", "Afsluiten"), "Press")
            wait_for("the window to close", lambda: self.find_app() is None or ["still open"])
            return
        if what == "start":
            self.waiting()
            self.act(self.window.start, "Press")
            self.exam("0 / 0")
            wait_for("the first tick", lambda: self.time_left() < 1200 or [self.text("Tijd")], 3)
            return
        known = {}
        self.first_view()
        self.listen()
        self.options()
        self.toggle_then_enter()
        self.about_while_waiting()
        self.random_exam_with_messages(known)
        self.reset_during_exam(known)
        self.all_questions_exam(known)
        self.random_exam_quietly(known)
        self.close_during_exam()


class Storm:
    """Random steps through the window, with the driver's own tally of what the candidate did:
    the answer ticked, the answers given and how many of them were right (from the known right
    letters, which the boxes and the score teach it). After every step the window must show what
    the tally says."""

    KEYS = ("space", "Up", "Down", "Tab", "shift+Tab", "Return", "alt+space", "ctrl+space",
            "alt+Down", "ctrl+Up", "KP_Enter")

    def __init__(self, session, steps, seed):
        self.s, self.steps, self.rng = session, steps, random.Random(seed)
        self.seed, self.log = seed, []
        self.ticked = None  # the letter that the candidate ticked, None for none
        self.answered = self.right = 0
        self.known = {}  # question number: the right letter
        self.wrong = {}  # question number: letters known to be wrong
        self.box_closed = False  # the last step closed a box

    # What the window shows ---------------------------------------------------------------

    def read(self):
        v = self.s.view()
        radios = [v.control("radio button", f"Antwoord {L}") for L in LETTERS]
        shown = v.has(radios[0], pyatspi.STATE_SHOWING)
        ticks = "".join(L for L, r in zip(LETTERS, radios) if v.has(r, pyatspi.STATE_CHECKED))
        focused = None
        for (role, name), c in self.s.window.controls.items():
            if v.has(c, pyatspi.STATE_FOCUSED):
                focused = (role, name)
        menu = [m for m in self.s.popups if self._shows(m)]
        return {"exam": shown, "ticked": ticks or None, "score": v.text("Score"),
                "number": v.text("Vraag Nummer"), "boxes": v.boxes, "focus": focused,
                "menu": menu, "all": v.has(v.control("check box", ALL), pyatspi.STATE_CHECKED),
                "start": v.enabled(v.start), "view": v}

    @staticmethod
    def _shows(obj):
        try:
            return obj.getState().contains(pyatspi.STATE_SHOWING)
        except GLib.Error:
            return False

    def settle(self):
        """Past the 100 ms of an animated click, and until what it set off shows."""
        time.sleep(0.25)
        pump()

    def mismatch(self, why):
        lines = "\n".join(f"  {i + 1:4}: {line}" for i, line in enumerate(self.log))
        raise Failure(f"storm (VIZORA_STORM_SEED={self.seed}), after step {len(self.log)}: {why}\n"
                      f"the steps:\n{lines}")

    def check(self, w):
        want = f"{self.right} / {self.answered}"
        if w["boxes"] or w["menu"]:
            return  # behind a box or a menu nothing changes; compared when it is closed
        if w["exam"]:
            if w["ticked"] != self.ticked:
                self.mismatch(f"{w['ticked']} is ticked, but the candidate ticked {self.ticked}")
            if w["score"] != want:
                self.mismatch(f"the score reads {w['score']!r}, the answers given {want!r}")
            if w["all"] and w["number"] != str(self.answered + 1):
                self.mismatch(f"question {w['number']} after {self.answered} answers in the "
                              "all-150 mode")

    # The steps ---------------------------------------------------------------------------

    def press(self, w, letter_before):
        """Control 1's click: a start while waiting, else the confirmation of the ticked
        answer, or a request for one."""
        if not w["exam"]:
            self.ticked, self.answered, self.right = None, 0, 0
            return "start"
        if letter_before is None:
            return "no answer"
        return "confirm"

    def after_confirm(self, w, number, letter):
        """Counts the answer given; learns or checks whether it was right."""
        self.answered += 1
        self.ticked = None
        v = self.s.view()
        score = v.text("Score")
        box_text = ""
        box = v.boxes[0] if v.boxes else None
        if box is not None:
            box_text = self.s.box_text(box)
        m = re.fullmatch(r"(\d+) / (\d+)", score)
        got_right = bool(m) and int(m[1]) == self.right + 1
        if box is not None and box.name == "Goed Antwoord:":
            got_right = True
        m2 = re.search(r"Het juiste antwoord was ([ABC]):", box_text)
        if m2:
            got_right = False
            self.record(number, m2[1], letter)
        expected = self.known.get(number)
        if expected is not None and got_right != (expected == letter):
            self.mismatch(f"question {number} answered {letter} counted "
                          f"{'right' if got_right else 'wrong'}; its right answer is {expected}")
        if got_right:
            self.record(number, letter, letter)
        else:
            self.wrong.setdefault(number, set()).add(letter)
        self.right += got_right

    def record(self, number, right, given):
        if self.known.get(number, right) != right:
            self.mismatch(f"question {number}: right answer {right}, earlier {self.known[number]}")
        self.known[number] = right

    def close_boxes(self, w):
        """A box is open: OK, Return or Escape in it, or presses behind it that do nothing."""
        box = w["boxes"][-1]
        how = self.rng.choice(("OK", "Return", "Escape", "behind"))
        if how == "behind":
            target = self.rng.choice(("start", "Reset Programma", "A", "B", "C"))
            self.log.append(f"behind the box {box.name!r}: {target}")
            try:
                if target == "start":
                    self.s.act(self.s.window.start, "Press")
                elif target in LETTERS:
                    self.s.act(self.s.control("radio button", f"Antwoord {target}"), "Toggle")
                else:
                    self.s.act(self.s.control("push button", target), "Press")
            except Failure:
                pass  # a disabled or hidden control offers no action
            self.settle()
            return
        self.log.append(f"box {box.name!r} closed by {how}")
        if how == "OK":
            self.s.close_box(box)
        else:
            key(box.name, how)
            wait_for(f"the box {box.name!r} to close on {how}",
                     lambda: box.path not in [b.path for b in self.s.boxes()])
        if box.name in ("ExamenUitslag:", "Uitslag van het Examen:"):
            self.ticked, self.answered, self.right = None, 0, 0
        self.settle()
        self.box_closed = True

    def step(self):
        w = self.read()
        if w["boxes"]:
            return self.close_boxes(w)
        if w["menu"]:
            self.log.append("Escape in the window menu")
            subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
            self.settle()
            return
        if self.box_closed and self.rng.random() < 0.5:
            return self.bare_key()
        self.box_closed = False
        number = int(w["number"]) if w["number"].isdigit() else 0
        kinds = ["toggle", "click", "key", "key", "press", "write"]
        if not w["exam"]:
            kinds += ["option", "press", "press"]
        if self.rng.random() < 0.02:
            kinds.append("reset")
        kind = self.rng.choice(kinds)
        before = self.ticked
        effect = None
        if kind == "toggle" or kind == "click":
            letter = self.rng.choice(LETTERS)
            radio = self.s.control("radio button", f"Antwoord {letter}")
            self.log.append(f"{kind} answer {letter}")
            if kind == "toggle":
                try:
                    self.s.act(radio, "Toggle")
                except Failure:
                    pass  # hidden while waiting: no action
            else:
                if not w["exam"]:
                    self.log[-1] += " (hidden: not clicked)"
                    return
                self.click(radio)
            if w["exam"]:
                self.ticked = letter
        elif kind == "press" or kind == "reset":
            how = self.rng.choice(("Press", "click"))
            if kind == "reset":
                target = self.s.control("push button", "Reset Programma")
                self.log.append(f"{how} Reset Programma")
            else:
                target = self.s.window.start
                self.log.append(f"{how} {target.name!r}")
            if kind == "press" and not w["start"]:
                self.log[-1] += " (disabled: nothing)"  # no action offered, a click not taken
                return
            if how == "Press":
                self.s.act(target, "Press")
            else:
                self.click(target)
            effect = "reset" if kind == "reset" else self.press(w, before)
        elif kind == "option":
            name = self.rng.choice(OPTIONS)
            self.log.append(f"Toggle {name!r}")
            self.s.act(self.s.control("check box", name), "Toggle")
        elif kind == "write":
            name = self.rng.choice(("Score", "Tijd", "Vraag Nummer", "Vraagstelling"))
            self.log.append(f"write '9 / 15' into {name!r}")
            field = self.s.control("text", name)
            was = w["view"].text(name)
            try:
                field.queryEditableText().setTextContents("9 / 15")
            except NotImplementedError:
                pass
            self.settle()
            now = self.s.text(name)
            if now == "9 / 15" and was != now:
                self.mismatch(f"{name!r} took the text written into it from outside")
        else:
            k = self.rng.choice(self.KEYS)
            # The window given the keyboard first: Qt tells which control has the focus only
            # while its window is active, and no window manager gives it back after a box.
            focus(CAPTION)
            time.sleep(0.1)
            w = self.read()
            focus_now = w["focus"]
            if k in ("Return", "KP_Enter", "space") and focus_now in (
                    ("push button", "Afsluiten"),):
                k = "Tab"  # not the end of the program, here
            self.log.append(f"key {k} with the focus on {focus_now}")
            self.s.popups.clear()
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True, timeout=10)
            effect = self.key_effect(k, focus_now, w, before)
            if k == "alt+space":  # no window manager here: the window's own menu
                self.await_menu()
        self.settle()
        if effect == "confirm":
            self.await_change(w)
            self.after_confirm(w, number, before)
        elif effect == "start":
            self.s.exam("0 / 0")
        elif effect == "reset":
            self.ticked, self.answered, self.right = None, 0, 0
            self.s.waiting(*self.options())
        if not w["exam"] and effect not in ("start",):
            self.ticked = None
        self.check(self.read())

    def options(self):
        v = self.s.view()
        marks = [v.has(v.control("check box", n), pyatspi.STATE_CHECKED) for n in OPTIONS]
        return marks[0], marks[2], marks[3]

    def await_change(self, w):
        """After a confirmation: a box, or the score moved on, or the report."""
        def probe():
            v = self.s.view()
            return bool(v.boxes) or v.text("Score") != w["score"] or ["no change"]
        wait_for("the confirmation", probe)

    def bare_key(self):
        """Right after a box has closed, with no window manager to give the window the keyboard
        back: X gives the keys to the window under the mouse, while Qt holds it inactive and says
        of no control that it has the focus. A key with Alt or Ctrl ticks nothing there, and
        Alt+Space opens the window menu."""
        self.box_closed = False
        k = self.rng.choice(("alt+space", "ctrl+space", "alt+Down", "ctrl+Up"))
        ext = self.s.window.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(ext.x + 4), str(ext.y + 4)], check=True,
                       timeout=10)
        self.log.append(f"key {k} right after the box, the window not given the keyboard")
        self.s.popups.clear()
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True, timeout=10)
        if k == "alt+space":
            self.await_menu()
        self.settle()
        self.check(self.read())

    def await_menu(self):
        """Alt+Space opens the window menu, which is closed again with Escape. Under Xvfb with no
        window manager the menu now and then does not show, or closes at once (a few times in
        30, the window active or not, and never a tick with it): what counts here is that the key
        ticks nothing; the window tests hold that the menu opens."""
        opened = lambda: any(self._shows(m) for m in self.s.popups) or ["not open"]  # noqa: E731
        try:
            wait_for("the window menu by Alt+Space", opened, 2)
        except Failure:
            self.log.append("(no window menu heard of)")
            return
        subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
        wait_for("the window menu to close on Escape",
                 lambda: not any(self._shows(m) for m in self.s.popups) or ["open"])

    def key_effect(self, k, focus, w, before):
        role, name = focus or (None, None)
        if k in ("space",) and role == "radio button" and w["exam"]:
            self.ticked = name[-1]
            return None
        if k in ("Up", "Down") and role == "radio button" and w["exam"]:
            i = LETTERS.index(name[-1]) + (1 if k == "Down" else -1)
            self.ticked = LETTERS[i % 3]
            return None
        if k == "space" and role == "push button":
            return self.push(name, w, before)
        if k == "space" and role == "check box":
            return None
        if k in ("Return", "KP_Enter"):
            if role == "push button":
                return self.push(name, w, before)
            return self.press(w, before)  # the default button, also while it is disabled
        return None

    def push(self, name, w, before):
        if name == "Reset Programma":
            return "reset"
        return self.press(w, before)

    def click(self, obj):
        ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        focus(CAPTION)
        subprocess.run(["xdotool", "mousemove", str(ext.x + ext.width // 2),
                        str(ext.y + ext.height // 2), "click", "1"], check=True, timeout=10)

    def run(self):
        say(f"storm: {self.steps} steps, VIZORA_STORM_SEED={self.seed}")
        for _ in range(self.steps):
            try:
                self.step()
            except Failure as e:
                if "the steps:" in str(e):
                    raise
                self.mismatch(str(e))
        for _ in range(20):  # no box or menu left open
            w = self.read()
            if not w["boxes"] and not w["menu"]:
                break
            self.step()
        said = (f"storm: {self.steps} steps, {len(self.known)} right answers learnt, the window "
                "showed the tally after every step")
        self.s.act(self.s.control("push button", "Afsluiten"), "Press")
        wait_for("the window to close", lambda: self.s.find_app() is None or ["still open"])
        say(said)


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else "session"
    Atspi.set_timeout(5000, 30000)
    try:
        Session().run(what)
    except Failure as e:
        print(f"session-check: FAILED: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
