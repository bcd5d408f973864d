#!/usr/bin/env python3
"""Start-up of tarvik under Xvfb: time until its main window is mapped (median of several runs)
and resident memory, against a bare Qt 6 Widgets program started the same way."""
import os
import statistics
import subprocess
import sys
import time

RUNS = 7


def wait_mapped(title: str, env: dict, deadline: float) -> bool:
    while time.perf_counter() < deadline:
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           env=env, capture_output=True)
        if r.returncode == 0 and r.stdout.strip():
            return True
        time.sleep(0.002)
    return False


def rss_mb(pid: int) -> float:
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def measure(exe: str, title: str, env: dict):
    times, rss = [], []
    for _ in range(RUNS):
        start = time.perf_counter()
        p = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ok = wait_mapped(title, env, start + 20)
        elapsed = time.perf_counter() - start
        time.sleep(0.3)  # let it settle before reading its memory
        mem = rss_mb(p.pid)
        p.kill()
        p.wait()
        if not ok:
            raise SystemExit(f"{exe}: window '{title}' did not appear")
        times.append(elapsed)
        rss.append(mem)
    return statistics.median(times), statistics.median(rss)


def main() -> None:
    build = sys.argv[1]
    # Xvfb picks a free display itself and writes its number to the pipe; -noreset keeps it
    # from resetting (and dropping new connections) whenever its last client goes.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        display = ":" + f.readline().strip()
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        tarvik = measure(os.path.join(build, "src/app/tarvik"), "Tarvik - Hilfsprogramm", env)
        bare = measure(os.path.join(build, "bench/tarvik_bare_qt"), "Bare Qt", env)
        print(f"tarvik:  window mapped after {tarvik[0] * 1000:.0f} ms (median of {RUNS}), "
              f"resident {tarvik[1]:.1f} MB")
        print(f"bare Qt: window mapped after {bare[0] * 1000:.0f} ms (median of {RUNS}), "
              f"resident {bare[1]:.1f} MB")
        print(f"ratio tarvik / bare Qt: {tarvik[0] / bare[0]:.2f}")
    finally:
        xvfb.kill()
        xvfb.wait()


if __name__ == "__main__":
    main()
