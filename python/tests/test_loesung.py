"""tarvik.loesung against tarvik-rechner loesung on the same cases, and the refusals of
impossible values (below absolute zero, negative mixture values, control characters in a
formula) reaching Python as exceptions with the command line's messages."""
import numpy as np
import pytest

import tarvik
from tarvik import loesung
from faelle import LOESUNGEN, MISCHUNGEN_ABGELEHNT, UNTER_NULLPUNKT

PREFIX = "tarvik-rechner: "
OPTIONEN = {"m": "-m", "c": "-c", "V": "-V", "formel": "--formel", "M": "-M", "gehalt": "--gehalt",
            "einheit": "--einheit", "c1": "--c1", "V1": "--V1", "c2": "--c2", "V2": "--V2", "w": "-w",
            "dichte": "--dichte", "VStamm": "--VStamm"}


def als_text(wert):
    """What a user types on the command line for the same value."""
    if isinstance(wert, tuple):
        return f"{wert[0]!r} {wert[1]}"
    return wert if isinstance(wert, str) else repr(wert)


def aufruf(rechnung, argumente, *extra):
    args = ["loesung", rechnung, *extra]
    for name, wert in argumente.items():
        args += [OPTIONEN[name], als_text(wert)]
    return args


def zahl(text):
    return float(text.strip())


@pytest.mark.parametrize("rechnung, argumente, feld", LOESUNGEN,
                         ids=[f"{i}-{r}" for i, (r, _, _) in enumerate(LOESUNGEN)])
def test_loesung_wie_der_rechner(cli, rechnung, argumente, feld):
    status, out, err = cli(*aufruf(rechnung, argumente))
    rechne = getattr(loesung, rechnung)
    if feld is not None or status != 0:
        assert status == 1 and out == "", err
        with pytest.raises(tarvik.LoesungFehler) as e:
            rechne(**argumente)
        assert err == PREFIX + str(e.value) + "\n"
        assert e.value.feld == feld
        assert isinstance(e.value, ValueError)
        return
    assert err == ""
    r = rechne(**argumente)
    assert r.text == out
    assert r.antwort[0].name == r.gesucht
    # Every quantity, as --alle prints them: names and units exactly, values to 7 digits.
    status, out, err = cli(*aufruf(rechnung, argumente, "--alle"))
    zeilen = out.rstrip("\n").split("\n")
    assert status == 0 and len(zeilen) == len(r.werte)
    for w, zeile in zip(r.werte, zeilen):
        name, rest = zeile.split(" = ")
        assert w.name == name and rest.endswith(" " + w.einheit), zeile
        assert w.wert == pytest.approx(zahl(rest[:-len(w.einheit) - 1]), rel=5e-7), zeile
    # The protocol block: its title, the formula line with M, a row for each quantity.
    zeilen = r.protokoll.split("\n")
    assert zeilen[0].strip().startswith({"ansetzen": "Lösung ansetzen", "verduennen": "Lösung verdünnen",
                                         "stamm": "Lösung aus Stammlösung"}[rechnung])
    assert r.protokoll.endswith("-\n") and not r.protokoll.startswith("\n")
    if r.formel:
        assert f"Stoff = {r.formel} ;M/ (g/mol) =" in r.protokoll and r.hill == tarvik.hill(r.formel)


@pytest.mark.parametrize("rechnung, argumente, gesucht, erwartet", [
    ("ansetzen", dict(c="0,15 mol/L", V="250 mL", formel="NaCl"), "m", [("m", 2.191604, "g")]),
    ("ansetzen", dict(c="0,1 mol/L", V="1 L", formel="CuSO4·5H2O"), "m", [("m", 24.9685, "g")]),
    ("stamm", dict(w="37", dichte="1,19 g/mL", formel="HCl"), "c(Stamm)", [("c(Stamm)", 12.07594, "mol/L")]),
    ("stamm", dict(w="37", dichte="1,19 g/mL", formel="HCl", c="1 mol/L", V="1000 mL"), "V(Stamm)",
     [("V(Stamm)", 82.80931, "mL"), ("Lösungsmittel", 917.1907, "mL")]),
    ("verduennen", dict(c1="1 mol/L", c2="0,1 mol/L", V2="500 mL"), "V1",
     [("V1", 50.0, "mL"), ("Lösungsmittel", 450.0, "mL")]),
    ("ansetzen", dict(m="5,844277 mg", V="1 mL", formel="NaCl", einheit="µmol/L"), "c", [("c", 100000.0, "µmol/L")]),
    ("ansetzen", dict(c="5,844277 µg/mL", V="1 L", formel="NaCl", einheit="mg"), "m", [("m", 5.844277, "mg")]),
], ids=["NaCl", "Pentahydrat", "HCl 37 %", "HCl 1 L", "1:10", "µg/mL zu µmol/L", "µg/mL Masse"])
def test_lehrbuchfaelle(rechnung, argumente, gesucht, erwartet):
    r = getattr(loesung, rechnung)(**argumente)
    assert r.gesucht == gesucht
    assert [(w.name, w.einheit) for w in r.antwort] == [(n, e) for n, _, e in erwartet]
    for w, (_, wert, _) in zip(r.antwort, erwartet):
        assert w.wert == pytest.approx(wert, rel=5e-7)


@pytest.mark.parametrize("aufruf_", [
    lambda: loesung.ansetzen(c=0.1, V="250 mL", formel="NaCl", M=None, gehalt=[99]),
    lambda: loesung.ansetzen(c=("0.1", "mol/L"), V="250 mL", formel="NaCl"),
    lambda: loesung.ansetzen(c=(0.1, "mol/L", "x"), V="250 mL", formel="NaCl"),
    lambda: loesung.ansetzen(c="0,1 mol/L", V="250 mL", formel=b"NaCl"),
    lambda: loesung.ansetzen(c="0,1 mol/L", V="250 mL", formel="NaCl", einheit=1),
    lambda: loesung.verduennen(c1=True, V1="1 mL", c2="0,1 M"),
    lambda: loesung.stamm("37", "1,19 g/mL"),
], ids=range(7))
def test_falsche_typen_geben_typeerror(aufruf_):
    with pytest.raises(TypeError):
        aufruf_()


def test_loesung_schreibt_nichts(capfd):
    loesung.ansetzen(c="0,1 mol/L", V="250 mL", formel="NaCl")
    with pytest.raises(tarvik.LoesungFehler):
        loesung.verduennen(c1="0,1 mol/L", V1="10 mL", c2="1 mol/L")
    assert capfd.readouterr() == ("", "")


@pytest.mark.parametrize("wert, von, nach", UNTER_NULLPUNKT)
def test_unter_dem_nullpunkt_wie_der_rechner(cli, wert, von, nach):
    status, out, err = cli("umrechnen", f"{wert!r} {von}", nach)
    assert status == 1 and out == ""
    with pytest.raises(tarvik.WertFehler) as e:
        tarvik.umrechnen(wert, von, nach)
    assert err == PREFIX + str(e.value) + "\n" and e.value.index is None
    assert isinstance(e.value, ValueError)
    # In an array the first such value is refused, with its place, and nothing is returned.
    feld = np.array([[20.0, 30.0], [float(wert), float(wert)]])
    with pytest.raises(tarvik.WertFehler) as e:
        tarvik.umrechnen(feld, von, nach)
    assert e.value.index == 2 and "absoluten Nullpunkt" in str(e.value)
    with pytest.raises(tarvik.WertFehler):
        tarvik.umrechnen(feld.T, von, nach)


@pytest.mark.parametrize("modus, stoffe, anteile, volumen", MISCHUNGEN_ABGELEHNT)
def test_negative_mischungswerte_wie_der_rechner(cli, modus, stoffe, anteile, volumen):
    args = ["mischung", "--modus", str(modus)] + (["--anteile"] if anteile else [])
    args += ["--volumen", str(volumen)] if volumen is not None else []
    for formel, m, dichte, vorgabe in stoffe:
        args += ["--stoff", formel, "-" if m is None else repr(m), str(dichte), "" if vorgabe is None else str(vorgabe)]
    status, out, err = cli(*args)
    assert status == 1 and err.startswith(PREFIX), err
    with pytest.raises(ValueError) as e:
        tarvik.mischung(modus, stoffe, anteile=anteile, volumen=volumen)
    assert PREFIX + str(e.value) + "\n" in err
