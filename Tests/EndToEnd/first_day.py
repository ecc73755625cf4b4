"""A new user's first day with the real program: only X events go in, and only pixels and files come out."""
import contextlib
import http.server
import json
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import threading
import time

HEADER = "input,output,A,B,C,D,source\n"
BANK = {
    "mcq_sing_nje.csv": HEADER + "甲入户盗窃后抗拒抓捕，构成何罪？,A,抢劫罪,盗窃罪,抢夺罪,侵占罪,2019\n",
    "mcq_mult_nje.csv": HEADER + "关于善意取得，哪些说法正确？,AB,须为善意,须有对价,无须交付,限于动产,2020\n",
}
CRIMSON = bytes([0x2B, 0x2A, 0x9E])


class Mirror(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = BANK[self.path.rpartition("/")[2]].encode()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


def wait_for(what, probe):
    deadline = time.monotonic() + 90
    while not (found := probe()):
        if time.monotonic() > deadline:
            sys.exit(f"FAILED: {what}")
        time.sleep(0.05)
    print(f"ok: {what}", flush=True)
    return found


@contextlib.contextmanager
def running(*command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


def study_folder(environment):
    """The folder of the study file of a program run with `environment`."""
    store = environment.get("TOVRA_STORE_PATH")
    return pathlib.Path(store).parent if store else pathlib.Path(environment["XDG_DATA_HOME"]) / "Tovra2027"


def require_readable(environment):
    """Fails unless the program read its study file: one it cannot read is warned of at the start and set aside."""
    copies = sorted(path.name for path in study_folder(environment).glob("study.corrupt-*"))
    if copies:
        sys.exit(f"FAILED: the study file was unreadable and set aside as {', '.join(copies)}")


@contextlib.contextmanager
def program_running(program, environment):
    """The program, which must find its study file readable."""
    with running(program, env=environment) as process:
        require_readable(environment)
        yield process
    require_readable(environment)


def failing_threads(folder):
    """A library to preload, which makes the threads fail to start that TOVRA_FAILING_THREADS names."""
    library = folder / "failing-threads.so"
    source = pathlib.Path(__file__).resolve().parent.parent / "Support" / "FailingThreads.cpp"
    subprocess.run(["c++", "-shared", "-fPIC", "-O2", "-DTOVRA_PRELOADED", "-o", library, source], check=True)
    return library


class Desktop:
    def __init__(self, folder, environment):
        self.framebuffer = folder / "Xvfb_screen0"
        self.environment = environment

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, timeout=90)

    def button(self):
        """A point on the lowest filled crimson button, which is a screen's main action; None without one."""
        dump = self.framebuffer.read_bytes()
        height, stride = struct.unpack_from(">I", dump, 20)[0], struct.unpack_from(">I", dump, 48)[0]
        pixels = bytearray(dump[-height * stride:])
        pixels[3::4] = bytes(len(pixels) // 4)
        start = pixels.rfind((CRIMSON + b"\0") * 50)
        return None if start < 0 else (start % stride // 4 + 25, start // stride - 8)

    def click(self, point):
        self.xdotool("mousemove", *point, "click", 1)

    def answer_a_question(self):
        self.click(wait_for("the dashboard offers today's practice", self.button))
        wait_for("the question's submit button is dimmed", lambda: not self.button())

        # Held back until the screen has faded in, as a reader's key would be.
        wait_for("the screen stands still", self.is_still)
        self.xdotool("key", "a")
        self.click(wait_for("the key A chose an option", self.button))

    def is_still(self):
        before = self.framebuffer.read_bytes()
        time.sleep(0.5)
        return before == self.framebuffer.read_bytes()


def first_day(program, folder, environment):
    desktop = Desktop(folder, environment)
    study = folder / "data/Tovra2027/study.json"

    def stored(key):
        return json.loads(study.read_bytes())[key] if study.exists() else {}

    def answers():
        return sum(entry["attempts"] for entry in stored("progress").values())

    @contextlib.contextmanager
    def visit(environment=environment):
        with program_running(program, environment) as process:
            desktop.xdotool("search", "--sync", "--onlyvisible", "--class", "Tovra2027", "windowfocus", "--sync")
            yield
            desktop.xdotool("key", "ctrl+q")
            wait_for("Ctrl+Q ends the program cleanly", lambda: process.poll() == 0)

    with visit():
        wait_for("the first refresh arrives", lambda: "lastRefreshAt" in stored("settings"))
        wait_for("it brought the mirror's questions", lambda: len(stored("remoteQuestions")) == 2)
        desktop.answer_a_question()
        wait_for("the answer is on the disk", lambda: [entry["lastSelected"] for entry in stored("progress").values()] == [["A"]])

    # Every save rewrites the file from memory, so the first answer is still there only if the program read it.
    with visit():
        desktop.answer_a_question()
        wait_for("the first answer was kept beside the second", lambda: answers() == 2)

        before = study.read_bytes()
        second = subprocess.run([program], env=environment, capture_output=True, encoding="utf-8", timeout=90)
        wait_for("a second copy says so and writes nothing",
                 lambda: "晨帆 2027 已在執行" in second.stderr and study.read_bytes() == before)

    # No helper thread of the program's own can start, as under a limit on threads: the window opens all the same.
    with visit({**environment, "LD_PRELOAD": str(failing_threads(folder)), "TOVRA_FAILING_THREADS": "libstdc++"}):
        desktop.answer_a_question()
        wait_for("without helper threads, the earlier answers were read", lambda: answers() == 3)


def main():
    mirror = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Mirror)
    threading.Thread(target=mirror.serve_forever, daemon=True).start()
    origin = f"http://127.0.0.1:{mirror.server_port}"

    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        # Only the abstract socket, which belongs to this namespace, so that no other display is disturbed.
        xvfb = ("Xvfb", ":77", "-displayfd", "1", "-screen", "0", "1240x820x24", "-fbdir", name, "-noreset",
                "-nolisten", "unix")
        with running(*xvfb, stdout=subprocess.PIPE) as display:
            display.stdout.readline()
            first_day(sys.argv[1], folder, {
                "PATH": os.environ["PATH"], "LANG": "C.UTF-8", "DISPLAY": ":77", "HOME": name, "XDG_RUNTIME_DIR": name,
                "XDG_DATA_HOME": str(folder / "data"), "TOVRA_BANK_CDN_HOST": origin, "TOVRA_BANK_RAW_HOST": origin})


if __name__ == "__main__":
    main()
