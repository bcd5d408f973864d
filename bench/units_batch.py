#!/usr/bin/env python3
"""The batch form of tarvik-rechner umrechnen against GNU units reading pairs from standard input.

Prints conversions per second of both over 1,000,000 values (tarvik-rechner: median of 5 runs;
GNU units `units -t`: one run, as it is slow) and their ratio, then the peak memory (max RSS)
of tarvik-rechner for 10,000,000 lines against 10 lines (GNU time), and the growth between the
two.
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

COUNT = 1_000_000
LONG = 10_000_000
# Each pair: a value in kilometres to metres; the values vary so no cache can help either side.
SOURCE, TARGET = "km", "m"


def values(n: int, seed: int) -> str:
    rng = random.Random(seed)
    return "".join(f"{rng.uniform(0, 1000):.4f}\n" for _ in range(n))


def timed(cmd, path: str) -> float:
    with open(path, "rb") as inp, open(os.devnull, "wb") as out:
        start = time.perf_counter()
        subprocess.run(cmd, stdin=inp, stdout=out, check=True)
        return time.perf_counter() - start


def max_rss_kib(cmd, path: str) -> int:
    """Peak resident memory of one run, measured by GNU time: a child forked from this large
    Python process would count the parent's pages it started with."""
    with open(path, "rb") as inp, open(os.devnull, "wb") as out:
        res = subprocess.run(["/usr/bin/time", "-f", "%M", *cmd], stdin=inp, stdout=out,
                             stderr=subprocess.PIPE, check=True, text=True)
        return int(res.stderr.strip().splitlines()[-1])


def main() -> None:
    exe = sys.argv[1]
    cmd = [exe, "umrechnen", "-", SOURCE, TARGET]
    tmp = tempfile.mkdtemp(prefix="tarvik-bench-")
    try:
        text = values(COUNT, 1)
        batch = os.path.join(tmp, "values.txt")
        with open(batch, "w") as f:
            f.write(text)
        pairs = os.path.join(tmp, "pairs.txt")
        with open(pairs, "w") as f:
            f.write("".join(f"{v} {SOURCE}\n{TARGET}\n" for v in text.split()))

        median = statistics.median(timed(cmd, batch) for _ in range(5))
        ours = COUNT / median
        print(f"tarvik-rechner umrechnen - {SOURCE} {TARGET}: {COUNT:,} values, median {median * 1000:.0f} ms, "
              f"{ours:,.0f} conversions per second")
        units = shutil.which("units")
        if units:
            theirs_time = timed([units, "-t"], pairs)
            theirs = COUNT / theirs_time
            print(f"GNU units -t: {COUNT:,} pairs, {theirs_time:.1f} s, {theirs:,.0f} conversions per second")
            print(f"ratio: tarvik-rechner converts {ours / theirs:.1f} times as many per second (goal: at least 15)")
        else:
            print("GNU units is not installed (scripts/bootstrap bench): no comparison")

        if not os.path.exists("/usr/bin/time"):
            print("GNU time is not installed (scripts/bootstrap bench): no memory figures")
            return
        short = os.path.join(tmp, "short.txt")
        with open(short, "w") as f:
            f.write(values(10, 2))
        long_path = os.path.join(tmp, "long.txt")
        with open(long_path, "w") as f:
            for k in range(LONG // COUNT):
                f.write(text)
        small = max_rss_kib(cmd, short)
        large = max_rss_kib(cmd, long_path)
        print(f"peak memory (max RSS): 10 lines {small:,} KiB, {LONG:,} lines {large:,} KiB, "
              f"growth {(large - small) / 1024:.2f} MiB (goal: under 1.5 MB)")
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
