#!/usr/bin/python3
"""The program as a screen reader sees it and drives it.

Run by tests/desktop.sh atspi, which starts a session bus with the
accessibility bus: the program is started with accessibility on and then
reached through AT-SPI only (pyatspi, as Orca does). Every window's tree is
walked (role, name, states); two persons are entered with actions and typed
text alone; the chart is opened, its views switched and its day moved, with
its description read after each; a message box is read; the program ends
through its exit window.

Usage: atspi_session.py PROGRAM
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TITLE = "Vorel Biorhythm Compatibility v1.20"
MESSAGE_TITLE = "Vorel Biorhythm Compatibility"

# What a screen reader announces for a control that takes the focus or acts.
# Roles are compared as AT-SPI's constants: their names change between
# releases (a push button is "button" from at-spi2-core 2.52 on).
ANNOUNCED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_CHART,
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def wait_for(find, what, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"{what} did not come")


def descendants(node):
    # A window that is going away while it is walked ends its walk there.
    try:
        children = [child for child in node if child is not None]
    except GLib.GError:
        return
    for child in children:
        yield child
        yield from descendants(child)


def state(node, which):
    try:
        return node.getState().contains(which)
    except Exception:
        return False


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def find(window, role, name):
    # A menu's entries are there to act on while the menu is closed.
    for node in descendants(window):
        try:
            if node.getRole() == role and node.name == name and (
                    role == pyatspi.ROLE_MENU_ITEM or state(node, pyatspi.STATE_SHOWING)):
                return node
        except GLib.GError:
            continue
    return None


def need(window, role, name):
    node = wait_for(lambda: find(window, role, name), f'the {role} "{name}"')
    return node


def press(node):
    names = action_names(node)
    for wanted in ("Press", "press", "click", "Toggle", "toggle"):
        if wanted in names:
            node.queryAction().doAction(names.index(wanted))
            return
    raise AssertionError(f'"{node.name}" ({node.getRoleName()}) has no action to press: {names}')


def type_text(node, text):
    node.queryEditableText().setTextContents(text)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name


def windows(application, name=None):
    found = []
    for child in descendants_of_one_level(application):
        try:
            if state(child, pyatspi.STATE_SHOWING) and (name is None or child.name == name):
                found.append(child)
        except GLib.GError:
            continue
    return found


def descendants_of_one_level(node):
    try:
        return [child for child in node if child is not None]
    except GLib.GError:
        return []


def focused(application):
    for window in windows(application):
        for node in descendants(window):
            if state(node, pyatspi.STATE_FOCUSED):
                return node
    return None


def check_tree(window, what):
    """Every control that takes the focus or acts has a name and a role a
    screen reader announces."""
    controls = 0
    for node in descendants(window):
        role = node.getRole()
        acts = any(name in ("Press", "press", "click", "Toggle") for name in action_names(node))
        if not (state(node, pyatspi.STATE_FOCUSABLE) or acts) or role in (pyatspi.ROLE_MENU_BAR,
                                                                           pyatspi.ROLE_POPUP_MENU):
            continue
        controls += 1
        check(node.name.strip() != "", f"{what}: a {node.getRoleName()} without a name")
        check(role in ANNOUNCED_ROLES, f'{what}: "{node.name}" is announced as "{node.getRoleName()}"')
    check(controls > 0, f"{what}: no control found")


def check_focus_named(application, what):
    node = wait_for(lambda: focused(application), f"the focus in {what}")
    check(node.name.strip() != "", f"{what}: the focused {node.getRoleName()} has no name")
    return node


def read_message_and_close(application):
    box = wait_for(lambda: windows(application, MESSAGE_TITLE), "a message box")[0]
    text = " ".join(node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL and node.name)
    press(need(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(lambda: not windows(application, MESSAGE_TITLE), "the message box to close")
    return text


def enter_person(application, entry, name, colour):
    type_text(need(entry, pyatspi.ROLE_TEXT, "Person's Name"), name)
    press(need(entry, pyatspi.ROLE_RADIO_BUTTON, "Male"))
    press(wait_for(lambda: next((node for node in descendants(entry)
                                 if node.name.startswith("Color #") and state(node, pyatspi.STATE_SHOWING)), None),
                   "the colour swatch"))
    # Qt's own colour chooser: its colour grids are not named controls, so
    # the colour is set through its red, green and blue boxes.
    chooser = wait_for(lambda: windows(application, "Select Color"), "the colour chooser")[0]
    for box, value in zip(("Red:", "Green:", "Blue:"), colour):
        need(chooser, pyatspi.ROLE_SPIN_BUTTON, box).queryValue().currentValue = value
    press(need(chooser, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for(lambda: not windows(application, "Select Color"), "the colour chooser to close")
    press(need(entry, pyatspi.ROLE_PUSH_BUTTON, "Next"))


def canvas_description(chart):
    return need(chart, pyatspi.ROLE_CHART, "Biorhythm chart").description


def session(program):
    home = tempfile.mkdtemp()
    environment = dict(os.environ, HOME=home)
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program], env=environment)
    try:
        application = wait_for(
            lambda: next((app for app in pyatspi.Registry.getDesktop(0)
                          if app is not None and app.get_process_id() == process.pid), None),
            "the program on the accessibility bus")

        entry = wait_for(lambda: windows(application, TITLE), "the entry window")[0]
        check_tree(entry, "the entry window")
        check_focus_named(application, "the entry window")

        # Help > About Software: the About window, read and closed.
        press(need(entry, pyatspi.ROLE_MENU_ITEM, "About Software"))
        about = wait_for(lambda: next((window for window in windows(application, TITLE)
                                       if find(window, pyatspi.ROLE_PUSH_BUTTON, "OK")), None), "the About window")
        check_tree(about, "the About window")
        press(need(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for(lambda: len(windows(application, TITLE)) == 1, "the About window to close")

        # A second copy says that one is running.
        second = subprocess.Popen([program], env=environment)
        second_application = wait_for(
            lambda: next((app for app in pyatspi.Registry.getDesktop(0)
                          if app is not None and app.get_process_id() == second.pid), None),
            "the second copy on the accessibility bus")
        check(read_message_and_close(second_application) == "Application is already running",
              "the second copy's message")
        check(second.wait(timeout=10) == 0, "the second copy did not end with code 0")

        # Next with no name: the message says why.
        press(need(entry, pyatspi.ROLE_PUSH_BUTTON, "Next"))
        check(read_message_and_close(application) == "Name Cannot Be Blank", "the blank-name message")

        enter_person(application, entry, "Ann", (0xC0, 0x00, 0x00))
        wait_for(lambda: find(entry, pyatspi.ROLE_LABEL, "You are yet to enter the details for 1 Person(s)"),
                 "the count after the first person")
        enter_person(application, entry, "Bob", (0x00, 0x60, 0xC0))
        view = need(entry, pyatspi.ROLE_PUSH_BUTTON, "View Result")
        wait_for(lambda: state(view, pyatspi.STATE_ENABLED), "View Result to be enabled")
        press(view)

        chart = wait_for(lambda: next((window for window in windows(application, TITLE)
                                       if find(window, pyatspi.ROLE_CHART, "Biorhythm chart")), None), "the chart window")
        check_tree(chart, "the chart window")
        description = canvas_description(chart)
        check(description.startswith("Physical cycle around ") and "Ann in #C00000" in description
              and "Bob in #0060C0" in description, f"the physical view's description: {description}")
        press(need(chart, pyatspi.ROLE_PUSH_BUTTON, "Emotional"))
        wait_for(lambda: canvas_description(chart).startswith("Emotional cycle around"), "the emotional view")
        press(need(chart, pyatspi.ROLE_PUSH_BUTTON, "Intellectual"))
        wait_for(lambda: canvas_description(chart).startswith("Intellectual cycle around"), "the intellectual view")
        before = canvas_description(chart)
        press(need(chart, pyatspi.ROLE_PUSH_BUTTON, "Next day"))
        wait_for(lambda: canvas_description(chart) != before, "the next day in the description")
        check(canvas_description(chart).startswith("Intellectual cycle around"), "the view after a day forward")
        check_focus_named(application, "the chart window")

        # The chart's File > Exit; the exit window comes up with the focus on Exit.
        press(need(chart, pyatspi.ROLE_MENU_ITEM, "Exit"))
        exit_window = wait_for(lambda: next((window for window in windows(application, TITLE)
                                             if find(window, pyatspi.ROLE_PUSH_BUTTON, "Refer A Friend Now")), None),
                               "the exit window")
        check_tree(exit_window, "the exit window")
        focus = check_focus_named(application, "the exit window")
        check(focus.name == "Exit", f'the exit window\'s focus is on "{focus.name}", not on Exit')
        press(need(exit_window, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
        check(process.wait(timeout=10) == 0, "the program did not end with code 0")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        session(sys.argv[1])
    except AssertionError as error:
        failures.append(str(error))
        print("FAIL:", error, flush=True)
    if failures:
        print(f"0 passed, {len(failures)} failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
