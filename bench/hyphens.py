#!/usr/bin/env python3
"""Times tarvik-rechner molmasse on one formula "C", n hyphens, "H4" from standard input, for
a quarter, half and whole million hyphens (best of 3): the time should grow with n, not with n
squared. (A line stays below the 1 MiB limit of standard input; BM_FuMolmasseHyphens goes on
to 4 million in process.)"""
import subprocess
import sys
import time


def main() -> None:
    exe = sys.argv[1]
    for n in (250_000, 500_000, 1_000_000):
        data = ("C" + "-" * n + "H4\n").encode()
        best = None
        for _ in range(3):
            start = time.perf_counter()
            r = subprocess.run([exe, "molmasse"], input=data, capture_output=True, check=True)
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        assert r.stdout == b" 16.04246\n", r.stdout
        print(f"{n:>9,} hyphens: {best * 1000:.1f} ms")


if __name__ == "__main__":
    main()
