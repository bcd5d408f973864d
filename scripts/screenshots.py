#!/usr/bin/env python3
"""Makes the README's screenshots from the real program: tarvik under Xvfb, driven with the
keyboard, one picture per window, written to docs/screenshots/.

Usage: screenshots.py TARVIK OUTPUT_FOLDER
"""
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the checkout
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "display"))
from real_display import Display, program_copy, run  # noqa: E402


def shoot(display, window, path, before=None):
    """Writes the window's picture once it has drawn the keys sent since the picture `before`:
    the window shows something else and stays so."""
    display.settled(window, before)
    run("import", "-window", window, path, env=display.env)
    print("wrote", path)


def main():
    tarvik, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    folder, program = program_copy(tarvik, "tarvik-shots-")
    display = Display()
    proc = subprocess.Popen([program], env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main_window = display.window("Tarvik - Hilfsprogramm")
        display.focus(main_window)
        shoot(display, main_window, os.path.join(out, "hauptfenster.png"))

        # Molar mass calculator with a result, then its atom table.
        before = display.image(main_window)
        display.keys("alt", "Right", "Right", "Right", "Return")
        display.type("CH3-CH2-OH")
        display.keys("Return")
        shoot(display, main_window, os.path.join(out, "molmasse.png"), before)
        display.keys("Tab", "Tab", "space")
        table = display.window("Molmassen der Atome")
        shoot(display, table, os.path.join(out, "atomtabelle.png"))
        display.focus(table)
        display.keys("Escape")
        display.gone("Molmassen der Atome")
        display.focus(main_window)
        display.keys("Escape")  # closes the molar mass calculator

        # Unit conversion: 1.5 km in every unit of length.
        before = display.image(main_window)
        display.keys("alt", "Return")
        display.keys("alt+Down")
        display.type("1.5")
        display.keys("Return")
        shoot(display, main_window, os.path.join(out, "einheiten.png"), before)
        display.keys("Escape")

        # Mixture, weighing recipe from mass fractions (menu item 5): water and ethanol.
        before = display.image(main_window)
        display.keys("alt", "Right", "Down", "Down", "Down", "Down", "Return")
        display.keys("Tab", "Tab")  # formula of component 1
        display.type("H2O")
        display.keys("Tab", "Tab")  # its density
        display.type("998.2")
        display.keys("Return")  # density of component 2
        display.type("789")
        display.keys("shift+Tab", "shift+Tab")  # formula of component 2
        display.type("CH3-CH2-OH")
        display.keys("Tab", "Tab", "Tab", "space", "Tab")  # "Molmassen aus Formeln  berechnen"
        display.keys("ctrl+a")
        display.type("250")  # sample volume
        display.keys("Tab")
        display.type("40")
        display.keys("Return")  # the last given field runs the calculation
        shoot(display, main_window, os.path.join(out, "mischung.png"), before)

        # The protocol sheet with the result table.
        display.keys("Tab", "Tab", "Tab", "space")  # "Protokoll zeigen"
        sheet = display.window("Ergebnis-Tabelle")
        shoot(display, sheet, os.path.join(out, "protokoll.png"))
        display.focus(sheet)
        display.keys("Escape")
        display.gone("Ergebnis-Tabelle")

        # Mass fractions to mole fractions (menu item 2) for water, ethanol and glycerol; then the
        # protocol sheet with both calculations, the new table marked for the Excel export.
        display.focus(main_window)
        display.keys("alt", "Right", "Down", "Down", "Return")
        display.keys("Up")  # the count: 3 components
        display.keys("Tab", "Tab")  # formula of component 1
        for formula in ("H2O", "CH3-CH2-OH"):
            display.type(formula)
            display.keys("Return")  # Enter moves to the next formula
        display.type("C3H8O3")
        # Past its molar mass (the densities are off in this mode) to "Molmassen aus Formeln  berechnen".
        display.keys("Tab", "Tab", "space")
        display.keys("Tab")
        display.type("50")
        display.keys("Return")
        display.type("30")
        display.keys("Return")  # the last given field runs the calculation; the rest is computed
        display.keys("Tab", "Tab", "Tab", "space")  # "Protokoll zeigen"
        sheet = display.window("Ergebnis-Tabelle")
        display.focus(sheet)
        before = display.settled(sheet)
        display.keys("ctrl+End", *["shift+Up"] * 6)
        shoot(display, sheet, os.path.join(out, "protokoll-mischung.png"), before)

        # Solutions, once the mixture window is closed: sodium chloride weighed in, a dilution,
        # and 1 L of 1 mol/L from 37 % HCl.
        display.focus(sheet)
        display.keys("Escape")
        display.gone("Ergebnis-Tabelle")
        display.focus(main_window)
        display.keys("Escape")  # closes the mixture window
        before = display.settled(main_window)
        display.keys("alt", "Right", "Right", "Return")
        display.type("NaCl")
        display.keys(*["Tab"] * 6)  # past M, Gehalt and m to c
        display.type("0,15")
        display.keys("Tab", "Tab")
        display.type("250")
        display.keys("Return")
        display.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")  # the dilution's c1
        display.type("1")
        display.keys("Tab", "Tab", "Tab", "Tab")  # c2
        display.type("0,1")
        display.keys("Tab", "Tab")
        display.type("500")
        display.keys("Return")
        display.keys("Tab", "Tab", "Tab")  # the stock's formula
        display.type("HCl")
        display.keys("Tab", "Tab", "Tab")
        display.type("37")
        display.keys("Tab")
        display.type("1,19")
        display.keys("Tab", "Tab", "Tab", "Tab")  # past its unit and c(Stamm) to c
        display.type("1")
        display.keys("Tab", "Tab")
        display.type("1")
        display.keys("Tab", "Up", "Return")  # the volume in L
        shoot(display, main_window, os.path.join(out, "loesung.png"), before)
    finally:
        proc.kill()
        proc.wait()
        display.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
