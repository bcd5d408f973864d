"""The package tarvik for pip: its Python files, and the binding _tarvik built by the project's
CMake (preset python) from the sources one folder up, for the interpreter that runs pip."""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HIER = pathlib.Path(__file__).resolve().parent
PROJEKT = HIER.parent
VERSION = re.search(r"project\(Tarvik VERSION ([0-9.]+)", (PROJEKT / "CMakeLists.txt").read_text()).group(1)


class CMakeBau(build_ext):
    def build_extension(self, ext):
        bau = pathlib.Path(self.build_temp).resolve() / "cmake"
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "2")
        subprocess.run(["cmake", "--preset", "python", "-S", str(PROJEKT), "-B", str(bau),
                        f"-DPython_EXECUTABLE={sys.executable}"], cwd=PROJEKT, check=True)
        subprocess.run(["cmake", "--build", str(bau), "--target", "_tarvik", "-j", jobs], check=True)
        modul = next((bau / "modul" / "tarvik").glob("_tarvik*.so"))
        ziel = pathlib.Path(self.get_ext_fullpath(ext.name))
        ziel.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(modul, ziel)


setup(
    name="tarvik",
    version=VERSION,
    description="Molmassen, Einheiten und Mischungen für das Chemielabor (die Logik von Tarvik)",
    packages=["tarvik"],
    package_data={"tarvik": ["__init__.pyi", "loesung.pyi", "py.typed"]},
    ext_modules=[Extension("tarvik._tarvik", sources=[])],
    cmdclass={"build_ext": CMakeBau},
    install_requires=["numpy"],
    python_requires=">=3.9",
    zip_safe=False,
)
