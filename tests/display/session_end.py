#!/usr/bin/env python3
"""Real-display test of the desktop's ways in and out: tarvik started with a session file (as the
desktop entry's "tarvik %f" does), a good one and a refused one; state changed with the keyboard;
then ended by SIGTERM or SIGHUP, as a logout or shutdown ends it. The last session must hold the
state the program had.

Usage: session_end.py TARVIK
"""
import os
import signal
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_display import TIMEOUT, display_test, expect  # noqa: E402

# Mode 5 with three components, quantity 22 and a molar mass formula.
SITZUNG = ("01.02.27\r\n 3 \r\n 12.5 \r\n 0 \r\n 5 \r\n"
           "H2O\r\n18.01528\r\n.9982\r\n0\r\n0\r\n0\r\n0\r\n"
           "C2H5OH\r\n46.06844\r\n.789\r\n0\r\n0\r\n0\r\n0\r\n"
           "\"NaCl, fest\"\r\n58.44277\r\n2.16\r\n0\r\n0\r\n0\r\n0\r\n"
           "22\r\nCH3-CH2-OH\r\n")


def last_session(folder):
    with open(os.path.join(folder, "TARVIKLASTSESSION.TVK"), "rb") as f:
        return f.read().decode("cp1252").split("\r\n")


def end_with(proc, signum):
    proc.send_signal(signum)
    proc.wait(timeout=TIMEOUT)
    expect(proc.returncode == 0, f"tarvik ended with status {proc.returncode} after signal {signum}")


def main():
    tarvik = sys.argv[1]
    with display_test(tarvik, "tarvik-session-end-", "tarvik-session-end-failure.png") as test:
        display, folder = test.display, test.folder
        named = os.path.join(folder, "Probe.TVK")
        with open(named, "wb") as f:
            f.write(SITZUNG.encode("cp1252"))
        refused = os.path.join(folder, "Kaputt.TVK")
        with open(refused, "wb") as f:
            f.write(SITZUNG.replace(" 3 \r\n", " 9 \r\n", 1).encode("cp1252"))
        # 1. A good file named on the command line, then mixture mode 2 chosen with the keyboard,
        #    then SIGTERM: the last session has the file's components with the new mode.
        proc = test.start(named, cwd=folder)
        display.focus(display.window("Tarvik - Hilfsprogramm"))
        # The file is loaded by an event posted before the program's event loop starts, so
        # before any key is handled.
        display.keys("alt", "Right", "Down", "Down", "Return")
        display.handled(proc)
        end_with(proc, signal.SIGTERM)
        lines = last_session(folder)
        expect(lines[1:5] == [" 3 ", " 12.5 ", " 0 ", " 2 "], f"session head after SIGTERM: {lines[1:5]}")
        expect(lines[19:22] == ['"NaCl, fest"', "58.44277", "2.16"], f"component 3: {lines[19:22]}")
        expect(lines[26:28] == ["22", "CH3-CH2-OH"], f"quantity and formula: {lines[26:28]}")
        with open(named, "rb") as f:
            expect(f.read() == SITZUNG.encode("cp1252"), "the named session file was written")

        # 2. A refused file: the load error names the line, the start state stays; after OK the
        #    molar mass calculator gets a formula typed, then SIGHUP ends the program.
        os.remove(os.path.join(folder, "TARVIKLASTSESSION.TVK"))
        proc = test.start(refused, cwd=folder)
        box = display.window("Fehler bei Laden Projektfile")
        display.focus(box)
        display.keys("Return")
        display.gone("Fehler bei Laden Projektfile")
        display.focus(display.window("Tarvik - Hilfsprogramm"))
        display.keys("alt", "Right", "Right", "Right", "Return")  # the molar mass calculator
        display.type("C6H12O6")
        display.handled(proc)
        end_with(proc, signal.SIGHUP)
        lines = last_session(folder)
        expect(len(lines) == 22 and lines[21] == "", f"a session of two components: {len(lines)} lines")
        expect(lines[1:5] == [" 2 ", " 100 ", "-1 ", " 0 "], f"start state after SIGHUP: {lines[1:5]}")
        expect(lines[19:21] == ["1", "C6H12O6"], f"quantity and formula: {lines[19:21]}")
        print("session end: %f start with a good and a refused file, SIGTERM and SIGHUP save the state")


if __name__ == "__main__":
    main()
