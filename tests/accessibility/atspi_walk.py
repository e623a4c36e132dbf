#!/usr/bin/python3
"""Walks every window and dialog of the library through AT-SPI, as a screen reader sees them.

Usage: atspi_walk.py <showcase executable>

Starts the showcase program, has it show each window in turn and checks, through
the AT-SPI registry:
  - no focusable control that is shown lacks a name;
  - the library's drawn widgets have their role and their value;
  - every title-bar button is a push button whose action works: the window really
    minimises, maximises, restores and closes;
  - after a live switch to German, the title-bar buttons carry their German names.
Exits 0 when every check holds, 1 otherwise (each failure printed).
"""
import select
import subprocess
import sys
import time

import pyatspi

APP_NAME = "framework-a11y-showcase"
KINDS = ["window", "messagebox", "progress", "waiting", "input", "color", "font", "about", "update",
         "mainwindow", "hosted", "native", "dialogex"]
# Kinds whose title bar closes them (the waiting dialog has none and refuses to close;
# the native main window's frame is the window manager's).
CLOSABLE = [kind for kind in KINDS if kind not in ("waiting", "native")]
TITLE_BUTTONS = {"Minimize", "Maximize", "Restore", "Close", "Menu"}
GERMAN_BUTTONS = {"Minimize": "Minimieren", "Maximize": "Maximieren", "Restore": "Wiederherstellen",
                  "Close": "Schließen"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


class Showcase:
    def __init__(self, executable):
        self.process = subprocess.Popen([executable], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.expect("ready")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def expect(self, wanted, timeout=10.0):
        """Reads lines until `wanted`; False after `timeout` seconds."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            ready, _, _ = select.select([self.process.stdout], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                break
            line = self.process.stdout.readline()
            if not line:
                break
            if line.strip() == wanted:
                return True
        return False

    def quit(self):
        try:
            self.send("quit")
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()


def find_application(timeout=15.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_window(app, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and showing(window):
                return window
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def check_names(kind, window):
    for node in walk(window):
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING) \
                and not node.name.strip():
            fail("%s: focusable %s without a name" % (kind, node.getRoleName()))


def check_custom_widgets(kind, window):
    nodes = list(walk(window))
    roles = [node.getRole() for node in nodes]
    if kind == "color":
        wells = [n for n in nodes if n.getRole() == pyatspi.ROLE_LIST and n.childCount in (48, 16)]
        if len(wells) != 2:
            fail("color: %d colour wells found, 2 expected" % len(wells))
        for well in wells:
            if not well.name:
                fail("color: a colour well without a name")
            cells = [well.getChildAtIndex(i) for i in range(well.childCount)]
            unnamed = [c for c in cells if c.getRole() != pyatspi.ROLE_LIST_ITEM or not c.name.startswith("#")]
            if unnamed:
                fail("color: %d cells of well %r without role or colour" % (len(unnamed), well.name))
        fields = [n for n in nodes if n.getRole() == pyatspi.ROLE_COLOR_CHOOSER]
        if len(fields) != 1 or not fields[0].name or "Hue" not in fields[0].description:
            fail("color: the hue and saturation field lacks its role, name or value")
        strips = [n for n in nodes if n.getRole() == pyatspi.ROLE_SLIDER]
        if len(strips) != 1 or value_of(strips[0]) is None or not strips[0].name:
            fail("color: the value strip lacks its role, name or value")
        spins = [n for n in nodes if n.getRole() == pyatspi.ROLE_SPIN_BUTTON and showing(n)]
        if len(spins) != 6 or any(value_of(n) is None for n in spins):
            fail("color: %d component editors with values, 6 expected" % len(spins))
    if kind in ("progress", "waiting"):
        busy = [n for n in nodes if n.getRole() == pyatspi.ROLE_PROGRESS_BAR and showing(n)
                and n.getState().contains(pyatspi.STATE_BUSY)]
        if len(busy) != 1 or not busy[0].name or value_of(busy[0]) is None:
            fail("%s: no named busy indicator with a value" % kind)
    if kind == "messagebox":
        if window.getRole() != pyatspi.ROLE_ALERT or "disc is full" not in window.description:
            fail("messagebox: role %s, description %r" % (window.getRoleName(), window.description))
        if "Warning" not in [n.name for n in nodes]:
            fail("messagebox: the icon does not say Warning")
    if kind == "font":
        lists = [n for n in nodes if n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE)
                 and showing(n)]
        if sorted(n.name for n in lists) != ["Font", "Font style", "Size"]:
            fail("font: lists named %r" % [n.name for n in lists])
        if "Sample" not in [n.name for n in nodes if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)]:
            fail("font: no sample named Sample")
    if kind == "update":
        if "Release notes" not in [n.name for n in nodes]:
            fail("update: no release notes named")
    if pyatspi.ROLE_UNKNOWN in roles:
        fail("%s: %d accessible objects of unknown role" % (kind, roles.count(pyatspi.ROLE_UNKNOWN)))


def title_buttons(window):
    return {n.name: n for n in walk(window) if n.name in TITLE_BUTTONS | set(GERMAN_BUTTONS.values())
            and n.getRole() == pyatspi.ROLE_PUSH_BUTTON}


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def check_title_bar_actions(showcase, app):
    showcase.send("show window")
    showcase.expect("shown window")
    window = shown_window(app)
    buttons = title_buttons(window)
    for name in ("Minimize", "Maximize", "Close"):
        if name not in buttons:
            fail("window: no %s push button in the title bar" % name)
            return
    if showing(buttons.get("Restore", buttons["Minimize"])) and "Restore" in buttons:
        fail("window: Restore shown while the window is normal")
    press(buttons["Minimize"])
    if not showcase.expect("state minimized"):
        fail("window: Minimize through AT-SPI did not minimise")
    showcase.send("restore")
    showcase.expect("state normal")
    press(buttons["Maximize"])
    if not showcase.expect("state maximized"):
        fail("window: Maximize through AT-SPI did not maximise")
    window = shown_window(app)
    buttons = title_buttons(window)
    end = time.monotonic() + 5
    while time.monotonic() < end and not ("Restore" in buttons and showing(buttons["Restore"])):
        time.sleep(0.1)
        buttons = title_buttons(shown_window(app))
    if "Restore" not in buttons or not showing(buttons["Restore"]):
        fail("window: no Restore button shown while maximised")
    else:
        press(buttons["Restore"])
        if not showcase.expect("state normal"):
            fail("window: Restore through AT-SPI did not restore")
    press(title_buttons(shown_window(app))["Close"])
    if not showcase.expect("closed window"):
        fail("window: Close through AT-SPI did not close")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    showcase = Showcase(sys.argv[1])
    try:
        app = find_application()
        if app is None:
            fail("the showcase never appeared on the AT-SPI bus")
            return 1
        for kind in KINDS:
            showcase.send("show " + kind)
            if not showcase.expect("shown " + kind):
                fail(kind + ": not shown")
                continue
            window = shown_window(app)
            if window is None:
                fail(kind + ": no window on the AT-SPI bus")
                continue
            check_names(kind, window)
            check_custom_widgets(kind, window)
            if kind in CLOSABLE:
                # The tree of a large dialog may still be filling in over the bus.
                close = title_buttons(window).get("Close")
                end = time.monotonic() + 5
                while close is None and time.monotonic() < end:
                    time.sleep(0.1)
                    window = shown_window(app) or window
                    close = title_buttons(window).get("Close")
                if close is None:
                    fail(kind + ": no Close push button")
                else:
                    press(close)
                    if not showcase.expect("closed " + kind):
                        fail(kind + ": Close through AT-SPI did not close")
            print("walked " + kind, flush=True)
        check_title_bar_actions(showcase, app)

        showcase.send("german")
        if not showcase.expect("german"):
            fail("no German translation to switch to")
        for kind in ("window", "messagebox"):
            showcase.send("show " + kind)
            showcase.expect("shown " + kind)
            window = shown_window(app)
            names = set(title_buttons(window))
            for english, german in GERMAN_BUTTONS.items():
                if english in names:
                    fail("%s: %s still English after the switch" % (kind, english))
            if GERMAN_BUTTONS["Close"] not in names:
                fail("%s: no %s button after the switch (names %r)" % (kind, GERMAN_BUTTONS["Close"], names))
            check_names(kind + " (German)", window)
    finally:
        showcase.quit()
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
