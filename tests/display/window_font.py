#!/usr/bin/env python3
"""Real-display test of the first start as the README pictures it: the main window's menus, tool
bar and status bar are set in the program's own proportional font, DejaVu Sans, and the window
has the size of docs/screenshots/hauptfenster.png. Checked twice: with the fonts as installed,
and with fontconfig's default sans-serif resolving to a fixed-pitch face, as on a fresh machine
with only the Liberation fonts, where the window came up 903 px wide in Liberation Mono.
The faces the program really uses are the font files it has mapped into its memory.

Usage: window_font.py TARVIK
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_display import display_test, expect, run, wait_until  # noqa: E402

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "screenshots",
                       "hauptfenster.png")
FONT_FILE = (".ttf", ".otf", ".ttc", ".pfb", ".pfa")

# The system's configuration, but every sans-serif request answered with a fixed-pitch face first.
FIXED_PITCH_DEFAULT = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Liberation Mono</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Sans Serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Liberation Mono</string></edit>
  </match>
</fontconfig>
"""


def picture_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def mapped_fonts(pid):
    with open(f"/proc/{pid}/maps") as f:
        return sorted({line.split(None, 5)[5].strip() for line in f
                       if len(line.split(None, 5)) == 6 and line.rstrip().endswith(FONT_FILE)})


def faces(files):
    """(family, fixed pitch) of each font file."""
    out = run("fc-query", "-f", "%{family[0]}\t%{spacing}\n", *files).stdout
    return sorted({(family, spacing == "100") for family, spacing in
                   (line.split("\t") for line in out.splitlines())})


def geometry(display, window):
    values = dict(line.split("=", 1) for line in display.xdotool("getwindowgeometry", "--shell", window).splitlines())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def check(test, label, extra_env):
    display = test.display
    proc = test.start(env=dict(display.env, **extra_env), cwd=test.folder)
    main_window = display.window("Tarvik - Hilfsprogramm")
    used = faces(wait_until(lambda: mapped_fonts(proc.pid), "font file mapped by tarvik"))
    expect(used == [("DejaVu Sans", False)], f"{label}: the main window uses {used}, not DejaVu Sans alone")
    size = geometry(display, main_window)
    expect(size == picture_size(PICTURE),
           f"{label}: the main window is {size[0]}x{size[1]}, the picture {picture_size(PICTURE)}")
    test.stop()


def main():
    tarvik = sys.argv[1]
    with display_test(tarvik, "tarvik-window-font-", "tarvik-window-font-failure.png") as test:
        config = os.path.join(test.folder, "fixed-pitch-default.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write(FIXED_PITCH_DEFAULT)
        check(test, "fonts as installed", {})
        check(test, "sans-serif resolving to a fixed-pitch face", {"FONTCONFIG_FILE": config})
        print("window font: DejaVu Sans and the pictured size, also where sans-serif is fixed-pitch")


if __name__ == "__main__":
    main()
