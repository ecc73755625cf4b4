"""Chinese typed through the real input methods, IBus with libpinyin and Fcitx 5 with its pinyin: only X key and
mouse events go in, and what comes out is read from the study file and from the screen's accessible texts."""
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from first_day import require_readable

CASE, CASE_ID = "以法治保障民营经济发展", "case-business-environment"
CARDS = "搜尋考點、規則、法條…"
FIRST_CARD, FIRST_CARD_ID = "罪刑法定与刑法效力", "kp-criminal-law-01"
QUESTIONS = "搜尋題幹、選項或考點…"
LIBPINYIN = "com.github.libpinyin.ibus-libpinyin.libpinyin"
FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""


def wait_for(what, probe, seconds=30, fatal=True):
    deadline = time.monotonic() + seconds
    while not (found := probe()):
        if time.monotonic() > deadline:
            if not fatal:
                print(f"not yet: {what}", flush=True)
                return found
            sys.exit(f"FAILED: {what}")
        time.sleep(0.05)
    print(f"ok: {what}", flush=True)
    return found


def skip(why):
    print(f"SKIPPED: {why}", flush=True)
    sys.exit(0)


@contextlib.contextmanager
def ended(process):
    try:
        yield process
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def running(*command, **options):
    return ended(subprocess.Popen(command, **options))


def succeeds(*command, environment):
    result = subprocess.run(command, env=environment, capture_output=True, encoding="utf-8", timeout=30)
    return result.returncode == 0 and result.stdout.strip()


class Screen:
    """The program's window, seen through its accessibility tree and driven by xdotool."""

    def __init__(self, environment):
        self.environment = environment
        import pyatspi
        self.atspi = pyatspi

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, timeout=30)

    def showing(self, node):
        with contextlib.suppress(Exception):
            if node.getState().contains(self.atspi.STATE_SHOWING):
                yield node
            for child in node:
                yield from self.showing(child)

    def nodes(self):
        for application in self.atspi.Registry.getDesktop(0):
            if application is not None and application.name == "Tovra2027":
                yield from self.showing(application)

    def find(self, name):
        return next((node for node in self.nodes() if node.name == name), None)

    def text(self, name):
        node = self.find(name)
        return None if node is None else node.queryText().getText(0, -1)

    def has(self, prefix):
        return next((node.name for node in self.nodes() if node.name.startswith(prefix)), None)

    def box(self, node):
        return node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)

    def click(self, name):
        node = wait_for(f"{name} is on show", lambda: self.find(name))
        box = self.box(node)
        self.xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2, "click", 1)

    def dialog(self):
        """The open sheet's name and the names of what it shows, or None."""
        # The popup that holds the sheet is a dialog too, without a name: the innermost is the sheet.
        sheets = [node for node in self.nodes() if node.getRole() == self.atspi.ROLE_DIALOG]
        return (sheets[-1].name, {node.name for node in self.showing(sheets[-1])}) if sheets else None

    def first_button_below(self, prefix):
        """The name of the topmost button below the text that starts with `prefix`."""
        top = self.box(wait_for(f"{prefix}… is on show",
                                lambda: next((node for node in self.nodes() if node.name.startswith(prefix)), None)))
        below = [(box.y, node.name) for node in self.nodes() if node.getRole() == self.atspi.ROLE_PUSH_BUTTON
                 and (box := self.box(node)).y >= top.y + top.height]
        return min(below)[1]

    def type(self, keys):
        """Letters are typed one by one; a word in braces is the key of that name."""
        for key in keys.replace("{", " {").replace("}", "} ").split():
            if key.startswith("{"):
                self.xdotool("key", "--delay", 80, key.strip("{}"))
            else:
                self.xdotool("type", "--delay", 80, key)
            time.sleep(0.3)
        time.sleep(0.5)


def case_answers(screen, stored):
    """Types each entry into the case's editor, hands it in and returns what was saved."""
    saved = {}

    def hand_in(keys, expected, *, away=None, read_ahead=False):
        if screen.find("重新作答"):
            screen.click("重新作答")
            wait_for("the editor is empty again", lambda: screen.text("作答內容") == "")
        before = stored()
        screen.type(keys)
        if away:
            screen.click(away)
        if read_ahead:
            screen.click("直接看參考")
            screen.click("返回作答")
        screen.click("交卷並對照")
        wait_for(f"{keys} is handed in", lambda: stored()[0] != before[0] and screen.find("重新作答"))
        saved[keys] = stored()[1]
        print(f"  typed {keys!r}, saved {saved[keys]!r}, expected {expected!r}", flush=True)
        return saved[keys] == expected

    return hand_in


def clicks_while_composing(screen, read, composed):
    """A click on a card or a row while the search above it composes opens what was under the pointer. The
    composition reaches the query as the focus moves on, and the list may narrow after."""
    faults = []

    def opens(section, field, keys, target, sheet):
        """Whether the click on `target` opens `sheet` on it, with the composition in the field."""
        screen.click(section)
        screen.click(field)
        target = target() if callable(target) else target
        screen.type(keys)
        screen.click(target)
        opened = wait_for(f"a sheet opens on {target}", screen.dialog, seconds=5, fatal=False)
        on_target = bool(opened) and target in opened[1]
        if opened:
            if not on_target:
                print(f"  the sheet shows {sorted(name[:20] for name in opened[1] if name)}", flush=True)
            screen.xdotool("key", "Escape")
            wait_for("the sheet is closed", lambda: not screen.dialog())
        # Read once the sheet is closed: an open one hides what lies beneath it.
        shown = screen.text(field)
        print(f"  {section}: typed {keys!r}, clicked {target[:20]!r}; the field shows {shown!r}; "
              f"opened {opened and opened[0]!r}, on what was clicked: {on_target}", flush=True)
        screen.click(field)
        screen.xdotool("key", "ctrl+a", "BackSpace")
        return on_target and opened[0] == sheet and shown == composed[keys]

    if not opens("知識庫", CARDS, "zuixing", FIRST_CARD, FIRST_CARD):
        faults.append("a card clicked while composing")
    print(f"  cards read: {read()}", flush=True)
    if read() != [FIRST_CARD_ID]:
        faults.append("the card read while composing")
    if not opens("真題庫", QUESTIONS, "zhengju", lambda: screen.first_button_below("顯示 "), "題目詳情"):
        faults.append("a row clicked while composing")
    return faults


def quit(screen, process):
    screen.xdotool("key", "ctrl+q")
    wait_for("Ctrl+Q ends the program cleanly", lambda: process.poll() == 0)
    require_readable(screen.environment)


def opened_case(program, environment, screen, ready):
    """The running program on the case, once the input method serves its editor."""
    for _ in range(3):
        process = subprocess.Popen([program], env=environment)
        screen.xdotool("search", "--sync", "--onlyvisible", "--class", "Tovra2027", "windowfocus", "--sync")
        screen.click("主觀題")
        screen.click(CASE)
        wait_for("the editor has the focus", lambda: screen.find("作答內容"))
        # An input method can miss a window that comes up as it starts; then the window is started again.
        if wait_for("the input method is ready", ready, seconds=10, fatal=False):
            return process
        quit(screen, process)
    sys.exit("FAILED: the input method never served the editor")


def check_input_method(program, environment, stored, read, expected, ready=lambda: True):
    screen = Screen(environment)
    faults = []
    with ended(opened_case(program, environment, screen, ready)) as process:
        facts = wait_for("the case's facts are on show", lambda: screen.has("材料一"))
        hand_in = case_answers(screen, stored)

        # The composition on show is handed in once, whether the input method commits it on request or on reset.
        if not hand_in("falv", expected["composing"]):
            faults.append("a composition handed in")
        if not hand_in("falv", expected["composing"], read_ahead=True):
            faults.append("a composition taken past the reference")
        # What the user erased or cancelled stays out of the answer when the focus moves.
        if not hand_in("xianfa{space}zhengju" + "{BackSpace}" * 7, expected["erased"], away=facts):
            faults.append("an erased composition")
        if not hand_in("falv{space}guiding{Escape}", expected["cancelled"], away=facts):
            faults.append("a cancelled composition")

        screen.click("返回")
        for section, field, chip in ("知識庫", CARDS, "刑法"), ("真題庫", QUESTIONS, "2020"):
            screen.click(section)
            screen.click(field)
            screen.type("xingfa{space}hetong{Escape}")
            screen.click(chip)
            time.sleep(0.5)
            shown = screen.text(field)
            print(f"  {section}: typed 'xingfa{{space}}hetong{{Escape}}', the field shows {shown!r}", flush=True)
            if shown != expected["search"]:
                faults.append(f"the search of {section}")
            screen.click(field)
            screen.xdotool("key", "ctrl+a", "BackSpace")
        faults += clicks_while_composing(screen, read, expected["clicked"])

        quit(screen, process)
    return faults


def traditional_query(program, environment):
    """The count that a Traditional query typed through the input method finds in the question bank."""
    screen = Screen(environment)
    with running(program, env=environment) as process:
        screen.xdotool("search", "--sync", "--onlyvisible", "--class", "Tovra2027", "windowfocus", "--sync")
        screen.click("真題庫")
        screen.click(QUESTIONS)
        screen.type("zhengju{space}")
        shown = wait_for("the query is typed", lambda: screen.text(QUESTIONS))
        count = wait_for("the count is on show", lambda: screen.has("顯示 "))
        print(f"  typed 'zhengju{{space}}' with Traditional output: {shown!r}, {count!r}", flush=True)
        quit(screen, process)
    return shown == "證據" and not count.startswith("顯示 0 /")


@contextlib.contextmanager
def ibus(environment):
    """An IBus daemon with libpinyin as the engine of every window."""
    with running("ibus-daemon", "--panel=disable", "--replace", env=environment,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), contextlib.ExitStack() as stack:
        # Its helpers outlive a terminated daemon, so it is asked to end them.
        stack.callback(subprocess.run, ["ibus", "exit"], env=environment, capture_output=True)
        if not wait_for("the IBus daemon is up", lambda: succeeds("ibus", "address", environment=environment)
                        not in (False, "", "(null)")):
            skip("the IBus daemon did not start")
        wait_for("IBus knows libpinyin", lambda: "libpinyin" in (succeeds("ibus", "list-engine", environment=environment) or ""))
        # Setting the engine reports a failure even when it takes effect, so it is read back.
        wait_for("libpinyin is the engine", lambda: subprocess.run(["ibus", "engine", "libpinyin"], env=environment, capture_output=True)
                 and succeeds("ibus", "engine", environment=environment) == "libpinyin")
        yield


def with_ibus(program, environment, stored, read):
    environment = {**environment, "QT_IM_MODULE": "ibus"}
    if not shutil.which("ibus-daemon") or not os.path.exists("/usr/libexec/ibus-engine-libpinyin"):
        skip("IBus or its libpinyin engine is not installed")
    with ibus(environment):
        faults = check_input_method(program, environment, stored, read, {
            "composing": "法律", "erased": "宪法", "cancelled": "法律", "search": "刑法",
            "clicked": {"zuixing": "罪行", "zhengju": "证据"}})
    subprocess.run(["gsettings", "set", LIBPINYIN, "init-simplified-chinese", "false"], env=environment, check=True)
    with ibus(environment):
        if not traditional_query(program, environment):
            faults.append("a Traditional query")
    return faults


def introspect(name, path):
    from gi.repository import Gio, GLib
    with contextlib.suppress(GLib.Error):
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        reply = bus.call_sync(name, path, "org.freedesktop.DBus.Introspectable", "Introspect", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000)
        return reply.unpack()[0]
    return ""


def select_pinyin(environment):
    """Chooses pinyin for the window that has the focus, which Fcitx does not always do by itself."""
    subprocess.run(["fcitx5-remote", "-s", "pinyin"], env=environment, capture_output=True, encoding="utf-8")
    return succeeds("fcitx5-remote", "-n", environment=environment) == "pinyin" \
        and succeeds("fcitx5-remote", environment=environment) == "2"


def with_fcitx(program, environment, stored, read):
    environment = {**environment, "QT_IM_MODULE": "fcitx"}
    if not shutil.which("fcitx5"):
        skip("Fcitx 5 is not installed")
    configuration = pathlib.Path(environment["XDG_CONFIG_HOME"]) / "fcitx5"
    configuration.mkdir(parents=True, exist_ok=True)
    (configuration / "profile").write_text(FCITX_PROFILE)
    (configuration / "config").write_text("[Behavior]\nActiveByDefault=True\nShareInputState=All\n")
    with running("fcitx5", "--disable=cloudpinyin,kimpanel,notificationitem,wayland,waylandim,clipboard,ibusfrontend,fcitx4frontend,xim",
                 env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        if not wait_for("Fcitx 5 is up", lambda: succeeds("fcitx5-remote", environment=environment)):
            skip("Fcitx 5 did not start")
        # Its frontend comes some time after its name, and a window that asks before then gets no input method.
        wait_for("Fcitx 5 serves windows", lambda: "org.fcitx.Fcitx.InputMethod1" in introspect("org.fcitx.Fcitx5", "/org/freedesktop/portal/inputmethod"))
        return check_input_method(program, environment, stored, read, {
            "composing": "fa lv", "erased": "宪法", "cancelled": "法律", "search": "刑法",
            "clicked": {"zuixing": "zui xing", "zhengju": "zheng ju"}},
            ready=lambda: select_pinyin(environment))


BUS_CONFIGURATION = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>{address}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as name:
        folder = pathlib.Path(name)
        study = folder / "study.json"

        def stored():
            """The case's last hand-in: its time and answer."""
            submission = json.loads(study.read_bytes()).get("caseSubmissions", {}).get(CASE_ID, {})
            return submission.get("submittedAt"), submission.get("answer")

        def read():
            """The cards marked as read."""
            return json.loads(study.read_bytes()).get("readKnowledge", [])

        xvfb = ("Xvfb", ":78", "-displayfd", "1", "-screen", "0", "1240x820x24", "-noreset", "-nolisten", "unix")
        # A bus that starts no service by itself: asked for an input method that is not up yet, a session bus
        # would start one of its own, with the machine's configuration, which then takes the test's place.
        configuration = folder / "bus.conf"
        configuration.write_text(BUS_CONFIGURATION.format(address=f"unix:path={folder}/bus"))
        bus = ("dbus-daemon", f"--config-file={configuration}", "--nofork", "--print-address=1")
        with running(*xvfb, stdout=subprocess.PIPE) as display, \
                running(*bus, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as session, contextlib.ExitStack() as stack:
            display.stdout.readline()
            address = session.stdout.readline().strip().decode()
            environment = {
                "PATH": os.environ["PATH"], "LANG": "C.UTF-8", "DISPLAY": ":78", "HOME": name, "XDG_RUNTIME_DIR": name,
                "XDG_CONFIG_HOME": f"{name}/config", "XDG_DATA_HOME": f"{name}/data", "XDG_CACHE_HOME": f"{name}/cache",
                "DBUS_SESSION_BUS_ADDRESS": address, "GSETTINGS_BACKEND": "keyfile", "TOVRA_STORE_PATH": str(study),
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
            os.environ.update(environment)
            stack.enter_context(running("/usr/libexec/at-spi-bus-launcher", "--launch-immediately", env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            faults = []
            # Fcitx first: when it starts after IBus has ended, it serves the window less reliably.
            for name_, check in ("Fcitx 5", with_fcitx), ("IBus", with_ibus):
                print(f"{name_}:", flush=True)
                study.write_text(json.dumps({"settings": {"objectiveDate": 842356800, "subjectiveDate": 845467200,
                                                          "dailyQuestionGoal": 30, "autoRefresh": False}}))
                faults += [f"{name_}: {fault}" for fault in check(program, environment, stored, read)]
        if faults:
            sys.exit("FAILED: " + "; ".join(faults))


if __name__ == "__main__":
    main()
