#!/usr/bin/env python3
"""The Python module tarvik: molmassen over 1,000,000 formulas from a list against
periodictable's formula(f).mass loop (timed on 20,000 and scaled) and against tarvik-rechner
molmasse on the same formulas; umrechnen on a 10,000,000-element array against numpy's own
a * factor and against pint; and the memory one conversion takes beside its input.

Usage: python_modul.py MODULE-FOLDER TARVIK-RECHNER   (run with Debian's /usr/bin/python3)"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
import tracemalloc

import numpy as np

sys.path.insert(0, sys.argv[1])
import tarvik  # noqa: E402

FORMULAS = ["C2H6O", "CH3-CH2-OH", "H2O", "NaCl", "C6H12O6", "H2SO4", "CaCO3", "C8H10N4O2",
            "KMnO4", "Fe2O3"]
COUNT = 1_000_000
ELEMENTS = 10_000_000


def best(f, runs=5):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return min(times)


def rechner(exe, path, args):
    def run():
        with open(path, "rb") as inp, open(os.devnull, "wb") as out:
            subprocess.run([exe, *args], stdin=inp, stdout=out, check=True)
    return statistics.median([best(run, 1) for _ in range(5)])


def main():
    exe = sys.argv[2]
    rng = random.Random(1)
    formeln = [rng.choice(FORMULAS) for _ in range(COUNT)]
    # periodictable reads no hyphens; its loop gets the same formulas without them.
    ohne_striche = [f.replace("-", "") for f in formeln]
    with tempfile.NamedTemporaryFile("w", delete=False, suffix=".txt") as f:
        f.write("".join(x + "\n" for x in formeln))
        path = f.name
    try:
        for erweitert, args in ((False, ["molmasse"]), (True, ["molmasse", "--erweitert"])):
            t = best(lambda: tarvik.molmassen(formeln, erweitert=erweitert))
            c = rechner(exe, path, args)
            print(f"molmassen(erweitert={erweitert}): {t * 1000:.1f} ms for {COUNT:,} formulas "
                  f"({COUNT / t / 1e6:.2f} million/s); tarvik-rechner {' '.join(args)} {c * 1000:.1f} ms: "
                  f"{c / t:.2f}x its speed (goal >= 0.8x)")
    finally:
        os.unlink(path)
    try:
        import periodictable
        teil = 20_000
        p = best(lambda: [periodictable.formula(f).mass for f in ohne_striche[:teil]], 1) * COUNT / teil
        t = best(lambda: tarvik.molmassen(formeln))
        print(f"periodictable formula(f).mass loop: {p:.1f} s for {COUNT:,} formulas (scaled from {teil:,}), "
              f"{COUNT / p:,.0f}/s; molmassen is {p / t:,.0f}x faster (goal >= 300x)")
    except ImportError:
        print("periodictable not installed")

    a = np.random.default_rng(1).random(ELEMENTS) * 1e3
    faktor = 1000 / 0.3048
    t = best(lambda: tarvik.umrechnen(a, "km", "ft"))
    n = best(lambda: a * faktor)
    print(f"umrechnen(10,000,000 float64, km -> ft): {t * 1000:.1f} ms; numpy a * factor {n * 1000:.1f} ms: "
          f"{n / t:.2f}x of that limit (goal >= 0.5x)")
    try:
        import pint
        ureg = pint.UnitRegistry()
        p = best(lambda: ureg.Quantity(a, "km").to("ft").magnitude, 3)
        print(f"pint Quantity(a, 'km').to('ft'): {p * 1000:.1f} ms; umrechnen runs at {p / t:.2f}x its speed")
    except ImportError:
        print("pint not installed")

    for name, feld in (("float64", a), ("int32", np.arange(ELEMENTS, dtype=np.int32))):
        tracemalloc.start()
        aus = tarvik.umrechnen(feld, "km", "ft")
        _, spitze = tracemalloc.get_traced_memory()
        tracemalloc.stop()
        print(f"memory of umrechnen on {name} input ({feld.nbytes / 1e6:.0f} MB): peak {spitze / 1e6:.1f} MB "
              f"beside the input, the output is {aus.nbytes / 1e6:.0f} MB (no copy of the input)")
        del aus


if __name__ == "__main__":
    main()
