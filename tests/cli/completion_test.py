#!/usr/bin/env python3
"""The bash completion of tarvik-rechner in a real interactive bash on a terminal: each case
types a command line with TAB where a user would press it, lets readline and bash complete and
run it, and compares what the completed command printed and its exit status.

Usage: completion_test.py TARVIK-RECHNER COMPLETION-SCRIPT FIXTURES
"""
import os
import pty
import re
import select
import shutil
import sys
import tempfile
import time

# A hang guard, not a measurement: a case that has not finished by then has failed.
LIMIT_SECONDS = 60


class Bash:
    def __init__(self, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.transcript = b""

    def send(self, text):
        os.write(self.fd, text.encode())

    def wait_for(self, pattern):
        """Reads until `pattern` (bytes regex) appears after what was already matched."""
        deadline = time.monotonic() + LIMIT_SECONDS
        start = len(self.transcript)
        while True:
            m = re.compile(pattern).search(self.transcript, start)
            if m:
                return m
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise TimeoutError(self.transcript[-2000:].decode(errors="replace"))
            ready, _, _ = select.select([self.fd], [], [], remaining)
            if ready:
                try:
                    chunk = os.read(self.fd, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    raise EOFError(self.transcript[-2000:].decode(errors="replace"))
                self.transcript += chunk

    def close(self):
        self.send("exit\n")
        os.waitpid(self.pid, 0)


def main():
    prog, script, fixtures = sys.argv[1:4]
    tmp = tempfile.mkdtemp(prefix="tarvik-completion-")
    try:
        bindir = os.path.join(tmp, "bin")
        os.mkdir(bindir)
        os.symlink(os.path.abspath(prog), os.path.join(bindir, "tarvik-rechner"))
        # A session file whose name needs quoting, for the file completion.
        sitzungen = os.path.join(tmp, "Sitzungen (alt)")
        os.mkdir(sitzungen)
        shutil.copy(os.path.join(fixtures, "lf-mode5.TVK"), os.path.join(sitzungen, "Versuch 1.TVK"))
        inputrc = os.path.join(tmp, "inputrc")
        with open(inputrc, "w") as f:
            f.write("set bell-style none\n")
        env = {
            "PATH": bindir + ":/usr/bin:/bin",
            "HOME": tmp,
            "TERM": "dumb",
            "INPUTRC": inputrc,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "PS1": "$ ",
            "HISTFILE": "/dev/null",
        }
        bash = Bash(env)
        bash.send(f"source '{script}'; cd '{tmp}'; echo ready@@\n")
        bash.wait_for(rb"\nready@@")

        # (typed line, TAB where pressed; what the completed command prints; its status)
        cases = [
            ("tarvik-rechner zus\t--help | head -1",
             "Verwendung: tarvik-rechner zusammensetzung ...\n", 0),
            ("tarvik-rechner molmasse --erw\t'Ca(OH'",
             "Unzulässige Eingabe\n", 1),
            ("tarvik-rechner einheiten --su\tZol\t",
             "1\t11\tin (inch, Zoll)\tin; inch; Zoll\n", 0),
            # The search ignores case, and so does the completion of its word.
            ("tarvik-rechner einheiten --suche zo\t",
             "1\t11\tin (inch, Zoll)\tin; inch; Zoll\n", 0),
            ("tarvik-rechner umrechnen \"1 in (in\t cm", " 2.54\n", 0),
            ("tarvik-rechner umrechnen '1 in (in\t cm", " 2.54\n", 0),
            ("tarvik-rechner umrechnen 1\\ in\\ \\(in\t cm", " 2.54\n", 0),
            ("tarvik-rechner umrechnen \"2 Zo\t mm", " 50.8\n", 0),
            ("printf '0\\n' | tarvik-rechner umrechnen - K °R\\(ankine\\)\\ \t", " 0\n", 0),
            ("printf '0\\n' | tarvik-rechner umrechnen - K \"°R(ankine) = \t", " 0\n", 0),
            ("printf '100\\n' | tarvik-rechner umrechnen - °C °Reau\t", " 80\n", 0),
            ("tarvik-rechner umrechnen --groesse 1 - Zentner",  # no length is called so
             "", 2),
            ("tarvik-rechner mischung --sitz\tSitzungen\\ \tVer\t.5 .2 | head -1",
             "Molmasse\t 18.01528\t 46.06844\t 58.44277\n", 0),
            # Characters of two and three bytes before the cursor: the line is cut where bash
            # counts, so no unit is swapped for another.
            ("tarvik-rechner umrechnen \"1 µm\" \"Mikrom\t", " 1\n", 0),
            ("tarvik-rechner umrechnen \"1 m²\" cm\t", " 10000\n", 0),
            ("tarvik-rechner umrechnen \"1 m³\" \"l (L\t", " 1000\n", 0),
            ("tarvik-rechner umrechnen \"1 Å\" Nanom\t", " .1\n", 0),
            ("tarvik-rechner umrechnen \"1 kΩ\" \"Ohm = \t", " 1000\n", 0),
            ("tarvik-rechner umrechnen \"1 kW·h\" \"kcal = \t", " 859.8452\n", 0),
            ("tarvik-rechner umrechnen \"100 °C\" °Reau\t", " 80\n", 0),
            ("tarvik-rechner umrechnen \"100 °Reau\t K", " 398.15\n", 0),
        ]
        failed = 0
        for i, (typed, out, status) in enumerate(cases):
            out_path = os.path.join(tmp, f"out{i}")
            # The redirections go to the end of the completed line; the marker tells the end.
            bash.send(f"{typed} >{out_path} 2>/dev/null; echo \"@@$?@@\"\n")
            got_status = int(bash.wait_for(rb"@@(\d+)@@").group(1))
            with open(out_path, encoding="utf-8", errors="replace") as f:
                got = f.read()
            if got != out or got_status != status:
                failed += 1
                print(f"FAIL: {typed!r}\n  expected: {out!r} status {status}\n  got:      {got!r} status {got_status}")
        bash.close()
        print(f"{len(cases) - failed} passed, {failed} failed")
        return 1 if failed else 0
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    sys.exit(main())
