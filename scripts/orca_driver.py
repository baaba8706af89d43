#!/usr/bin/python3
"""Vizora taken by keys alone, as a blind candidate takes it, with Orca reading.

After every key it waits for what Orca says (the "SPEECH OUTPUT" lines of Orca's debug log) and
compares it with what the window shows at that moment, read through AT-SPI: the instructions and
options at the start, the question and answer A when a question comes (also answer B, where a
confirmed A left the focus on A), the answer that an arrow moves to, where-am-I, the boxes in
full, the time, score and question number on Orca's status-bar key and no wrong default button,
the report, the window after a reset, and the options that a tick clears. Two exams are taken
through, then one more with the program's clock sped up (libfaketime) and no key of Orca's own,
to hear the time cues and the time-out. Stops at the first thing that is not heard, with what
Orca said instead.
  orca_driver.py PROGRAM WORKDIR
Runs on the X server in DISPLAY, inside a D-Bus session of its own (dbus-run-session); starts the
accessibility bus, Orca (braille off, speech on but without a voice, its log in WORKDIR/orca.log,
in a process namespace of its own, so that it ends no other Orca of the user) and the program
itself. No window manager: the driver gives the window the keyboard back after a
box, as one would.
"""
import glob
import os
import re
import subprocess
import sys
import threading
import time
import tty

import pyatspi

WAIT = 15.0  # seconds that Orca may take to say what a step should make it say
CAPTION = "OefenExamen SportVizora (Versie 1.1)"
SOLUTION = "Oplossing geven na elk Foutief  Antwoord"
RIGHT_WRONG = "Goed/Fout-Melding na elk Antwoord"
STATUS_KEY = ["KP_Insert+KP_Enter", "KP_Insert+KP_Enter"]  # Orca+KP_Enter twice: the status bar
WHERE_AM_I = ["KP_Enter"]
MODE_15 = "15 Willekeurige Vragen in 20 minuten"
MODE_ALL = "Alle 150 vragen zonder tijdsbestek"
# How much faster the program's clock runs in the exam that runs out of time. Every tick brings
# Orca three events (the time's text out and in, the status bar); when more than 50 wait, Orca
# drops what is not about the focus, a notification too. Ten times leaves it room on a busy
# machine: 20 minutes in 2.
FAST = 10


class Failure(Exception):
    pass


def say(line):
    print(f"orca-check: {line}", flush=True)


def words(text):
    """Text as compared: words and numbers only, so that the pauses and stops that Orca puts
    between the parts of an utterance do not count."""
    return " ".join(re.findall(r"[^\W_]+", text))


class Orca:
    """Orca's speech, read from its debug log as Orca writes it. The log is a terminal, so that
    Orca writes it line by line (to a plain file it writes in blocks of 8 KiB); a thread copies
    it to WORKDIR/orca.log and keeps what Orca said."""

    def __init__(self, log_path):
        self.master, slave = os.openpty()
        tty.setraw(slave)  # no carriage returns added
        self.path = os.ttyname(slave)
        self.slave = slave  # kept open, so that the terminal lives until Orca has opened it
        self.said, self.mark = [], 0
        self.lock = threading.Lock()
        self.copy = open(log_path, "w", encoding="utf-8")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        rest, entry = b"", None
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            rest += data
            *lines, rest = rest.split(b"\n")
            for raw in lines:
                line = raw.decode("utf-8", "replace")
                self.copy.write(line + "\n")
                if entry is None:
                    start = line.find(" - SPEECH OUTPUT: '")
                    if start < 0:
                        continue
                    entry = line[start + len(" - SPEECH OUTPUT: '"):]
                else:
                    entry += "\n" + line
                end = re.search(r"' ?\{[^{}]*\}$", entry)
                if end:
                    with self.lock:
                        self.said.append(words(entry[:end.start()]))
                    entry = None
            self.copy.flush()

    def seen(self, text):
        """Whether the log has a line with text (Orca's own progress notes)."""
        with open(self.copy.name, encoding="utf-8", errors="replace") as f:
            return any(text in line for line in f)

    def utterances(self):
        with self.lock:
            return list(self.said)

    def step(self):
        """From here on: what the next expectation looks at."""
        self.mark = len(self.utterances())

    def hear(self, what, *phrases, unwanted=(), timeout=WAIT):
        """Waits until Orca has said the phrases (strings or regular expressions on the words), in
        this order, since the last step; none of the unwanted may come among them."""
        wanted = [p if isinstance(p, re.Pattern) else re.compile(re.escape(words(p)))
                  for p in phrases]
        end = time.monotonic() + timeout
        while True:
            said = self.utterances()[self.mark:]
            heard = " | ".join(said)
            pos, missing = 0, None
            for p in wanted:
                m = p.search(heard, pos)
                if not m:
                    missing = p.pattern
                    break
                pos = m.end()
            for u in unwanted:
                if words(u) in heard[:pos]:
                    raise Failure(f"{what}: Orca said {u!r}: {heard!r}")
            if missing is None:
                self.mark += heard[:pos].count(" | ") + 1
                return heard
            if time.monotonic() > end:
                raise Failure(f"{what}: Orca did not say {missing!r}; it said {heard!r}")
            time.sleep(0.05)


class Program:
    """The running program, read through AT-SPI, and the keys sent to it through XTEST."""

    def __init__(self):
        self.app = self.main = None
        self.xid = None

    def find(self, timeout=WAIT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Vizora":
                    mains = [w for w in app if w is not None and w.name == CAPTION]
                    if mains:
                        self.app, self.main = app, mains[0]
                        self.xid = subprocess.run(
                            ["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             f"^{re.escape(CAPTION)}$"], capture_output=True, text=True,
                            check=True, timeout=timeout).stdout.split()[0]
                        return
            time.sleep(0.1)
        raise Failure("the exam window did not show")

    def control(self, role, name):
        for c in self.main:
            if c.getRoleName() == role and c.name == name:
                return c
        raise Failure(f"no {role} {name!r} in the window")

    def text(self, name):
        t = self.control("text", name).queryText()
        return t.getText(0, t.characterCount)

    def question(self):
        return {k: self.text(k) for k in ("Vraagstelling", "Antwoord A", "Antwoord B",
                                          "Antwoord C", "Vraag Nummer", "Score", "Tijd")}

    def next_question(self, number):
        """The question after the one numbered number, once the window shows it."""
        end = time.monotonic() + WAIT
        while self.text("Vraag Nummer") == number:
            if time.monotonic() > end:
                raise Failure(f"question {number} stays on screen")
            time.sleep(0.05)
        return self.question()

    def act(self, name):
        """The push button's press, through AT-SPI, as Orca's own activation does it."""
        action = self.control("push button", name).queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                action.doAction(i)
                return
        raise Failure(f"the push button {name!r} has no press")

    def focus(self):
        """Gives the window the keyboard, as a window manager does when a box above it closes."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.xid], check=True, timeout=10)

    def keys(self, *keys, delay=12):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", str(delay), *keys],
                       check=True, timeout=10)

    def box_open(self, title):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                               f"^{re.escape(title)}$"], capture_output=True).returncode == 0

    def box_gone(self, title):
        end = time.monotonic() + WAIT
        while self.box_open(title):
            if time.monotonic() > end:
                raise Failure(f"the box {title!r} stays open")
            time.sleep(0.05)


def checked(obj):
    return obj.getState().contains(pyatspi.STATE_CHECKED)


SELECTED = re.compile(r"(?<!not )\bselected\b")
NOT_SELECTED = re.compile(r"\bnot selected\b")


class Exam:
    def __init__(self, orca, program):
        self.orca, self.p = orca, program

    def arrival(self, q, what, landing="A"):
        """A question that has just come: Orca reads it, then the answer that the focus lands on
        (A; B when A had it already, with answer A between the question and B), with its text."""
        between = [q["Antwoord A"]] if landing == "B" else []
        self.orca.hear(what, q["Vraagstelling"], *between, f"Antwoord {landing}", NOT_SELECTED,
                       "radio button", q[f"Antwoord {landing}"], unwanted=["Afsluiten"])

    def orca_key(self, what, keys, *phrases):
        """One of Orca's own commands, where Enter would ask for an answer. Qt 6.4 gives a key to
        the window when Orca does not answer for it within 100 ms: on a busy machine the Enter
        of Orca's key can then reach the window too, which asks for an answer; that box is
        closed and the key pressed again. Returns what Orca said."""
        for attempt in range(3):
            self.orca.step()
            self.p.keys(*keys, delay=250)
            try:
                return self.orca.hear(what, *phrases, unwanted=["Gelieve eerst"],
                                      timeout=WAIT / 3)
            except Failure:
                if attempt == 2 or not self.p.box_open("Vizora"):
                    raise
                say(f"the Enter of {what} reached the window; once more")
                self.p.keys("Return")
                self.p.box_gone("Vizora")
                self.p.focus()
        raise AssertionError("not reached")

    def no_default_but(self, caption):
        """After the status bar: Orca names no default button but control 1, by its caption."""
        time.sleep(0.7)
        said = " | ".join(self.orca.utterances()[self.orca.mark:])
        for m in re.finditer(r"Default button is ((?:\w+ ?)+)", said):
            if m[1].strip() != words(caption):
                raise Failure(f"Orca named the default button {m[1]!r}: {said!r}")

    def status(self, q):
        """Orca's status-bar key, with no answer ticked, as the window shows it."""
        # The time and the score in words: "nog 12 minuten en 23 seconden", "2 van 3".
        said = (r"Tijd nog (?:(\d+) minu(?:ut|ten))?(?: en )?(?:(\d+) seconden?)? "
                r"Score (\d+) van (\d+) Vraag Nummer (\d+)")
        heard = self.orca_key("Orca's status-bar key", STATUS_KEY, "Extra Informatie",
                              "statusbar", re.compile(said))
        m = re.search(said, heard)
        shown = re.fullmatch(r"(\d+):(\d\d)", self.p.text("Tijd"))
        said_s = int(m[1] or 0) * 60 + int(m[2] or 0)
        shown_s = int(shown[1]) * 60 + int(shown[2])
        if not 0 <= said_s - shown_s <= 3:
            raise Failure(f"Orca said the time as {said_s} s left, the window shows {shown[0]}")
        if f"{m[3]} / {m[4]}" != q["Score"] or m[5] != q["Vraag Nummer"]:
            raise Failure(f"Orca said score {m[3]} van {m[4]} and question {m[5]}; "
                          f"the window shows {q['Score']} and {q['Vraag Nummer']}")
        # No answer is ticked: "Antwoord Bevestigen!" is disabled, and no other is the default.
        self.no_default_but("Antwoord Bevestigen!")

    def where_am_i(self, q, letter):
        """Orca's where-am-I on an answer that is not ticked: the question comes with it."""
        self.orca_key(f"where-am-I on answer {letter}", WHERE_AM_I, q["Vraagstelling"],
                      f"Antwoord {letter}", "radio button", NOT_SELECTED, q[f"Antwoord {letter}"])

    def choose(self, q, n, focus):
        """From the answer with the focus: the n-th question's answer, by Space on it, or by the
        arrows (round at the ends); returns the letter."""
        letter = "ABCACB"[n % 6]
        self.orca.step()
        if letter == focus:
            self.p.keys("space")
            self.orca.hear(f"Space on answer {letter}", SELECTED)
        else:
            step = ("ABC".index(letter) - "ABC".index(focus)) % 3
            self.p.keys(*(["Down"] if step == 1 else ["Up"]))
            self.orca.hear(f"the arrow to answer {letter}", f"Antwoord {letter}", SELECTED,
                           "radio button", q[f"Antwoord {letter}"])
        if not checked(self.p.control("radio button", f"Antwoord {letter}")):
            raise Failure(f"answer {letter} is not ticked after its key")
        return letter

    def box(self, title, *text, next_box=None):
        """A box: heard in full; Enter closes it; the window gets the keyboard back."""
        self.orca.hear(f"the box {title!r}", title, *text)
        self.orca.step()
        self.p.keys("Return")
        self.p.box_gone(title)
        if not next_box:
            self.p.focus()

    def take(self, feedback):
        """One exam of 15 questions from the start button; feedback: None or 'right/wrong'."""
        self.orca.step()
        self.p.keys("Return")
        q = self.p.next_question("0")
        self.arrival(q, "the start")
        self.status(q)
        # Enter before an answer asks for one, and the question is back after the box.
        self.orca.step()
        self.p.keys("Return")
        self.box("Vizora", "Gelieve eerst een antwoord te selecteren")
        self.arrival(q, "the question after the box")
        focus = "A"
        for n in range(15):
            if n in (4, 11):
                self.status(q)
            letter = self.choose(q, n, focus)
            self.orca.step()
            score = q["Score"]
            self.p.keys("Return")
            last = n == 14
            if feedback == "right/wrong":
                title, body = self.feedback_box(q, letter, score)
                self.box(title, body, next_box="ExamenUitslag:" if last else None)
            if last:
                break
            q = self.p.next_question(q["Vraag Nummer"])
            focus = "B" if letter == "A" and feedback is None else "A"
            self.arrival(q, f"question {n + 2}", focus)
            if focus == "B" and n == 0:
                self.where_am_i(q, "B")
        self.box("ExamenUitslag:", "Het ProefExamen zit erop!", "U hebt 15 vragen beantwoord")
        self.orca.hear("the window after the report", "Start Proefexamen", "push button",
                       unwanted=["Afsluiten"])

    def feedback_box(self, q, letter, score):
        """The box after an answer, told apart by its title; returns title and text to hear."""
        end = time.monotonic() + WAIT
        while time.monotonic() < end:
            for title in ("Goed Antwoord:", "Fout Antwoord:"):
                if self.p.box_open(title):
                    if title == "Goed Antwoord:":
                        return title, "Dat was een correct Antwoord!!!"
                    return title, "Aiaiai!!! Da's helaas fout! Het juiste antwoord was"
            time.sleep(0.05)
        raise Failure(f"no box after answer {letter} to question {q['Vraag Nummer']}")

    def option(self, back, name, on, cleared=(), back_again=True):
        """Shift+Tab back times from the start button to an option, Space, Tab forward again.
        cleared: what the tick clears, in the notification's words."""
        self.orca.step()
        self.p.keys(*["shift+Tab"] * back)
        self.orca.hear(f"Shift+Tab to {name!r}", name, "check box")
        self.orca.step()
        self.p.keys("space")
        notice = ["notification", *cleared] if cleared else []
        self.orca.hear(f"Space on {name!r}", re.compile(r"\bchecked" if on else r"not checked"),
                       *notice)
        if checked(self.p.control("check box", name)) != on:
            raise Failure(f"{name!r} is not {'on' if on else 'off'} after Space")
        if back_again:
            self.tab_to_start(back)

    def tab_to_start(self, forward):
        self.orca.step()
        self.p.keys(*["Tab"] * forward)
        self.orca.hear("Tab back to the start button", "Start Proefexamen", "push button")

    def start_heard(self, what, ticked):
        """"Start Proefexamen" with the focus, the program waiting: read with the instructions
        that the question box shows, the options ticked and where the time is heard."""
        self.orca.hear(what, "Start Proefexamen", "push button", self.p.text("Vraagstelling"),
                       "Aangevinkt", ", ".join(ticked), "statusbalk", unwanted=["Afsluiten"])

    def reset_during_exam(self):
        """Start, then Tab from the answers to "Reset Programma" and Enter: the program waits
        again, and says so with the options as the reset left them."""
        self.orca.step()
        self.p.keys("Return")
        q = self.p.next_question("0")
        self.arrival(q, "the start")
        self.orca.step()
        self.p.keys("Tab")
        self.orca.hear("Tab from the answers", "Reset Programma", "push button")
        self.orca.step()
        self.p.keys("Return")
        self.start_heard("the window after a reset", [MODE_15, SOLUTION])
        if self.p.text("Vraag Nummer") != "0":
            raise Failure("the exam goes on after the reset")

    def options_cleared(self):
        """From the start button: the ticks that clear another option say so; Space on the
        ticked 15-question box, which stays ticked, says nothing of a change."""
        self.option(3, RIGHT_WRONG, True, [SOLUTION, "niet meer aangevinkt"], back_again=False)
        self.orca.step()
        self.p.keys("shift+Tab")
        self.orca.hear(f"Shift+Tab to {MODE_ALL!r}", MODE_ALL, "check box", "not checked")
        self.orca.step()
        self.p.keys("space")
        self.orca.hear(f"Space on {MODE_ALL!r}", re.compile(r"\bchecked"), "notification",
                       MODE_15, "niet meer aangevinkt", "Tijd niet van toepassing")
        self.orca.step()
        self.p.keys("shift+Tab")
        self.orca.hear(f"Shift+Tab to {MODE_15!r}", MODE_15, "check box", "not checked")
        self.orca.step()
        self.p.keys("space")
        self.orca.hear(f"Space on {MODE_15!r}", re.compile(r"\bchecked"), "notification",
                       MODE_ALL, "niet meer aangevinkt", "Tijd nog 20 minuten")
        self.orca.step()
        self.p.keys("space")
        time.sleep(1.5)
        said = " | ".join(self.orca.utterances()[self.orca.mark:])
        if "checked" in said:
            raise Failure(f"Space on the ticked {MODE_15!r}, which stays ticked: Orca said "
                          f"{said!r}")
        if not checked(self.p.control("check box", MODE_15)):
            raise Failure(f"{MODE_15!r} is not ticked after Space on it")
        self.tab_to_start(5)

    def status_waiting(self):
        """Orca's status-bar key while the program waits, after the focus has been on other push
        buttons: the default button is "Start Proefexamen". A key of Orca's that slips through
        starts an exam here; a reset takes it back."""
        for attempt in range(3):
            self.orca.step()
            self.p.keys(*STATUS_KEY, delay=250)
            try:
                self.orca.hear("the status-bar key while waiting", "Extra Informatie",
                               "statusbar", "Tijd nog 20 minuten Score 0 van 0 Vraag Nummer 0",
                               "Default button is Start Proefexamen", timeout=WAIT / 3)
                self.no_default_but("Start Proefexamen")
                return
            except Failure:
                if attempt == 2 or self.p.text("Vraag Nummer") == "0":
                    raise
                say("the Enter of Orca's status-bar key started an exam; reset, once more")
                self.p.act("Reset Programma")
                self.orca.hear("the window after a reset", "Start Proefexamen", "push button")

    def time_runs_out(self):
        """With the program's clock sped up: Enter starts, and then only listening. The cues
        come at 10, 5, 2 and 1 minute left, never early, and the time-out report after them."""
        self.orca.step()
        self.p.keys("Return")
        q = self.p.next_question("0")
        self.arrival(q, "the start")
        for cue, low, high in (("Nog 10 minuten", 301, 600), ("Nog 5 minuten", 121, 300),
                               ("Nog 2 minuten", 61, 120), ("Nog 1 minuut", 0, 60)):
            try:
                self.orca.hear(f"the cue {cue!r}", "notification", cue,
                               timeout=20 * 60 / FAST + WAIT)
            except Failure as e:
                if self.orca.seen("EVENT MANAGER: FLOOD?"):
                    raise Failure(f"{e} (Orca was flooded with events and dropped some: the "
                                  "clock runs too fast for this machine)") from e
                raise
            shown = self.p.text("Tijd")
            m = re.fullmatch(r"(\d+):(\d\d)", shown)
            left = int(m[1]) * 60 + int(m[2]) if m else 0
            if not low <= left <= high:
                raise Failure(f"the cue {cue!r} came with {shown!r} on the clock")
        self.box("Uitslag van het Examen:", "Het ProefExamen zit erop!",
                 "U hebt 0 vragen beantwoord", "voordat de tijd verstreek")
        self.start_heard("the window after the time-out", [MODE_15, SOLUTION])


def start(cmd, log, env=None):
    return subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, env=env,
                            start_new_session=True)


def faketime_library():
    found = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not found:
        raise Failure("no libfaketime (scripts/install-deps orca installs it)")
    return found[0]


def open_program(orca, program, log, env, procs):
    """Starts the program and waits until Orca has read its window: the title, then the start
    button with the instructions and the options. Qt can miss a listener that registers while
    it starts up, and then sends Orca nothing: a program that Orca does not hear at all is
    started once more."""
    for attempt in range(3):
        orca.step()
        procs.append(start([program], log, env))
        p = Program()
        p.find()
        p.focus()
        try:
            orca.hear("the window", CAPTION, timeout=WAIT / 3 if attempt < 2 else WAIT)
            Exam(orca, p).start_heard("the window at its start", [MODE_15, SOLUTION])
            return p
        except Failure:
            if attempt == 2 or orca.utterances()[orca.mark:]:
                raise
            say("Orca heard nothing of the program; starting it once more")
            gone = procs.pop()
            gone.terminate()
            gone.wait(10)
    raise AssertionError("not reached")


def close_program(procs):
    proc = procs.pop()
    if proc.poll() is not None:
        raise Failure(f"the program ended with status {proc.returncode}")
    proc.terminate()
    proc.wait(10)


def run(program, work):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Only the program runs faster, and only in the exam that is left to run out: Orca, the
    # accessibility bus and the driver keep the real time. Qt's own time limit for Orca's
    # answer to a key runs faster too, so that there every key also reaches the window: no key
    # of Orca's own is pressed in that exam.
    fast_env = dict(env, LD_PRELOAD=faketime_library(), FAKETIME=f"+0 x{FAST}")
    procs = []
    try:
        with open(os.path.join(work, "a11y.log"), "w") as a11y, \
             open(os.path.join(work, "orca.out"), "w") as orca_out, \
             open(os.path.join(work, "program.out"), "w") as program_out:
            procs.append(start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               a11y))
            orca = Orca(os.path.join(work, "orca.log"))
            # Speech on, without a voice: Speech Dispatcher cannot start (no sound here), and
            # Orca goes on saying everything to its log. With speech off it would drop the
            # messages that it speaks of changes (a description that changes under the focus).
            # In a process namespace of its own, where Orca sees no other Orca of the user:
            # one that sees another refuses to start, and with --replace it would kill them all,
            # the user's own screen reader too.
            procs.append(start(["unshare", "--user", "--map-current-user", "--pid", "--fork",
                                "--mount-proc", "--kill-child", "--",
                                "orca", "-d", "braille", f"--debug-file={orca.path}"], orca_out,
                               dict(os.environ, SPEECHD_CMD="/bin/false")))
            end = time.monotonic() + 60
            while not orca.seen("ORCA: Starting ATSPI registry"):
                if time.monotonic() > end or procs[-1].poll() is not None:
                    raise Failure("Orca did not start; see orca.out and orca.log")
                time.sleep(0.1)
            say("Orca runs with its debug log, braille off, speech without a voice")
            p = open_program(orca, program, program_out, env, procs)
            say("the start heard: instructions, options ticked, where the time is")
            exam = Exam(orca, p)
            started = time.monotonic()
            exam.option(1, SOLUTION, False)
            exam.take(None)
            say(f"an exam without boxes heard through, in {time.monotonic() - started:.0f} s")
            started = time.monotonic()
            exam.option(3, RIGHT_WRONG, True)
            exam.take("right/wrong")
            say(f"an exam with a box after every answer heard through, "
                f"in {time.monotonic() - started:.0f} s")
            exam.status_waiting()
            exam.reset_during_exam()
            say("the default button is control 1; a reset during an exam heard as waiting")
            exam.options_cleared()
            say("the options that a tick clears heard; Space on the kept 15 says no change")
            close_program(procs)
            p = open_program(orca, program, program_out, fast_env, procs)
            started = time.monotonic()
            Exam(orca, p).time_runs_out()
            say(f"with the clock {FAST} times as fast: 10, 5, 2 and 1 minute left and the time-out "
                f"heard, in {time.monotonic() - started:.0f} s")
            close_program(procs)
    finally:
        for proc in reversed(procs):
            if proc.poll() is None:
                proc.terminate()
        for proc in reversed(procs):
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()


def main():
    program, work = sys.argv[1], sys.argv[2]
    try:
        run(program, work)
    except Failure as e:
        say(f"FAILED: {e}")
        return 1
    say("passed: three exams heard through Orca")
    return 0


if __name__ == "__main__":
    sys.exit(main())
