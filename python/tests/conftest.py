"""Finds the module and tarvik-rechner: TARVIK_MODUL (a folder holding the package tarvik) and
TARVIK_RECHNER, by default those of the preset python (build/python)."""
import os
import pathlib
import subprocess
import sys

import pytest

PROJEKT = pathlib.Path(__file__).resolve().parents[2]
_modul = os.environ.get("TARVIK_MODUL", str(PROJEKT / "build" / "python" / "modul"))
if _modul:
    sys.path.insert(0, _modul)
RECHNER = os.environ.get("TARVIK_RECHNER", str(PROJEKT / "build" / "python" / "src" / "cli" / "tarvik-rechner"))


def rechner(*args, eingabe=None):
    """Runs tarvik-rechner; gives (status, standard output, standard error)."""
    r = subprocess.run([RECHNER, *args], input=eingabe, capture_output=True, text=True,
                       env={**os.environ, "LC_ALL": "C.UTF-8"})
    return r.returncode, r.stdout, r.stderr


@pytest.fixture(scope="session")
def cli():
    if not os.access(RECHNER, os.X_OK):
        pytest.fail(f"tarvik-rechner fehlt: {RECHNER} (TARVIK_RECHNER)")
    return rechner
