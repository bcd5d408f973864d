#!/usr/bin/env python3
"""Every command the README shows in its sh blocks ("$ " lines) runs, and prints what the README
shows below it: the README is the one place these expectations are written. So do the molar
masses its prose names: "`FORMEL` gives|is|: N", where "there" after N means the windows'
reading (plain molmasse), "exact" the extended one, and neither both; "and M exact" may follow.

Usage: readme_test.py README.md TARVIK-RECHNER
"""
import re
import subprocess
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


ZAHL = r"(-?\d+(?:\.\d+)?)"
BEHAUPTUNG = re.compile(r"`([^`\s]+)`(?: gives| is|:) " + ZAHL + r"(?: (there|exact))?(?: and " + ZAHL + r" (there|exact))?")
LESARTEN = {"there": ["molmasse"], "exact": ["molmasse", "--erweitert"]}


def prosa(text):
    """The README outside its code blocks, its line breaks as blanks."""
    zeilen, drin = [], False
    for zeile in text.split("\n"):
        if zeile.startswith("```"):
            drin = not drin
        elif not drin:
            zeilen.append(zeile)
    return " ".join(zeilen)


def behauptungen(text):
    """(formula, number, command) for every molar mass the prose names."""
    for m in BEHAUPTUNG.finditer(prosa(text)):
        formel, zahl, wo, zahl2, wo2 = m.groups()
        for lesart in ([wo] if wo else ["there", "exact"]):
            yield formel, zahl, LESARTEN[lesart]
        if zahl2:
            yield formel, zahl2, LESARTEN[wo2]


def pruefe_prosa(text, programm):
    gefunden = list(behauptungen(text))
    fehler = []
    for formel, zahl, befehl in gefunden:
        r = subprocess.run([programm, *befehl, formel], capture_output=True, env={"LC_ALL": "C.UTF-8"})
        gedruckt = r.stdout.decode("utf-8", errors="replace").strip()
        if gedruckt != zahl:
            fehler.append(f"the prose says `{formel}` gives {zahl} with {' '.join(befehl)}; it prints {gedruckt!r}")
    return gefunden, fehler


def main():
    readme, programm = sys.argv[1:3]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    faelle = transkript.lies(sh_bloecke(text))
    fehler = transkript.pruefe(faelle, programm)
    gefunden, prosafehler = pruefe_prosa(text, programm)
    for f in fehler + prosafehler:
        print("FAIL:", f)
    print(f"{len(faelle) - len(fehler)} of {len(faelle)} README commands print what the README shows; "
          f"{len(gefunden) - len(prosafehler)} of {len(gefunden)} molar masses in its prose hold")
    return 1 if fehler or prosafehler or not faelle or not gefunden else 0


if __name__ == "__main__":
    sys.exit(main())
