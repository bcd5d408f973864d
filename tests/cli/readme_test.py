#!/usr/bin/env python3
"""Every command the README shows in its sh blocks ("$ " lines) runs, and prints what the README
shows below it: the README is the one place these expectations are written.

Usage: readme_test.py README.md TARVIK-RECHNER
"""
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
import transkript  # noqa: E402


def sh_bloecke(text):
    zeilen, drin = [], False
    for zeile in text.split("\n"):
        if zeile.startswith("```"):
            drin = zeile.strip() == "```sh"
            continue
        if drin:
            zeilen.append(zeile)
    return zeilen


def main():
    readme, programm = sys.argv[1:3]
    with open(readme, encoding="utf-8") as f:
        faelle = transkript.lies(sh_bloecke(f.read()))
    fehler = transkript.pruefe(faelle, programm)
    for f in fehler:
        print("FAIL:", f)
    print(f"{len(faelle) - len(fehler)} of {len(faelle)} README commands print what the README shows")
    return 1 if fehler or not faelle else 0


if __name__ == "__main__":
    sys.exit(main())
