#!/usr/bin/env python3
"""Start-up of tarvik under Xvfb against a bare Qt 6 Widgets main window started the same way:
the time until the main window is mapped, in 20 rounds that alternate the two programs, the
lower quartile of each and their ratio; then tarvik's resident memory once its window has drawn
itself. Goals: start-up at most 1.15 of bare Qt, resident memory at most 40 MB.

Usage: startup.py BUILD_FOLDER"""
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the checkout
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "display"))
from real_display import Display  # noqa: E402

ROUNDS = 20
START_GOAL = 1.15
RSS_GOAL_MB = 40


def mapped_after(display, exe, title):
    """Seconds from the start until a window with the title is mapped; the program is ended."""
    start = time.perf_counter()
    proc = subprocess.Popen([exe], env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Looked for as often as xdotool can, so the poll adds little to the time measured.
        while not display.visible("--name", title):
            if proc.poll() is not None or time.perf_counter() - start > 20:
                raise SystemExit(f"{exe}: window '{title}' did not appear")
        return time.perf_counter() - start
    finally:
        proc.kill()
        proc.wait()


def resident_mb(display, exe, title):
    proc = subprocess.Popen([exe], env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        display.settled(display.window(title))
        with open(f"/proc/{proc.pid}/status") as f:
            return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:")) / 1024
    finally:
        proc.kill()
        proc.wait()


def main() -> None:
    build = sys.argv[1]
    tarvik = (os.path.join(build, "src/app/tarvik"), "Tarvik - Hilfsprogramm")
    bare = (os.path.join(build, "bench/tarvik_bare_qt"), "Bare Qt")
    display = Display()
    try:
        times = {tarvik: [], bare: []}
        for _ in range(ROUNDS):
            for program in (tarvik, bare):
                times[program].append(mapped_after(display, *program))
        low = {p: statistics.quantiles(t, n=4)[0] for p, t in times.items()}
        rss = {p: resident_mb(display, *p) for p in (tarvik, bare)}
        print(f"tarvik:  window mapped after {low[tarvik] * 1000:.0f} ms (lower quartile of {ROUNDS}), "
              f"resident {rss[tarvik]:.1f} MB")
        print(f"bare Qt: window mapped after {low[bare] * 1000:.0f} ms (lower quartile of {ROUNDS}), "
              f"resident {rss[bare]:.1f} MB")
        ratio = low[tarvik] / low[bare]
        print(f"start-up tarvik / bare Qt: {ratio:.2f} (goal at most {START_GOAL:.2f}: "
              f"{'met' if ratio <= START_GOAL else 'not met'})")
        print(f"resident memory of tarvik: {rss[tarvik]:.1f} MB (goal at most {RSS_GOAL_MB} MB: "
              f"{'met' if rss[tarvik] <= RSS_GOAL_MB else 'not met'})")
    finally:
        display.close()


if __name__ == "__main__":
    main()
