#!/usr/bin/env python3
"""tarvik-rechner typed into, its output on a terminal: every command that reads lines from
standard input answers each line before the next one is sent, and a message on standard error
comes after the result it belongs to (both go to the same terminal here).

Usage: terminal_test.py TARVIK-RECHNER
"""
import os
import pty
import select
import subprocess
import sys
import time
import tty

# A hang guard, not a measurement: an answer that has not come by then has failed.
LIMIT_SECONDS = 30

KEINE_ZAHL = 'tarvik-rechner: Zeile 2: "abc" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne Tausendertrennung).\n'
KLAMMERN = ('tarvik-rechner: Zeile 2: Hinweis: "Ca(OH)2" wird wie im Fenster gelesen: Klammern kennt es '
            'nicht. Klammern und Hydrate liest "molmasse --erweitert".\n')

# (arguments, [(line sent, what the terminal shows before the next line is sent)], exit status)
CASES = [
    (["umrechnen", "-", "km", "m"],
     [("1", " 1000\n"), ("abc", "Unzulässige Eingabe\n" + KEINE_ZAHL), ("2,5", " 2500\n")], 1),
    (["molmasse"],
     [("H2O", " 18.01528\n"), ("Ca(OH)2", "Unzulässige Eingabe\n" + KLAMMERN), ("NaCl", " 58.44277\n")], 1),
    (["molmasse", "--erweitert"],
     [("Ca(OH)2", " 74.09268\n"), ("Xq", 'Unzulässige Eingabe\ntarvik-rechner: Zeile 2, Zeichen 1: unbekanntes Element "Xq"\n')], 1),
    (["zusammensetzung"],
     [("H2O", "Formel\tH2O\tH2O\t 18.01528\nH\t2\t 2.01588\t 11.18983\nO\t1\t 15.9994\t 88.81017\n"),
      ("NaCl", "\nFormel\tNaCl\tClNa\t 58.44277\nCl\t1\t 35.453\t 60.66277\nNa\t1\t 22.98977\t 39.33723\n")], 0),
]


def read_until(fd, wanted, got):
    """Reads the terminal until `got` holds `wanted` bytes more; returns them."""
    deadline = time.monotonic() + LIMIT_SECONDS
    start = len(got)
    while len(got) - start < len(wanted):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            break
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # the program closed the terminal
            break
        if not chunk:
            break
        got.extend(chunk)
    return bytes(got[start:])


def run_case(rechner, args, steps, status):
    master, slave = pty.openpty()
    tty.setraw(slave)  # no CR before each LF: the bytes as the program wrote them
    env = dict(os.environ, LC_ALL="C.UTF-8")
    proc = subprocess.Popen([rechner, *args], stdin=subprocess.PIPE, stdout=slave, stderr=slave, env=env)
    os.close(slave)
    problems = []
    got = bytearray()
    try:
        for line, wanted in steps:
            proc.stdin.write(line.encode() + b"\n")
            proc.stdin.flush()
            answer = read_until(master, wanted.encode(), got)
            if answer != wanted.encode():
                problems.append(f"after {line!r}: shown {answer.decode(errors='replace')!r}, "
                                f"wanted {wanted!r} before the next line")
                break
        proc.stdin.close()
        code = proc.wait(timeout=LIMIT_SECONDS)
        rest = read_until(master, b"x", got)
        if rest:
            problems.append(f"after the end of input: {rest.decode(errors='replace')!r}")
        if code != status:
            problems.append(f"exit status {code}, wanted {status}")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        os.close(master)
    return problems


def main():
    rechner = sys.argv[1]
    failures = 0
    for args, steps, status in CASES:
        for p in run_case(rechner, args, steps, status):
            print(f"FAIL: tarvik-rechner {' '.join(args)}: {p}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
