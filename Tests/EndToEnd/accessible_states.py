"""What assistive technology is told of one control of each kind: its role and states as read over the
accessibility bus, with accessibility on before the first screen is built, when the control is first shown and
after a change. Only accessible actions go in. Prints the table it read, and fails on the rows that are untrue.
Needs a session bus of its own, as `run` gives it."""
import http.server
import os
import pathlib
import subprocess
import sys
import threading
import time

import pyatspi

from accessible_press import on_the_bus, tree
from first_day import wait_for

# Holds the question bank's download back until the refresh has been read as running.
RELEASED = threading.Event()


class StillMirror(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        RELEASED.wait(60)
        self.send_error(404)

    def log_message(self, *_):
        pass


TOLD = ("checked", "selected", "expandable", "expanded", "collapsed", "sensitive")


def press_action(node):
    """[the index of the node's Press action], or [] without one."""
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    names = [actions.getName(index) for index in range(actions.nActions)]
    return [names.index("Press")] if "Press" in names else []


class Reader:
    def __init__(self, root):
        self.root = root
        self.rows = []
        self.untrue = []

    def find(self, name, starts=False, control=True, shown=True):
        """The first control on show (or, if not `control`, the first other item; if not `shown`, also one below
        the fold) of that name."""
        def probe():
            return next((node for node in tree(self.root) if (node.getState().contains(pyatspi.STATE_SHOWING) or not shown)
                         and (node.name.startswith(name) if starts else node.name == name)
                         and bool(press_action(node)) == control), None)
        return wait_for(f"{name} is shown", probe)

    def press(self, name, starts=False):
        node = self.find(name, starts)
        node.queryAction().doAction(press_action(node)[0])

    def controls(self):
        """The names of the controls on show, in the order of the tree."""
        return [node.name for node in tree(self.root) if node.getState().contains(pyatspi.STATE_SHOWING)
                and press_action(node)]

    @staticmethod
    def told(node):
        names = {pyatspi.stateToString(state) for state in node.getState().getStates()}
        return node.getRoleName(), {state for state in TOLD if state in names}

    def read(self, kind, moment, name, role, present=(), absent=(), starts=False, shown=True, spoken=None):
        """One row: the control's role, and the states it must and must not have. A change reaches the bus in
        its own time, so a row that is not yet true is read again for a while before it counts as untrue.
        `spoken`, where given, is the name of the role as the program words it."""
        node = self.find(name, starts, control=role != "heading", shown=shown)
        deadline = time.monotonic() + 5
        while True:
            actual_role, states = self.told(node)
            if spoken:
                actual_role += f" ({node.getLocalizedRoleName()})"
            true = actual_role == (f"{role} ({spoken})" if spoken else role) and set(present) <= states and not set(absent) & states
            if true or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.rows.append((kind, moment, node.name[:24], actual_role, " ".join(sorted(states)), "" if true else "✗"))
        if not true:
            self.untrue.append(f"{kind} ({moment}): {actual_role} {sorted(states)}, wanted {role} with "
                               f"{sorted(present)} and without {sorted(absent)}")


def walk(reader):
    read, press = reader.read, reader.press

    read("current section", "first show", "學習總覽", "page tab", ["selected"])
    press("客觀題")
    read("current section", "after a change", "客觀題", "page tab", ["selected"])
    read("former section", "after a change", "學習總覽", "page tab", [], ["selected"])
    read("objective tab", "first show", "專項練習", "page tab", ["selected"])
    read("chip", "first show", "全部", "radio button", ["checked"])
    press("真題模考")
    read("objective tab", "after a change", "真題模考", "page tab", ["selected"])
    read("former tab", "after a change", "專項練習", "page tab", [], ["selected"])
    read("mock paper's button", "first show", "試卷一 半程 50 題 · 90 分鐘", "push button")

    press("學習計劃")
    read("page title", "first show", "學習計劃", "heading")
    read("week header", "first show", "第 1 週", "push button", ["expandable", "expanded"], starts=True)
    names = reader.controls()
    task = names[names.index(next(name for name in names if name.startswith("第 1 週"))) + 1]
    read("plan task", "first show", task, "check box", ["sensitive"], ["checked"])
    press(task)
    read("plan task", "after a change", task, "check box", ["checked"])
    press("第 1 週", starts=True)
    read("week header", "after a change", "第 1 週", "push button", ["expandable", "collapsed"], ["expanded"],
         starts=True)
    press("設定")

    read("daily goal", "first show", "30 題", "radio button", ["checked"])
    read("switch", "first show", "每日檢查大綱、考情與公開題庫", "check box", [], ["checked"])
    press("50 題")
    read("daily goal", "after a change", "50 題", "radio button", ["checked"])
    read("former goal", "after a change", "30 題", "radio button", [], ["checked"])
    press("每日檢查大綱、考情與公開題庫")
    read("switch", "after a change", "每日檢查大綱、考情與公開題庫", "check box", ["checked"])
    press("每日檢查大綱、考情與公開題庫")

    press("立即抓取")
    read("disabled button", "while it runs", "抓取中…", "push button", [], ["sensitive"])
    RELEASED.set()
    read("disabled button", "after it ran", "立即抓取", "push button", ["sensitive"])

    press("匯出學習資料（JSON）")
    read("disabled button", "first show", "上一層", "push button", ["sensitive"])
    read("disabled button", "first show", "儲存", "push button", ["sensitive"])
    for _ in range(len(pathlib.Path(os.environ["HOME"]).parts)):  # up to the root
        press("上一層")
        time.sleep(0.3)
    read("disabled button", "at the root", "上一層", "push button", [], ["sensitive"])
    reader.find("檔案名稱", control=False).queryComponent().grabFocus()
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True, timeout=90)
    read("disabled button", "without a name", "儲存", "push button", [], ["sensitive"])
    press("取消")

    # The tick made above, on the plan as it is built anew.
    press("學習計劃")
    read("plan task", "shown again", task, "check box", ["checked"])
    press("第 1 週", starts=True)

    press("真題庫")
    read("chip", "first show", "全部年份", "radio button", ["checked"])
    read("chip", "first show", "全部題型", "radio button", ["checked"])
    read("chip", "first show", "全部卷別", "radio button", ["checked"])
    # Qt 6.4 tells a menu button as a push button that it calls a button menu; it does not tell "has popup".
    read("menu button", "first show", "全部科目", "push button", spoken="button menu")
    press("2020")
    read("chip", "after a change", "2020", "radio button", ["checked"])
    read("former chip", "after a change", "全部年份", "radio button", [], ["checked"])

    press("考情更新")
    read("source link", "first show", "開啟來源：", "link", starts=True, shown=False)
    read("original link", "first show", "原文：", "link", starts=True, shown=False)
    read("expand button", "first show", "展開：", "push button", ["expandable", "collapsed"], ["expanded"],
         starts=True, shown=False)

    press("知識庫")
    read("subject rail", "first show", "全部考點", "radio button", ["checked"])
    press("刑法")
    read("subject rail", "after a change", "刑法", "radio button", ["checked"])
    read("former subject", "after a change", "全部考點", "radio button", [], ["checked"])

    press("主觀題")
    names = reader.controls()
    case = names[names.index("法治思想") + 1]  # the first case, after the subject chips
    press(case)
    reader.find("作答內容", control=False).queryComponent().grabFocus()
    subprocess.run(["xdotool", "type", "--delay", "20", "answer"], check=True, timeout=90)
    press("交卷並對照")
    reader.find("參考要點", control=False)
    names = reader.controls()
    point = names[names.index("重新作答") + 1]
    read("scoring point", "first show", point, "check box", [], ["checked"])
    press(point)
    read("scoring point", "after a change", point, "check box", ["checked"])

    press("返回")
    press(case)
    read("scoring point", "shown again", point, "check box", ["checked"])
    press("返回")
    press("學習計劃")
    press("開始今日練習")
    read("disabled button", "first show", "提交答案", "push button", [], ["sensitive"])
    option = reader.find("選項 A", starts=True).name
    role = reader.told(reader.find(option))[0]
    read("quiz option", "first show", option, role if role in ("radio button", "check box") else "radio button",
         ["sensitive"], ["checked"])
    press(option)
    read("quiz option", "after a change", option, role if role in ("radio button", "check box") else "radio button",
         ["checked"])
    read("disabled button", "after a change", "提交答案", "push button", ["sensitive"])
    press("提交答案")
    read("quiz option", "after 提交答案", option, role if role in ("radio button", "check box") else "radio button",
         ["checked"], ["sensitive"])
    read("favourite", "first show", "收藏題目", "check box", [], ["checked"])
    press("收藏題目")
    read("favourite", "after a change", "收藏題目", "check box", ["checked"])


def main():
    mirror = http.server.ThreadingHTTPServer(("127.0.0.1", 0), StillMirror)
    threading.Thread(target=mirror.serve_forever, daemon=True).start()
    origin = f"http://127.0.0.1:{mirror.server_address[1]}"
    with on_the_bus(sys.argv[1], ":79", TOVRA_BANK_CDN_HOST=origin, TOVRA_BANK_RAW_HOST=origin) as (root, desktop):
        os.environ.update(DISPLAY=desktop.environment["DISPLAY"], HOME=desktop.environment["HOME"])
        reader = Reader(root)
        walk(reader)
    for row in reader.rows:
        print(" | ".join(row))
    if reader.untrue:
        sys.exit("FAILED:\n" + "\n".join(reader.untrue))

if __name__ == "__main__":
    main()
