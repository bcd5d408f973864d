#!/usr/bin/env python3
"""Real-display test: tarvik under Xvfb with the xcb platform, driven with the keyboard through
xdotool. It computes a molar mass, runs a mixture calculation, writes the protocol file through
the real save dialog, ends the program with Esc and checks the files the program wrote.

Usage: real_display.py TARVIK TARVIK_RECHNER
"""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time


# Every wait is for a condition, never for a fixed time; this is the longest any may take.
TIMEOUT = 20.0
POLL = 0.02  # between two looks at a condition


def run(*args, env=None, check=True):
    return subprocess.run(list(args), env=env, check=check, capture_output=True, text=True)


def wait_until(condition, what, timeout=TIMEOUT):
    """Looks at condition() until it gives a true value, and returns that value; fails with
    "what" when timeout seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"no {what} within {timeout:.0f} s")
        time.sleep(POLL)


class Display:
    def __init__(self):
        read_end, write_end = os.pipe()
        # -noreset: the server must not reset (and drop connections) when a client leaves.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            self.name = ":" + f.readline().strip()
        # A settings folder of its own, so the user's last inputs never show in a test or a picture.
        self.config = tempfile.mkdtemp(prefix="tarvik-config-")
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                        XDG_CONFIG_HOME=self.config)
        self.env.pop("WAYLAND_DISPLAY", None)

    def xdotool(self, *args):
        return run("xdotool", *args, env=self.env, check=False).stdout.strip()

    def visible(self, *search):
        return self.xdotool("search", "--onlyvisible", *search).split()

    def window(self, title):
        """The first visible window whose title matches, once it is mapped."""
        return wait_until(lambda: self.visible("--name", title), f"window '{title}'")[0]

    def gone(self, title):
        wait_until(lambda: not self.visible("--name", title), f"closing of window '{title}'")

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    # The program handles keys in the order they are sent, and a key that opens a window of
    # the main window (an MDI child) gives it the focus at once; so keys need no pauses. Only a
    # new top-level window must be waited for and focused before it gets keys.
    def keys(self, *keys):
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def handled(self, proc):
        """Returns once the program has handled every key sent so far, or has ended: the context
        menu that the Menu key opens on the focused control can only appear after them, and Esc
        closes it again. Needs a control with the focus (a field, a button of an MDI window)."""
        pid = str(proc.pid)
        before = set(self.visible("--pid", pid))
        self.keys("Menu")
        menu = wait_until(lambda: proc.poll() is not None or set(self.visible("--pid", pid)) - before,
                          "context menu after the keys sent")
        if proc.poll() is not None:
            return
        self.keys("Escape")
        wait_until(lambda: proc.poll() is not None or not set(self.visible("--pid", pid)) & menu,
                   "closing of the context menu")

    def image(self, window):
        """The window's pixels, as rows of bytes (xwd's dump without its header)."""
        dump = subprocess.run(["xwd", "-silent", "-id", window], env=self.env, capture_output=True).stdout
        if len(dump) < 100:
            return None
        field = lambda i: int.from_bytes(dump[4 * i:4 * i + 4], "big")  # the header is big-endian
        header, height, bytes_per_line, colours = field(0), field(5), field(12), field(19)
        pixels = dump[header + 12 * colours:]
        return [pixels[r * bytes_per_line:(r + 1) * bytes_per_line] for r in range(height)]

    def settled(self, window, unlike=None):
        """Waits until the window has drawn a picture other than `unlike` (the one before the last
        keys) and shows it in two looks one after the other, and returns that picture. A picture
        of one colour from top to bottom is a window not drawn yet."""
        last = [None]

        def drawn_and_steady():
            now = self.image(window)
            steady = now is not None and now == last[0] and now != unlike and len(set(now)) > 1
            last[0] = now
            return steady
        wait_until(drawn_and_steady, "steady picture of the window")
        return last[0]

    def screenshot(self, path):
        run("import", "-window", "root", path, env=self.env, check=False)

    def close(self):
        self.xvfb.kill()
        self.xvfb.wait()
        shutil.rmtree(self.config, ignore_errors=True)


def on_failure(display, proc, name):
    """A screenshot for the failure report, and no program left running."""
    shot = os.path.join(tempfile.gettempdir(), name)
    display.screenshot(shot)
    if proc and proc.poll() is None:
        proc.kill()
    print("screenshot: " + shot, file=sys.stderr)


def program_copy(tarvik, prefix):
    """A folder of the test's own with a copy of the program in it: the program keeps its files
    beside its program file. Returns the folder and the copy."""
    folder = tempfile.mkdtemp(prefix=prefix)
    program = os.path.join(folder, "tarvik")
    shutil.copy2(tarvik, program)
    return folder, program


class DisplayTest:
    """One test's display, folder and program copy, and the program it runs at the moment."""

    def __init__(self, folder, program, display):
        self.folder, self.program, self.display = folder, program, display
        self.proc = None

    def start(self, *args, **popen):
        """Starts the program copy with `args` on the display; the previous run is stopped."""
        self.stop()
        popen.setdefault("env", self.display.env)
        self.proc = subprocess.Popen([self.program, *args], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **popen)
        return self.proc

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


@contextlib.contextmanager
def display_test(tarvik, prefix, failure_picture):
    """The one set-up and teardown of every display test: a folder with a program copy and an
    Xvfb display; a failure leaves a screenshot named `failure_picture`, and at the end no
    program, display or folder is left behind."""
    folder, program = program_copy(tarvik, prefix)
    test = DisplayTest(folder, program, Display())
    try:
        yield test
    except Exception:
        on_failure(test.display, test.proc, failure_picture)
        raise
    finally:
        test.stop()
        test.display.close()
        shutil.rmtree(folder, ignore_errors=True)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    tarvik, rechner = sys.argv[1], sys.argv[2]
    with display_test(tarvik, "tarvik-display-", "tarvik-display-failure.png") as test:
        display, folder = test.display, test.folder
        proc = test.start()
        main_window = display.window("Tarvik - Hilfsprogramm")
        display.focus(main_window)

        # Molar mass calculator: Alt selects the menu bar, the fourth item opens it.
        display.keys("alt", "Right", "Right", "Right", "Return")
        display.type("CH3-CH2-OH")
        display.keys("Return")

        # Mixture, mode 1: count, percent option, then the formula of component 1.
        display.keys("alt", "Right", "Down", "Return")
        display.keys("Tab", "Tab")
        display.type("H2O")
        display.keys("Return")
        display.type("CH3-CH2-OH")
        # Tab to "Molmassen aus Formeln  berechnen", press it, on to the first given value.
        display.keys("Tab", "Tab", "space", "Tab")
        display.type("50")
        display.keys("Return")  # Enter in the last given field runs the calculation

        # Protocol sheet: "Protokoll zeigen", then "File schreiben (.TXT)" and accept Prot1.TXT.
        display.keys("Tab", "Tab", "Tab", "space")
        sheet = display.window("Ergebnis-Tabelle")
        display.focus(sheet)
        display.keys("Tab", "Tab", "Tab", "space")
        dialog = display.window("Protokoll speichern unter")
        display.focus(dialog)
        display.keys("Return")
        protocol_file = os.path.join(folder, "Prot1.TXT")
        wait_until(lambda: os.path.exists(protocol_file), "protocol file " + protocol_file)
        display.gone("Protokoll speichern unter")

        # Esc closes the window that has the focus: the sheet, then the two MDI windows; on the
        # main window it ends the program.
        display.focus(sheet)
        display.keys("Escape")
        display.gone("Ergebnis-Tabelle")
        display.focus(main_window)
        display.keys("Escape", "Escape", "Escape")
        proc.wait(timeout=TIMEOUT)
        expect(proc.returncode == 0, f"tarvik ended with status {proc.returncode}")

        with open(os.path.join(folder, "TARVIKLASTSESSION.TVK"), "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        expect(lines[1:5] == [" 2 ", " 100 ", "-1 ", " 1 "], f"session head: {lines[1:5]}")
        expect(lines[5:8] == ["H2O", "18.01528", "0"], f"component 1: {lines[5:8]}")
        expect(lines[12:15] == ["CH3CH2OH", "46.06844", "0"], f"component 2: {lines[12:15]}")
        expect(lines[19:21] == ["1", "CH3CH2OH"], f"quantity and formula: {lines[19:21]}")

        # The protocol file holds exactly what the command line gives for the same mixture.
        with open(protocol_file, "rb") as f:
            protocol = f.read().decode("cp1252")
        same = run(rechner, "mischung", "--modus", "1", "--stoff", "H2O", "-", "0", "50",
                   "--stoff", "CH3-CH2-OH", "-", "0", "").stdout
        # The command line ends its output with a line end; the protocol goes on after it.
        table = same.split("\n\n", 1)[1].rstrip("\n")
        expect(table.replace("\n", "\r\n") in protocol, "protocol file lacks the calculation:\n" + protocol)
        expect("Umrechnung von Stoffmengenanteilen in Massenanteile" in protocol, "mode title missing")
        print("real display: molar mass, mixture, protocol file and last session all as expected")


if __name__ == "__main__":
    main()
