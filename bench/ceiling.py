#!/usr/bin/env python3
"""Plain tarvik-rechner molmasse against its ceiling, bench/molmasse_loop (a hand-written loop for
the same job): the 1,000,000 formulas of cli_throughput.py, first checked to give the same bytes
from both, then timed in rounds that alternate the two; prints the medians and the speed of
molmasse as a share of the loop's. Goal: at least 0.95.

Usage: ceiling.py TARVIK-RECHNER MOLMASSE-LOOP"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_throughput import COUNT, FORMULAS  # noqa: E402

ROUNDS = 7
GOAL = 0.95


def output(cmd, path):
    with open(path, "rb") as inp:
        return subprocess.run(cmd, stdin=inp, capture_output=True, check=True).stdout


def timed(cmd, path):
    with open(path, "rb") as inp, open(os.devnull, "wb") as out:
        start = time.perf_counter()
        subprocess.run(cmd, stdin=inp, stdout=out, check=True)
        return time.perf_counter() - start


def main() -> None:
    rechner = [sys.argv[1], "molmasse"]
    loop = [sys.argv[2]]
    rng = random.Random(1)
    with tempfile.NamedTemporaryFile("w", delete=False, suffix=".txt") as f:
        f.write("".join(rng.choice(FORMULAS) + "\n" for _ in range(COUNT)))
        path = f.name
    try:
        if output(rechner, path) != output(loop, path):
            raise SystemExit("molmasse_loop does not print what tarvik-rechner molmasse prints")
        times = {"molmasse": [], "loop": []}
        for _ in range(ROUNDS):
            times["molmasse"].append(timed(rechner, path))
            times["loop"].append(timed(loop, path))
        m, c = statistics.median(times["molmasse"]), statistics.median(times["loop"])
        print(f"tarvik-rechner molmasse: median {m * 1000:.1f} ms; hand-written loop: median {c * 1000:.1f} ms "
              f"({ROUNDS} alternating rounds, same output)")
        print(f"molmasse / loop: {c / m:.2f} of the loop's speed (goal at least {GOAL:.2f}: "
              f"{'met' if c / m >= GOAL else 'not met'})")
    finally:
        os.unlink(path)


if __name__ == "__main__":
    main()
