"""An open dialog of the real program closes off what lies beneath it, as a screen reader and the keyboard meet it:
presses, SetFocus and keys go in, and only the accessible tree comes out. Needs a session bus of its own, as `run`
gives it."""
import sys
import time

import pyatspi

from accessible_press import on_the_bus, press
from first_day import wait_for
from screen_focus import focused, nodes, passes

DIALOGS = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
# The sidebar's sections and a screen's tabs are page tabs; everything else pressed here is a push button.
CONTROLS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB)


def within(node, ancestor):
    def up(node):
        while node is not None:
            if node == ancestor:
                return True
            node = node.parent
        return False
    return passes(up, node)


def showing_beneath(root, dialog):
    """The controls and texts that a reader still finds on show outside the dialog. The window's panes hold the
    dialog, and an empty alert is where toasts appear."""
    return [node for node in nodes(root) if passes(lambda each: each.getState().contains(pyatspi.STATE_SHOWING)
            and each.getRole() not in (pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_LAYERED_PANE)
            and not (each.getRole() == pyatspi.ROLE_ALERT and not each.name)
            and not within(each, dialog) and not within(dialog, each), node)]


def do(node, action):
    actions = node.queryAction()
    actions.doAction([actions.getName(index) for index in range(actions.nActions)].index(action))


class Session:
    def __init__(self, root, desktop):
        self.root, self.desktop = root, desktop

    def find(self, name, roles=CONTROLS):
        return wait_for(f"the program shows {name}", lambda: next(
            (node for node in nodes(self.root)
             if passes(lambda each: each.getRole() in roles and each.name.startswith(name), node)), None))

    def key(self, key):
        self.desktop.xdotool("key", key)

    def closed_off(self, title, beneath):
        """The dialog named `title` is open, closes off `beneath` and everything else, and keeps the focus."""
        dialog = wait_for(f"the outermost dialog is named {title}", lambda: next(
            (node for node in nodes(self.root) if passes(lambda each: each.getRole() in DIALOGS and each.name == title
                                                         and each.parent.getRole() not in DIALOGS, node)), None))
        wait_for(f"nothing beneath {title} is on show", lambda: not showing_beneath(self.root, dialog))
        wait_for(f"{title} has the focus", lambda: within(focused(self.root), dialog))

        do(beneath, "SetFocus")
        wait_for(f"a SetFocus beneath {title} comes back into it", lambda: within(focused(self.root), dialog))
        for _ in range(4):
            self.key("Tab")
            time.sleep(0.2)
            wait_for(f"Tab stays within {title}", lambda: within(focused(self.root), dialog))
        return dialog

    def gone(self, title):
        wait_for(f"{title} closes", lambda: not any(
            passes(lambda each: each.getRole() in DIALOGS and each.name == title, node) for node in nodes(self.root)))


def main():
    with on_the_bus(sys.argv[1], ":80") as (root, desktop):
        desktop.xdotool("search", "--sync", "--onlyvisible", "--class", "Tovra2027", "windowfocus", "--sync")
        session = Session(root, desktop)

        press(session.find("客觀題"))
        press(session.find("真題模考"))
        press(session.find("試卷一 半程 50 題"))
        beneath = session.find("下一題")
        before = len(showing_beneath(root, session.find("交卷")))
        print(f"ok: before the alert, {before} nodes are on show", flush=True)
        if before < 20:
            sys.exit("FAILED: the quiz screen shows too little for the count to mean anything")

        # Escape, Return on the cancelling button and Enter on the confirming one each answer the alert.
        press(session.find("交卷"))
        session.closed_off("確認交卷？", beneath)
        session.key("Escape")
        session.gone("確認交卷？")
        wait_for("the quiz is readable again", lambda: len(showing_beneath(root, session.find("交卷"))) >= before)

        press(session.find("交卷"))
        dialog = session.closed_off("確認交卷？", beneath)
        wait_for("the cancelling button has the focus after Tab", lambda: focused(root).name in ("繼續檢查", "確認交卷"))
        if focused(root).name != "繼續檢查":
            session.key("Tab")
            wait_for("Tab reaches 繼續檢查", lambda: focused(root).name == "繼續檢查")
        session.key("Return")
        session.gone("確認交卷？")
        wait_for("Return kept the paper", lambda: session.find("交卷") and not any(
            passes(lambda each: each.name.startswith("本次模考"), node) for node in nodes(root)))

        press(session.find("交卷"))
        session.closed_off("確認交卷？", beneath)
        while focused(root).name != "確認交卷":
            session.key("Tab")
            time.sleep(0.2)
        session.key("KP_Enter")
        session.gone("確認交卷？")
        session.find("本次模考", (pyatspi.ROLE_PANEL,))
        press(session.find("完成"))

        press(session.find("主觀題"))
        sidebar = session.find("學習總覽")
        press(session.find("案例分析通用三步法"))
        session.closed_off("案例分析通用三步法", sidebar)
        session.key("Escape")
        session.gone("案例分析通用三步法")
        wait_for("the section is readable again", lambda: session.find("主觀題"))

        # A sheet of a screen's own, as the export's, is named by its title too.
        press(session.find("設定"))
        press(session.find("匯出學習資料"))
        session.closed_off("匯出學習資料", sidebar)
        session.key("Escape")
        session.gone("匯出學習資料")


if __name__ == "__main__":
    main()
