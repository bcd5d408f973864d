#!/usr/bin/env python3
"""Times tarvik-rechner molmasse over 1,000,000 typical formulas and prints formulas per second.

Usage: cli_throughput.py TARVIK-RECHNER [ARGUMENT...]; the arguments replace "molmasse", so
"molmasse --erweitert" times the extended reading on the same input."""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

FORMULAS = ["C2H6O", "CH3-CH2-OH", "H2O", "NaCl", "C6H12O6", "H2SO4", "CaCO3", "C8H10N4O2",
            "KMnO4", "Fe2O3"]
COUNT = 1_000_000


def main() -> None:
    exe = sys.argv[1]
    command = sys.argv[2:] or ["molmasse"]
    rng = random.Random(1)
    with tempfile.NamedTemporaryFile("w", delete=False, suffix=".txt") as f:
        f.write("".join(rng.choice(FORMULAS) + "\n" for _ in range(COUNT)))
        path = f.name
    try:
        times = []
        for _ in range(5):
            with open(path, "rb") as inp, open(os.devnull, "wb") as out:
                start = time.perf_counter()
                subprocess.run([exe, *command], stdin=inp, stdout=out, check=True)
                times.append(time.perf_counter() - start)
        median = statistics.median(times)
        print(f"median {median * 1000:.1f} ms, {COUNT / median / 1e6:.2f} million formulas per second")
    finally:
        os.unlink(path)


if __name__ == "__main__":
    main()
