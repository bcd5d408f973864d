#!/usr/bin/env python3
"""The layer check: passes on the real tree, passes on a small correct tree, and in that tree
with wrong includes planted names exactly those lines: every include form, every source suffix,
every spelling of a Qt header; includes in comments and string literals are no includes."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# Files of a correct tree, which stay in place when the wrong ones are planted beside them.
GOOD = {
    "core/a.h": '#include "core/b.h"\n#include <string>\n#include <sys/queue.h>\n#include "a_detail.h"\n',
    "core/b.h": "#pragma once\n",
    "shell/programstate.h": "#pragma once\n",
    "mixture/m.cpp": '#include "protocol/p.h"\n#include <core/a.h>\n#include "../core/b.h"\n',
    "app/main.cpp": '#include "mixture/ui/w.h"\n#include <QWidget>\n#include <QtWidgets/QLineEdit>\n',
    "units/ui/frm.cpp": '#include "frm.h"\n#include <qstring.h>\n#include "units/units.h"\n',
    "core/comments.cpp": (
        '// #include "shell/programstate.h"\n'
        "/* an old include:\n"
        "#include <QString>\n"
        "*/\n"
        "const char* raw = R\"x(\n"
        '#include "shell/programstate.h"\n'
        ')x";\n'
        "int big = 1'000'000; // #include <QtCore>\n"
        "const char* s = \"/*\";\n"
        '#include "core/b.h"\n'
    ),
    "core/notes.txt": '#include "shell/programstate.h"\n',
}

# Each planted file and the offences it must give, exactly.
WRONG = [
    ("core/quoted.cpp", '// up\n#include "shell/programstate.h"\n',
     ['core/quoted.cpp:2: "shell/programstate.h" (shell) may not be included from core']),
    ("core/angle.cpp", "#include <shell/programstate.h>\n",
     ["core/angle.cpp:1: <shell/programstate.h> (shell) may not be included from core"]),
    ("core/blanks.cpp", '  #  include<shell/programstate.h>\n#\tinclude\t"shell/x.h"\n%:include "shell/y.h"\n',
     ["core/blanks.cpp:1: <shell/programstate.h> (shell) may not be included from core",
      'core/blanks.cpp:2: "shell/x.h" (shell) may not be included from core',
      'core/blanks.cpp:3: "shell/y.h" (shell) may not be included from core']),
    ("core/continued.cpp", 'int a;\n#include \\\n  "shell/programstate.h"\n/* x */ #include "shell/z.h"\n',
     ['core/continued.cpp:2: "shell/programstate.h" (shell) may not be included from core',
      'core/continued.cpp:4: "shell/z.h" (shell) may not be included from core']),
    ("core/relative.cpp", '#include "../shell/programstate.h"\n',
     ['core/relative.cpp:1: "../shell/programstate.h" (shell) may not be included from core']),
    ("core/macro.cpp", '#define H "shell/programstate.h"\n#include H\n',
     ['core/macro.cpp:2: include of "H" cannot be checked']),
    ("units/a.hpp", '#include "molcalc/x.h"\n', ['units/a.hpp:1: "molcalc/x.h" (molcalc) may not be included from units']),
    ("units/b.hh", '#include "mixture/x.h"\n', ['units/b.hh:1: "mixture/x.h" (mixture) may not be included from units']),
    ("loesung/a.cpp", '#include "mixture/x.h"\n', ['loesung/a.cpp:1: "mixture/x.h" (mixture) may not be included from loesung']),
    ("mixture/l.cpp", '#include "loesung/x.h"\n', ['mixture/l.cpp:1: "loesung/x.h" (loesung) may not be included from mixture']),
    ("units/c.cc", '#include "shell/x.h"\n', ['units/c.cc:1: "shell/x.h" (shell) may not be included from units']),
    ("units/d.cxx", '#include "cli/x.h"\n', ['units/d.cxx:1: "cli/x.h" (cli) may not be included from units']),
    ("units/e.hxx", '#include "units/ui/x.h"\n', ['units/e.hxx:1: "units/ui/x.h" (units/ui) may not be included from units']),
    ("units/f.inl", '#include "widgets/x.h"\n', ['units/f.inl:1: "widgets/x.h" (widgets) may not be included from units']),
    ("core/version.h.in", '#include "app/x.h"\n', ['core/version.h.in:1: "app/x.h" (app) may not be included from core']),
    ("protocol/qt.h",
     "#include <QString>\n#include <QtWidgets/QLineEdit>\n#include <qstring.h>\n#include <QtCore/qstring.h>\n"
     '#include <QtCore>\n#include "QString"\n#include <qt6/QtGui/QColor>\n#include <QtGlobal>\n',
     ["protocol/qt.h:1: Qt header <QString> outside ui/, widgets/, app/",
      "protocol/qt.h:2: Qt header <QtWidgets/QLineEdit> outside ui/, widgets/, app/",
      "protocol/qt.h:3: Qt header <qstring.h> outside ui/, widgets/, app/",
      "protocol/qt.h:4: Qt header <QtCore/qstring.h> outside ui/, widgets/, app/",
      "protocol/qt.h:5: Qt header <QtCore> outside ui/, widgets/, app/",
      'protocol/qt.h:6: Qt header "QString" outside ui/, widgets/, app/',
      "protocol/qt.h:7: Qt header <qt6/QtGui/QColor> outside ui/, widgets/, app/",
      "protocol/qt.h:8: Qt header <QtGlobal> outside ui/, widgets/, app/"]),
    ("cli/qt.cpp", "#include <QCoreApplication>\n",
     ["cli/qt.cpp:1: Qt header <QCoreApplication> outside ui/, widgets/, app/"]),
    ("units/ui/sideways.cpp", '#include "mixture/ui/frmmolandmasse.h"\n',
     ['units/ui/sideways.cpp:1: "mixture/ui/frmmolandmasse.h" (mixture/ui) may not be included from units/ui']),
    ("widgets/up.cpp", "#include <app/mditarvik.h>\n",
     ["widgets/up.cpp:1: <app/mditarvik.h> (app) may not be included from widgets"]),
    ("mixture/own_ui.cpp", '#include "ui/w.h"\n', ['mixture/own_ui.cpp:1: "ui/w.h" (mixture/ui) may not be included from mixture']),
]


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
        for rel, text in GOOD.items():
            write(root, rel, text)
        write(root, "mixture/ui/w.h", "#pragma once\n")
        write(root, "units/ui/frm.h", "#pragma once\n")
        good = run(root)
        if good.returncode != 0 or good.stdout.strip() != "check-layers: every include points down the layers":
            failures.append(f"a correct tree gives status {good.returncode}:\n" + good.stdout)

        for rel, text, _ in WRONG:
            write(root, rel, text)
        bad = run(root)
        if bad.returncode != 1:
            failures.append(f"wrong includes give status {bad.returncode}, not 1")
        expected = sorted(line for _, _, lines in WRONG for line in lines)
        got = sorted(bad.stdout.splitlines())
        for line in sorted(set(expected) - set(got)):
            failures.append("missing: " + line)
        for line in sorted(set(got) - set(expected)):
            failures.append("not planted: " + line)
        if len(got) != len(expected):
            failures.append(f"{len(got)} offences reported, {len(expected)} planted")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
