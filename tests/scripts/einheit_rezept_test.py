#!/usr/bin/env python3
"""The recipe "How to add a unit" of docs/architecture.md, followed in a scratch copy of the
tree: a 25th unit of length (more than any quantity held before) is added as one row of the
table and one reference value, the generated texts are rewritten by the recipe's commands, and
then the logic and CLI tests and the documentation check pass, and the new unit converts.
Run by ctest with the label "rezept" (it builds the logic, the CLI and their tests once)."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PRESET = "no-gui"  # no Qt: the recipe touches only the logic, the CLI and their tests

# (file, the line the new one follows, the new line); each anchor must occur exactly once.
EDITS = [
    ("src/units/einheitentabelle.h",
     '       E("p (Punkt)  (Typografie)", 1000.0 / 0.376, Brauch, "Didot point = 0.376 mm"),\n',
     '       E("pm (Pikometer)", 1E+12, SI, ""),\n'),
    ("tests/logic/einheiten_referenz_test.cpp",
     '    {1, 24, "=0.000376", "Didot point 0.376 mm"},\n',
     '    {1, 25, "=1E-12", "SI"},\n'),
    ("tests/logic/units_test.cpp",
     '    QuantityCase{1, " Länge       (SI-Basisgröße)", 1, "m", 24},\n',
     ("24}", "25}")),  # the count of length's units
    ("tests/logic/einheitennamen_test.cpp",
     '    WahlCase{"25", nullptr, 1, NamensFehler::FalscheNummer, ""},\n',
     ('"25"', '"26"')),  # the first number past length's last unit
]


def run(cmd, cwd, ok_status=(0,), **kw):
    r = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)
    if r.returncode not in ok_status:
        print(r.stdout[-6000:])
        raise SystemExit(f"failed ({r.returncode}): {' '.join(cmd)}")
    return r.stdout


def apply(tree):
    for path, anchor, new in EDITS:
        full = os.path.join(tree, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        assert text.count(anchor) == 1, f"{path}: the anchor of the planted row is gone: {anchor!r}"
        if isinstance(new, tuple):
            text = text.replace(anchor, anchor.replace(*new))
        else:
            text = text.replace(anchor, anchor + new)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def failures(build, env):
    """The logic tests that fail in the copy as it is now."""
    out = run([os.path.join(build, "tests", "tarvik_logic_tests"), "--gtest_brief=1"], os.path.dirname(build),
              ok_status=(0, 1), env=env)
    names = (line.split()[3].rstrip(",") for line in out.splitlines() if line.startswith("[  FAILED  ] "))
    return {name for name in names if "." in name}


def main():
    with tempfile.TemporaryDirectory(prefix="tarvik-rezept-") as tmp:
        tree = os.path.join(tmp, "tarvik")
        shutil.copytree(ROOT, tree, symlinks=True,
                        ignore=shutil.ignore_patterns("build", ".git", "node_modules", "__pycache__"))
        # Paths relative to the copy, so that ccache finds the files of an earlier run.
        env = dict(os.environ, CCACHE_BASEDIR=tree, TEST_TMPDIR=tmp + "/")
        build = os.path.join(tree, "build", PRESET)
        run(["cmake", "--preset", PRESET], tree, env=env)
        run(["cmake", "--build", "--preset", PRESET, "-j2", "--target", "tarvik_logic_tests"], tree, env=env)
        # The planted unit may break nothing that passed before it (a test failing on the tree
        # as it is stays that tree's business, not the recipe's).
        before = failures(build, env)
        apply(tree)
        run(["bash", "scripts/einheiten-doku", PRESET], tree, env=env)
        run(["bash", "scripts/einheiten-fixtures", PRESET], tree, env=env)
        run(["cmake", "--build", "--preset", PRESET, "-j2",
             "--target", "tarvik_logic_tests", "tarvik_cli_tests", "einheitendoku"], tree, env=env)
        after = failures(build, env)
        assert after <= before, f"failing after the new unit: {sorted(after - before)}"
        run([os.path.join(build, "tests", "tarvik_cli_tests"), "--gtest_brief=1",
             "--gtest_filter=CliGroessen.*:CliEinheiten.*"], tree, env=env)
        run([os.path.join(build, "tools", "einheitendoku"), "--pruefe", os.path.join(tree, "docs", "einheiten.md")],
            tree, env=env)
        rechner = os.path.join(build, "src", "cli", "tarvik-rechner")
        out = run([rechner, "einheiten", "1"], tree, env=env)
        assert out.splitlines()[-1].startswith("25\tpm (Pikometer)\t"), out
        with open(os.path.join(tree, "docs", "einheiten.md"), encoding="utf-8") as f:
            assert "`pm (Pikometer)`" in f.read()
        with open(os.path.join(tree, "tests", "fixtures", "units", "einheiten.txt"), encoding="utf-8") as f:
            assert "25\tpm (Pikometer)\n== 2\n" in f.read()
    print("ok")


if __name__ == "__main__":
    sys.exit(main())
