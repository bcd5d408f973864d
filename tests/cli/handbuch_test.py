#!/usr/bin/env python3
"""The manual page tarvik-rechner(1): built the way the build builds it, in a process that finds
no locale at all (so no de_DE), it is the page the build wrote, has its German sections in order,
is clean roff, and its examples print what it shows.

Usage: handbuch_test.py CMAKE HANDBUCHSEITE.CMAKE TARVIK-RECHNER BUILT-PAGE
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache files in the source tree
import transkript  # noqa: E402

ABSCHNITTE = [".SH BEZEICHNUNG", ".SH ÜBERSICHT", ".SH BESCHREIBUNG", ".SH BEFEHLE", ".SH ZAHLEN",
              ".SH EINHEITENNAMEN", ".SH EXIT\\-STATUS", ".SH BEISPIELE", ".SH SIEHE AUCH"]


def roff_text(zeile):
    return zeile.replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")


def main():
    cmake, skript, programm, gebaut = sys.argv[1:5]
    fehler = []
    with tempfile.TemporaryDirectory(prefix="tarvik-handbuch-") as tmp:
        leer = os.path.join(tmp, "keine-locales")
        os.mkdir(leer)
        # German asked for, but no locale to be found: what a build machine without de_DE sees.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LOCPATH": leer,
               "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de"}
        probe = subprocess.run([sys.executable, "-c", "import locale; locale.setlocale(locale.LC_ALL, '')"],
                               env=env, capture_output=True)
        if probe.returncode == 0:
            fehler.append("the de_DE locale is still found; the test does not show what it should")
        seite = os.path.join(tmp, "tarvik-rechner.1")
        r = subprocess.run([cmake, f"-DPROGRAM={programm}", f"-DOUTPUT={seite}", "-P", skript],
                           env=env, capture_output=True, text=True)
        if r.returncode != 0:
            print(r.stdout, r.stderr)
            return 1
        with open(seite, encoding="utf-8") as f:
            text = f.read()
        with open(gebaut, encoding="utf-8") as f:
            if f.read() != text:
                fehler.append("the page built without locales differs from the build's page")

        zeilen = text.split("\n")
        abschnitte = [z for z in zeilen if z.startswith(".SH ")]
        if abschnitte != ABSCHNITTE:
            fehler.append(f"sections {abschnitte}")

        groff = shutil.which("groff")
        if groff:
            g = subprocess.run([groff, "-k", "-man", "-Tutf8", "-ww", "-z", seite], capture_output=True, text=True,
                               env=dict(os.environ, LC_ALL="C"))
            if g.returncode != 0 or g.stderr:
                fehler.append(f"groff: {g.stderr.strip()}")

        beispiele = zeilen[zeilen.index(".SH BEISPIELE") + 2: zeilen.index(".fi")]
        faelle = transkript.lies([roff_text(z) for z in beispiele])
        if not faelle:
            fehler.append("no examples")
        fehler += transkript.pruefe(faelle, programm)

    for f in fehler:
        print("FAIL:", f)
    print(f"{len(fehler)} failures")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
