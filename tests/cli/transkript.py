"""Transcripts of tarvik-rechner as the README and the manual page show them: a line "$ command"
and below it what the command prints, its standard output and then its standard error; a last
line "..." stands for more output that is not shown. A command shown without output must end
with status 0. Each command runs in bash, with the built program first on PATH."""
import os
import subprocess
import tempfile


def lies(zeilen):
    """The (command, shown lines) of a transcript given as lines; shown is [] where nothing is."""
    faelle = []
    for zeile in zeilen:
        if zeile.startswith("$ "):
            faelle.append((zeile[2:], []))
        elif faelle:
            faelle[-1][1].append(zeile)
    return faelle


def pruefe(faelle, programm):
    """Runs every case; returns the failures as texts."""
    fehler = []
    with tempfile.TemporaryDirectory(prefix="tarvik-transkript-") as bindir:
        os.symlink(os.path.abspath(programm), os.path.join(bindir, "tarvik-rechner"))
        env = dict(os.environ, PATH=bindir + os.pathsep + os.environ.get("PATH", ""))
        for befehl, gezeigt in faelle:
            r = subprocess.run(["bash", "-c", befehl], env=env, capture_output=True, timeout=120)
            gedruckt = (r.stdout + r.stderr).decode("utf-8", errors="replace")
            if not gezeigt:
                if r.returncode != 0:
                    fehler.append(f"$ {befehl}\n  ended with status {r.returncode}")
                continue
            erwartet = "".join(z + "\n" for z in gezeigt)
            if gezeigt[-1] == "...":
                erwartet = erwartet[: -len("...\n")]
                passt = gedruckt.startswith(erwartet)
            else:
                passt = gedruckt == erwartet
            if not passt:
                fehler.append(f"$ {befehl}\n  shown:   {erwartet!r}\n  printed: {gedruckt!r}")
    return fehler
