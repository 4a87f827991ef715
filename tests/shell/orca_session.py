#!/usr/bin/python3
"""A whole keyboard session as a blind person has it, heard through Orca.

Run by tests/desktop.sh orca: Orca runs on the desktop and writes what it
speaks to its debug log (VOREL_ORCA_LOG, the "SPEECH OUTPUT:" lines). The
program is started, driven by keys alone (xdotool, as a keyboard types),
and after each step what Orca said is read: each phrase the step must make
heard has to come, and what it must not make heard (a control that cannot
be seen, the hidden calendar) must not be among what came.

Usage: orca_session.py PROGRAM
"""

import datetime
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Orca's line of speech: the text, then its voice (flat review gives a list).
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?\[?\{")
TODAY = datetime.date.today()


def day(date):
    return f"{date.day} {date.strftime('%b %Y')}"


# Orca names a role as AT-SPI does, and AT-SPI's names change between
# releases (a push button is "button" from at-spi2-core 2.52 on).
BUTTON = Atspi.role_get_name(Atspi.Role.PUSH_BUTTON)
SPIN_BUTTON = Atspi.role_get_name(Atspi.Role.SPIN_BUTTON)
LINK = Atspi.role_get_name(Atspi.Role.LINK)


def control(name, role, value):
    """A control with a value, said in one breath: Orca 43 says the value
    before the role, Orca 48 after it."""
    value, role = re.escape(value), re.escape(role)
    return re.compile(rf"{re.escape(name)} (?:{value} {role}|{role} {value})")


# The exit window's promotional text is one of four, chosen as it loads.
PROMOTION = re.compile(r"Halvex Softwares (?:forum|discussion forum|community)")


def another_round(first, second):
    """From the chart, back to the entry window, two persons more (the
    second with the next colour) and their result."""
    return [
        ("goes back", ["alt+b"], ["Person's Name text"], []),
        (f"types {first}", [f"type:{first}"], [], []),
        ("goes to the sex", ["Tab"] * 5, ["Male", "not selected radio button"], []),
        ("chooses it", ["space"], ["selected"], []),
        ("goes to Next", ["Tab"] * 4, [f"Next {BUTTON}"], []),
        (f"enters {first}", ["Return"], ["You have already entered the details for 1 Person(s)."], []),
        ("goes to the name", ["Tab", "Tab"], ["Person's Name text"], []),
        (f"types {second}", [f"type:{second}"], [], []),
        ("goes to the colour", ["Tab"] * 4, [f"Color #FFC706 {BUTTON}"], []),
        ("opens the colour chooser", ["space"], ["Select Color dialog"], []),
        ("takes the next basic colour", ["Right", "Return"], ["Color #", BUTTON], []),
        ("goes to Next", ["Tab"] * 5, [f"Next {BUTTON}"], []),
        (f"enters {second}", ["Return"], [f"View Result {BUTTON}"], []),
        ("views their result", ["alt+v"],
         ["Physical Compatibility ", "Emotional Compatibility ", "Intellectual Compatibility ",
          f"Physical cycle around {day(TODAY)}: {first} in #", f"{second} in #"],
         []),
    ]


# Each step: what the user does, the keys ("type:" text or xdotool key
# names), the phrases that must be heard, the phrases that must not be.
STEPS = [
    ("the program starts", [], ["Vorel Biorhythm Compatibility v1.20 frame", "Person's Name text"], []),
    ("types the first name", ["type:Ada"], [], []),
    ("goes to the birth date", ["Tab"], [control("Date of Birth", SPIN_BUTTON, "26 Dec 2006")], []),
    ("a day later", ["Up"], ["27 Dec 2006"], ["table"]),
    ("types the day", ["type:15"], ["15 Dec 2006"], ["column header", "table"]),
    # Two digits fill the day, and the month comes next.
    ("a month earlier", ["Down"], ["15 Nov 2006"], ["table"]),
    ("goes on to the colour", ["Tab", "Tab"], [f"Color #FFC706 {BUTTON}"], []),
    ("goes to the sex", ["Tab"], ["Male", "not selected radio button"], []),
    ("chooses it", ["space"], ["selected"], []),
    ("goes to the report date", ["Tab"], [control("Report Date", SPIN_BUTTON, day(TODAY))], []),
    ("goes to Next", ["Tab", "Tab", "Tab"], [f"Next {BUTTON}"], []),
    ("enters the first person", ["Return"],
     ["You have already entered the details for 1 Person(s). You are yet to enter the details for 1 Person(s)."],
     []),
    ("the next stop is the branding offer, a link", ["Tab"], [f"Click here for more details. {LINK}"],
     ["Show Bio Pie Chart", "Back", "Select All", "Save Information"]),
    ("and then the name again", ["Tab"], ["Person's Name text"], []),
    ("types the second name", ["type:Ben"], [], []),
    ("goes to the colour", ["Tab", "Tab", "Tab", "Tab"], [f"Color #FFC706 {BUTTON}"], []),
    ("opens the colour chooser", ["space"], ["Select Color dialog"], []),
    ("takes the next basic colour", ["Right", "Return"], ["Color #", BUTTON], []),
    ("goes to Next", ["Tab", "Tab", "Tab", "Tab", "Tab"], [f"Next {BUTTON}"], []),
    ("enters the second person", ["Return"],
     ["You have already entered the details for 2 Person(s). You are yet to enter the details for 0 Person(s).",
      f"View Result {BUTTON}"],
     []),
    ("the stop after View Result is the branding offer", ["Tab"], [f"Click here for more details. {LINK}"],
     [f"Next {BUTTON}", "Show Bio Pie Chart"]),
    ("and then the name", ["Tab"], ["Person's Name text"], []),
    # The chart: what it shows is said as it comes up and as it changes.
    ("views the result", ["alt+v"],
     ["Physical Compatibility ", "Emotional Compatibility ", "Intellectual Compatibility ",
      f"Physical cycle around {day(TODAY)}: Ada in #", "Ben in #", f"Physical {BUTTON}"],
     ["Day line", "-100%"]),
    ("goes back to the chart", ["shift+Tab"], ["Biorhythm chart", f"Physical cycle around {day(TODAY)}"], []),
    # Chosen from the menu with the chart focused: heard.
    ("the intellectual view from the menu", ["alt+f", "Right", "Down", "Down", "Return"],
     [f"Intellectual cycle around {day(TODAY)}"], []),
    ("the physical view again", ["alt+f", "Right", "Return"], [f"Physical cycle around {day(TODAY)}"], []),
    ("goes back to the next day's button", ["shift+Tab"], [f"Next day {BUTTON}"], []),
    ("a day later", ["space"], [f"Physical cycle around {day(TODAY + datetime.timedelta(days=1))}"], []),
    ("the emotional view by its key", ["alt+e"],
     [f"Emotional cycle around {day(TODAY + datetime.timedelta(days=1))}"], []),
    ("back to today", ["Escape"], [f"Emotional cycle around {day(TODAY)}"], []),
    ("the chart's context menu", ["shift+F10"], ["Copy Chart"], []),
    ("closes it", ["Escape"], [], []),
    # More rounds: the result is heard again, however many windows came and
    # went before it.
    *another_round("Cy", "Di"),
    *another_round("Eve", "Fay"),
    ("leaves by File, Exit", ["alt+f", "Up", "Return"],
     ["Vorel Biorhythm Compatibility v1.20", f"Exit {BUTTON}", PROMOTION], []),
    # The whole window by flat review (the numeric keypad's review keys),
    # though it was made hidden as the chart came.
    ("reviews it from the top", ["Insert+KP_Home"], ["Vorel Biorhythm Compatibility v1.20"], []),
    ("reads it line by line", ["KP_Page_Up"] * 7,
     [PROMOTION, "Visit Halvex Softwares now for more programs", "Exit", "Your Name", "Friend's Email Address",
      "Refer A Friend Now", "Click Here To Visit Halvex Softwares"], []),
    # The exit window's form, box by box.
    ("goes to the invitation", ["Tab"], ["Visit Halvex Softwares now for more programs check box"], []),
    ("goes to the first box", ["Tab"], ["Your Name text"], []),
    ("types a name", ["type:Ada"], [], []),
    ("goes to the button", ["Tab"], [f"Refer A Friend Now {BUTTON}"], []),
    ("goes to the e-mail box", ["Tab"], ["Your Email Address text"], []),
    ("types an address", ["type:ada@example.org"], [], []),
    ("goes to the friend's e-mail box", ["Tab"], ["Friend's Email Address text"], []),
    ("types it", ["type:ben@example.org"], [], []),
    ("goes to the friend's name", ["Tab"], ["Friend's Name text"], []),
    ("types it", ["type:Ben"], [], []),
    ("the next stop is the link to the maker's site", ["Tab"], [f"Click Here To Visit Halvex Softwares {LINK}"],
     ["Your Message"]),
    ("and then Exit", ["Tab"], [f"Exit {BUTTON}"], []),
]


def was_heard(phrase, said):
    return phrase.search(said) if isinstance(phrase, re.Pattern) else phrase in said


class Transcript:
    """What Orca has said, read from its log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
            # Only whole lines: the last may still be being written.
            whole = text.rfind("\n") + 1
            self.offset += len(text[:whole].encode("utf-8"))
        for line in text[:whole].splitlines():
            match = SPEECH.search(line)
            if match:
                self.heard.append(match.group(1).strip())

    def wait_for(self, start, phrases, timeout=15.0):
        end = time.time() + timeout
        while True:
            self.read()
            said = " | ".join(self.heard[start:])
            missing = [phrase for phrase in phrases if not was_heard(phrase, said)]
            if not missing or time.time() > end:
                return missing
            time.sleep(0.1)


def press(keys):
    for key in keys:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "60", key[len("type:"):]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.3)


def main():
    program = sys.argv[1]
    transcript = Transcript(os.environ["VOREL_ORCA_LOG"])
    transcript.read()
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    child = subprocess.Popen([program], env=env)
    failures = []
    try:
        for what, keys, heard, not_heard in STEPS:
            start = len(transcript.heard)
            press(keys)
            missing = transcript.wait_for(start, heard)
            # What a step says comes at once; a moment more lets anything
            # that should not be heard come too.
            time.sleep(0.5)
            transcript.read()
            said = " | ".join(transcript.heard[start:])
            wrong = [phrase for phrase in not_heard if was_heard(phrase, said)]
            print(f"{what}: {' '.join(keys) or '-'} -> {said}", flush=True)
            if missing or wrong:
                failures.append(f"{what}: missing {missing}, not to be heard {wrong}; heard: {said}")
                print("FAIL:", failures[-1], flush=True)
    finally:
        child.kill()
        child.wait()
    print(f"{len(STEPS) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
