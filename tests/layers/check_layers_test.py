#!/usr/bin/env python3
"""The layer check: passes on the real tree, and names file and line of each wrong include in
a small tree made for the purpose (upward, sideways between feature windows, Qt in logic)."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")


def run(root=None):
    args = [sys.executable, CHECK] + ([root] if root else [])
    return subprocess.run(args, capture_output=True, text=True)


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    failures = []
    real = run()
    if real.returncode != 0:
        failures.append("the real tree fails:\n" + real.stdout)

    with tempfile.TemporaryDirectory() as root:
        write(root, "core/a.h", '#include "core/b.h"\n#include <string>\n')
        write(root, "mixture/m.cpp", '#include "protocol/p.h"\n#include "core/a.h"\n')
        write(root, "app/main.cpp", '#include "mixture/ui/w.h"\n#include <QWidget>\n')
        good = run(root)
        if good.returncode != 0:
            failures.append("a correct tree fails:\n" + good.stdout)

        write(root, "core/bad.cpp", '// bad\n#include "shell/programstate.h"\n')
        write(root, "protocol/bad.h", '#include <QString>\n')
        write(root, "units/ui/bad.cpp", '#include "mixture/ui/frmmolandmasse.h"\n')
        write(root, "widgets/bad.cpp", '#include "app/mditarvik.h"\n')
        write(root, "units/bad.cpp", '#include "molcalc/x.h"\n')
        bad = run(root)
        expected = [
            'core/bad.cpp:2: "shell/programstate.h" (shell) may not be included from core',
            "protocol/bad.h:1: Qt header <QString> outside ui/, widgets/, app/",
            'units/ui/bad.cpp:1: "mixture/ui/frmmolandmasse.h" (mixture/ui) may not be included from units/ui',
            'widgets/bad.cpp:1: "app/mditarvik.h" (app) may not be included from widgets',
            'units/bad.cpp:1: "molcalc/x.h" (molcalc) may not be included from units',
        ]
        if bad.returncode != 1:
            failures.append(f"wrong includes give status {bad.returncode}, not 1")
        lines = bad.stdout.splitlines()
        for e in expected:
            if e not in lines:
                failures.append("missing: " + e + "\n got:\n" + bad.stdout)
        if len(lines) != len(expected):
            failures.append(f"{len(lines)} offences reported, {len(expected)} planted:\n" + bad.stdout)

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
