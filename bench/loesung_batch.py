#!/usr/bin/env python3
"""Times the batch forms of tarvik-rechner loesung over 200,000 cases each (a mix of the
directions, formulas read every line) and prints cases per second and the resident peak of one run.

Usage: loesung_batch.py TARVIK-RECHNER"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

COUNT = 200_000
FORMULAS = ["NaCl", "CuSO4·5H2O", "KCl", "C6H12O6", "Na2HPO4·12H2O", "HCl", "CaCl2·2H2O"]


def ansetzen(rng):
    m, c, v = f"{rng.uniform(0.1, 50):.4f} g", f"{rng.uniform(0.001, 2):.4f} mol/L", f"{rng.randint(10, 2000)} mL"
    cols = [m, c, v]
    cols[rng.randrange(3)] = ""
    formel = rng.choice(FORMULAS)
    return "\t".join(cols + [formel, "", "99,5"])


def verduennen(rng):
    cols = [f"{rng.uniform(1, 10):.3f} mol/L", f"{rng.randint(1, 50)} mL", f"{rng.uniform(0.01, 0.9):.3f} mol/L",
            f"{rng.randint(100, 1000)} mL"]
    cols[rng.randrange(4)] = ""
    return "\t".join(cols)


def stamm(rng):
    return "\t".join(["37 %", "1,19 g/mL", f"{rng.uniform(0.1, 5):.3f} mol/L", f"{rng.randint(100, 2000)} mL", "", "HCl"])


def peak_kib(exe, sub, path):
    """The resident peak of one run, from GNU time (a forked Python would count its own pages)."""
    with open(path, "rb") as inp:
        r = subprocess.run(["/usr/bin/time", "-f", "%M", exe, "loesung", sub, "-"], stdin=inp,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True, text=True)
    return int(r.stderr.strip().splitlines()[-1])


def time_it(exe, sub, path):
    times = []
    for _ in range(3):
        with open(path, "rb") as inp, open(os.devnull, "wb") as out:
            start = time.perf_counter()
            subprocess.run([exe, "loesung", sub, "-"], stdin=inp, stdout=out, check=True)
            times.append(time.perf_counter() - start)
    return statistics.median(times)


def main() -> None:
    exe = sys.argv[1]
    rng = random.Random(1)
    for sub, make in (("ansetzen", ansetzen), ("verduennen", verduennen), ("stamm", stamm)):
        with tempfile.NamedTemporaryFile("w", delete=False, suffix=".txt", encoding="utf-8") as f:
            f.write("".join(make(rng) + "\n" for _ in range(COUNT)))
            path = f.name
        try:
            median = time_it(exe, sub, path)
            peak = f", peak {peak_kib(exe, sub, path) / 1024:.1f} MiB" if os.path.exists("/usr/bin/time") else ""
            print(f"loesung {sub} -: median {median * 1000:.1f} ms, {COUNT / median / 1e3:.0f} thousand cases per second{peak}")
        finally:
            os.unlink(path)


if __name__ == "__main__":
    main()
