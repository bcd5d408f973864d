#!/usr/bin/env python3
"""Real-display test: tarvik under Xvfb with the xcb platform, driven with the keyboard through
xdotool. It computes a molar mass, runs a mixture calculation, writes the protocol file through
the real save dialog, ends the program with Esc and checks the files the program wrote.

Usage: real_display.py TARVIK TARVIK_RECHNER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def run(*args, env=None, check=True):
    return subprocess.run(list(args), env=env, check=check, capture_output=True, text=True)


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
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)

    def xdotool(self, *args):
        return run("xdotool", *args, env=self.env, check=False).stdout.strip()

    def window(self, title, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.xdotool("search", "--onlyvisible", "--name", title)
            if found:
                return found.split()[0]
            time.sleep(0.05)
        raise AssertionError(f"window '{title}' did not appear")

    def keys(self, *keys, pause=0.15):
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            time.sleep(pause)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)
        time.sleep(0.2)

    def screenshot(self, path):
        run("import", "-window", "root", path, env=self.env, check=False)

    def close(self):
        self.xvfb.kill()
        self.xvfb.wait()


def on_failure(display, proc, name):
    """A screenshot for the failure report, and no program left running."""
    shot = os.path.join(tempfile.gettempdir(), name)
    display.screenshot(shot)
    if proc and proc.poll() is None:
        proc.kill()
    print("screenshot: " + shot, file=sys.stderr)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    tarvik, rechner = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="tarvik-display-")
    # The program keeps its files beside its program file: run a copy in a folder of our own.
    program = os.path.join(folder, "tarvik")
    shutil.copy2(tarvik, program)
    display = Display()
    proc = None
    try:
        proc = subprocess.Popen([program], env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        main_window = display.window("Tarvik - Hilfsprogramm")
        display.xdotool("windowfocus", "--sync", main_window)
        time.sleep(0.3)

        # Molar mass calculator: Alt selects the menu bar, the third item opens it.
        display.keys("alt", "Right", "Right", "Return")
        time.sleep(0.5)  # an MDI child has no X window of its own to wait for
        display.type("CH3-CH2-OH")
        display.keys("Return")

        # Mixture, mode 1: count, percent option, then the formula of component 1.
        display.keys("alt", "Right", "Down", "Return")
        time.sleep(0.8)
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
        display.xdotool("windowfocus", "--sync", sheet)
        time.sleep(0.3)
        display.keys("Tab", "Tab", "Tab", "space")
        dialog = display.window("Protokoll speichern unter")
        display.xdotool("windowfocus", "--sync", dialog)
        time.sleep(0.3)
        display.keys("Return")
        time.sleep(0.5)
        display.screenshot(os.path.join(folder, "before-exit.png"))

        # Esc closes the window that has the focus; on the main window it ends the program.
        for _ in range(8):
            if proc.poll() is not None:
                break
            for title in ("Ergebnis-Tabelle", "Tarvik - Hilfsprogramm"):
                found = display.xdotool("search", "--onlyvisible", "--name", title)
                if found:
                    display.xdotool("windowfocus", "--sync", found.split()[0])
                    break
            display.keys("Escape", pause=0.4)
        proc.wait(timeout=10)
        expect(proc.returncode == 0, f"tarvik ended with status {proc.returncode}")

        with open(os.path.join(folder, "TARVIKLASTSESSION.TVK"), "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        expect(lines[1:5] == [" 2 ", " 100 ", "-1 ", " 1 "], f"session head: {lines[1:5]}")
        expect(lines[5:8] == ["H2O", "18.01528", "0"], f"component 1: {lines[5:8]}")
        expect(lines[12:15] == ["CH3CH2OH", "46.06844", "0"], f"component 2: {lines[12:15]}")
        expect(lines[19:21] == ["1", "CH3CH2OH"], f"quantity and formula: {lines[19:21]}")

        # The protocol file holds exactly what the command line gives for the same mixture.
        with open(os.path.join(folder, "Prot1.TXT"), "rb") as f:
            protocol = f.read().decode("cp1252")
        same = run(rechner, "mischung", "--modus", "1", "--stoff", "H2O", "-", "0", "50",
                   "--stoff", "CH3-CH2-OH", "-", "0", "").stdout
        # The command line ends its output with a line end; the protocol goes on after it.
        table = same.split("\n\n", 1)[1].rstrip("\n")
        expect(table.replace("\n", "\r\n") in protocol, "protocol file lacks the calculation:\n" + protocol)
        expect("Umrechnung von Stoffmengenanteilen in Massenanteile" in protocol, "mode title missing")
        print("real display: molar mass, mixture, protocol file and last session all as expected")
    except Exception:
        on_failure(display, proc, "tarvik-display-failure.png")
        raise
    finally:
        display.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
