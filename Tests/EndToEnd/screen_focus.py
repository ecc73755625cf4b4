"""Where assistive technology finds the focus after each change of screen in the real program, as a screen reader
would: presses and keys go in, and only the accessible tree comes out. Needs a session bus of its own, as `run`
gives it."""
import json
import pathlib
import sys
import time

import pyatspi
from gi.repository import GLib

from accessible_press import on_the_bus, press, tree

# The sidebar's sections and a screen's tabs are page tabs; everything else pressed here is a push button.
CONTROLS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB)


def passes(test, node):
    """Whether `node` passes `test`; a node that went while it was read, or while the tree was walked around it,
    passes nothing."""
    try:
        return test(node)
    except (GLib.GError, LookupError, ValueError):
        return False


def nodes(root):
    """The tree as it is; a part that goes while it is walked is walked again."""
    while True:
        try:
            return list(tree(root))
        except GLib.GError:
            time.sleep(0.05)


def focused(root):
    """The innermost node that has the focus: the focus scopes around it have it too."""
    found = None
    for node in nodes(root):
        if passes(lambda each: each.getState().contains(pyatspi.STATE_FOCUSED), node):
            found = node
    return found


def following(root, node):
    """The node that comes after `node` in reading order."""
    walked = nodes(root)
    return walked[walked.index(node) + 1]


class Walk:
    """Takes the steps of a session and notes, after each change of screen, which node has the focus."""

    def __init__(self, root, desktop):
        self.root, self.desktop, self.faults = root, desktop, []

    def node(self, test):
        """The first node that passes `test`, once the program shows one."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if found := next((node for node in nodes(self.root) if passes(test, node)), None):
                return found
            time.sleep(0.05)
        sys.exit("FAILED: the program never showed the node sought")

    def press(self, name):
        press(self.node(lambda node: node.getRole() in CONTROLS and node.name.startswith(name)))

    def expect(self, change, what, test):
        """Waits a while for the focus to pass `test`; a wrong focus is noted, and the walk goes on."""
        deadline = time.monotonic() + 10
        while not ((node := focused(self.root)) and passes(test, node)) and time.monotonic() < deadline:
            time.sleep(0.1)
        seen = "nothing" if node is None else f"{node.getRoleName()} {node.name!r}"
        verdict = "ok" if node and passes(test, node) else "WRONG"
        print(f"{verdict}: after {change} the focus is on {seen}" + (f", {node.description!r}" if node and node.description else ""),
              flush=True)
        if verdict != "ok":
            self.faults.append(f"after {change}, wanted {what}")
        return node

    def on_stem(self, node):
        return node.getRole() == pyatspi.ROLE_LABEL and following(self.root, node).name.startswith("選項 A ")

    def step(self):
        """The button that submits and leads on, which ends the question's buttons."""
        self.node(lambda node: node.name.startswith("選項 A "))
        return [node for node in nodes(self.root) if passes(lambda each: each.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and each.name in ("提交答案", "下一題", "查看結果"), node)][-1]

    def submit(self):
        """Chooses A and submits it, once the choice has reached the program."""
        option = self.node(lambda node: node.name.startswith("選項 A "))
        press(option)
        self.node(lambda node: node == option and (node.getState().contains(pyatspi.STATE_SELECTED)
                                                   or node.getState().contains(pyatspi.STATE_CHECKED)))
        press(self.step())
        self.node(lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in ("下一題", "查看結果"))

    def answer_until_wrong(self, change):
        """Answers with A until an answer is wrong, so that a review has something to redo."""
        while True:
            self.submit()
            self.expect(change, "the verdict told by the button that leads on",
                                  lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                  and node.name in ("下一題", "查看結果") and "正確答案：" in node.description)
            wrong = any(passes(lambda each: each.getRole() == pyatspi.ROLE_LABEL and each.name == "答錯了", node)
                        for node in nodes(self.root))
            if wrong or self.step().name != "下一題":
                return
            self.press("下一題")


def main():
    with on_the_bus(sys.argv[1], ":79") as (root, desktop):
        desktop.xdotool("search", "--sync", "--onlyvisible", "--class", "Tovra2027", "windowfocus", "--sync")
        walk = Walk(root, desktop)
        button = lambda name: lambda node: node.getRole() in CONTROLS and node.name == name

        walk.press("開始今日")
        first = walk.expect("starting a quiz", "the question's stem", walk.on_stem)
        first = first.name if first else None
        walk.answer_until_wrong("提交答案")
        walk.press("下一題")
        walk.expect("下一題", "the next question's stem",
                    lambda node: walk.on_stem(node) and node.name != first)
        walk.press("退出")
        walk.expect("退出", "the button that started the quiz", button("開始今日 30 題"))

        walk.press("客觀題")
        walk.press("錯題與收藏")
        walk.press("錯題重做")
        walk.expect("starting a review", "the question's stem", walk.on_stem)
        while (step := walk.step()).name != "查看結果":
            walk.submit() if step.name == "提交答案" else press(step)
        press(step)
        walk.expect("查看結果", "the results' summary",
                    lambda node: node.getRole() == pyatspi.ROLE_PANEL and node.name.startswith("本組練習：正確率 "))
        walk.press("完成")
        # The review began on a tab that the section does not keep, so the section's first control stands for it.
        walk.expect("完成", "the first control of the section", button("專項練習"))

        walk.press("真題模考")
        walk.press("試卷一 半程 50 題")
        walk.expect("starting a mock exam", "the question's stem", walk.on_stem)
        walk.press("交卷")
        walk.press("確認交卷")
        walk.expect("交卷 → results", "the results' summary",
                    lambda node: node.getRole() == pyatspi.ROLE_PANEL and node.name.startswith("本次模考：正確率 "))
        walk.press("完成")

        walk.press("主觀題")
        content = pathlib.Path(sys.argv[1]).parent / "Resources/Content/cases.json"
        titles = {case["title"] for case in json.loads(content.read_text())["cases"]}
        row = walk.node(lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in titles)
        name = row.name
        press(row)
        # The answer is written at once; the case text is read from the pane beside it.
        walk.expect("opening a case", "the answer's editor",
                    lambda node: node.getState().contains(pyatspi.STATE_EDITABLE) and node.name == "作答內容")
        editor = walk.node(lambda node: node.getState().contains(pyatspi.STATE_EDITABLE))
        desktop.xdotool("type", "--delay", "20", "answer")
        walk.node(lambda node: node == editor and "answer" in node.queryText().getText(0, -1))
        walk.press("交卷並對照")
        walk.expect("交卷並對照", "the reference's heading",
                    lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name == "參考要點")
        walk.press("返回")
        walk.expect("返回", "the row that opened the case", button(name))

        if walk.faults:
            sys.exit("FAILED: " + "; ".join(walk.faults))


if __name__ == "__main__":
    main()
