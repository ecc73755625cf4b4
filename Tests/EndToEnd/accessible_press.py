"""Assistive technology presses the sidebar of the real program: only accessible actions go in, and only the
accessible tree and pixels come out. Needs a session bus of its own, as `run` gives it."""
import contextlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile

import pyatspi

from first_day import Desktop, running, wait_for


def tree(node):
    yield node
    for child in node:
        if child is not None:
            yield from tree(child)


def program():
    return next((application for application in pyatspi.Registry.getDesktop(0)
                 if application and application.name == "Tovra2027"), None)


def named(root, name, role):
    return next((node for node in tree(root) if node.name == name and node.getRole() == role), None)


def press(node):
    """The action that a screen reader's activate command, voice control and switch access call."""
    actions = node.queryAction()
    actions.doAction([actions.getName(index) for index in range(actions.nActions)].index("Press"))


@contextlib.contextmanager
def accessible_program(display):
    """The real program on a display of its own, with a fresh study file and accessibility active before its first
    screen is built; yields its accessible application and the display."""
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        study = folder / "study.json"
        study.write_text(json.dumps({"settings": {"objectiveDate": 842356800, "subjectiveDate": 845467200,
                                                  "dailyQuestionGoal": 30, "autoRefresh": False}}))
        xvfb = ("Xvfb", display, "-displayfd", "1", "-screen", "0", "1240x820x24", "-fbdir", name, "-noreset",
                "-nolisten", "unix")
        with running(*xvfb, stdout=subprocess.PIPE) as server:
            server.stdout.readline()
            environment = {
                "PATH": os.environ["PATH"], "LANG": "C.UTF-8", "DISPLAY": display, "HOME": name, "XDG_RUNTIME_DIR": name,
                "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"], "TOVRA_STORE_PATH": str(study),
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
            with running(sys.argv[1], env=environment):
                yield wait_for("the program is on the accessibility bus", program), Desktop(folder, environment)


def main():
    with accessible_program(":78") as (root, desktop):
        for button, caption in (("考情更新", "EXAM INTELLIGENCE"), ("設定", "SETTINGS")):
            target = wait_for(f"the sidebar offers {button}", lambda: named(root, button, pyatspi.ROLE_PUSH_BUTTON))
            wait_for("the screen stands still", desktop.is_still)
            before = desktop.framebuffer.read_bytes()
            press(target)
            wait_for(f"pressing {button} opens {caption}", lambda: named(root, caption, pyatspi.ROLE_LABEL))
            wait_for("and the window shows it", lambda: desktop.framebuffer.read_bytes() != before)


if __name__ == "__main__":
    main()
