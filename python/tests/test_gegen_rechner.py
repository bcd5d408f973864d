"""The module against tarvik-rechner on the same cases: the same values, the same refusals with
the same messages."""
import math

import numpy as np
import pytest

import tarvik
from faelle import EINHEITENFEHLER, FORMELN, MISCHUNGEN, UMRECHNUNGEN

PREFIX = "tarvik-rechner: "


def zahl(text):
    """A number as tarvik-rechner prints it: blank-signed, or the pattern "15 E+039"."""
    return float(text.strip().replace(" E", "e"))


def zeilen_des_rechners(cli, *befehl):
    status, out, err = cli(*befehl, eingabe="".join(f + "\n" for f in FORMELN))
    return out.split("\n")[:len(FORMELN)], err


@pytest.mark.parametrize("erweitert", [True, False], ids=["erweitert", "fenster"])
def test_molmasse_wie_der_rechner(cli, erweitert):
    befehl = ("molmasse", "--erweitert") if erweitert else ("molmasse",)
    zeilen, err = zeilen_des_rechners(cli, *befehl)
    for formel, zeile in zip(FORMELN, zeilen):
        if zeile == "Unzulässige Eingabe":
            with pytest.raises(tarvik.FormelFehler) as fehler:
                tarvik.molmasse(formel, erweitert=erweitert)
            if erweitert:
                assert str(fehler.value) in err, formel
        else:
            wert = tarvik.molmasse(formel, erweitert=erweitert)
            assert wert == pytest.approx(zahl(zeile), rel=5e-7, abs=0), formel
    # The array loop gives what one call gives, nan for each refusal.
    einzeln = []
    for formel in FORMELN:
        try:
            einzeln.append(tarvik.molmasse(formel, erweitert=erweitert))
        except tarvik.FormelFehler:
            einzeln.append(math.nan)
    for formeln in (FORMELN, tuple(FORMELN), np.array(FORMELN), np.array(FORMELN, dtype=object)):
        np.testing.assert_array_equal(tarvik.molmassen(formeln, erweitert=erweitert), einzeln)


def test_der_grund_nennt_zeichen_und_stueck(cli):
    for formel in FORMELN:
        try:
            tarvik.molmasse(formel)
        except tarvik.FormelFehler as e:
            status, out, err = cli("molmasse", "--erweitert", formel)
            assert (status, out) == (1, "Unzulässige Eingabe\n")
            assert err == PREFIX + str(e) + "\n", formel
            if e.position is not None:
                assert str(e).startswith(f"Zeichen {e.position + 1}:"), formel
                assert formel[e.position:].startswith(e.stueck), formel


def test_molmassen_form_fehler_und_ausnahme():
    feld = np.array([["H2O", "Xy"], ["NaCl", "CuSO4·5H2O"]])
    werte = tarvik.molmassen(feld)
    assert werte.shape == (2, 2) and werte.dtype == np.float64
    assert math.isnan(werte[0, 1]) and werte[1, 1] == tarvik.molmasse("CuSO4·5H2O")
    assert tarvik.molmassen([]).shape == (0,)
    with pytest.raises(tarvik.FormelFehler) as e:
        tarvik.molmassen(["H2O", "NaCl", "Ca(OH", "Xy"], fehler="ausnahme")
    assert (e.value.index, e.value.position, e.value.stueck) == (2, 2, "(")
    assert str(e.value) == 'Zeichen 3: Klammer "(" nicht geschlossen'


def test_zusammensetzung_wie_der_rechner(cli):
    for formel in FORMELN:
        status, out, err = cli("zusammensetzung", formel)
        if status != 0:
            with pytest.raises(tarvik.FormelFehler) as e:
                tarvik.zusammensetzung(formel)
            assert err == PREFIX + str(e.value) + "\n", formel
            continue
        kopf, *zeilen = out.rstrip("\n").split("\n")
        assert kopf.split("\t")[2] == tarvik.hill(formel)
        teile = tarvik.zusammensetzung(formel)
        assert len(teile) == len(zeilen)
        for teil, zeile in zip(teile, zeilen):
            symbol, anzahl, beitrag, prozent = zeile.split("\t")
            assert (teil.symbol, teil.anzahl) == (symbol, float(anzahl))
            assert teil.beitrag == pytest.approx(zahl(beitrag), rel=5e-7)
            assert teil.massenprozent == pytest.approx(zahl(prozent), rel=5e-7)


@pytest.mark.parametrize("wert, von, nach, groesse", UMRECHNUNGEN)
def test_umrechnen_wie_der_rechner(cli, wert, von, nach, groesse):
    args = ["umrechnen"] + (["--groesse", str(groesse)] if groesse else []) + [f"{wert!r} {von}", nach]
    status, out, err = cli(*args)
    assert status == 0, err
    ergebnis = tarvik.umrechnen(wert, von, nach, groesse=groesse)
    assert ergebnis == pytest.approx(zahl(out), rel=1e-5 if "E" in out else 6e-7, abs=0)
    feld = tarvik.umrechnen(np.array([wert, wert]), von, nach, groesse=groesse)
    assert feld.tobytes() == np.array([ergebnis, ergebnis]).tobytes()


@pytest.mark.parametrize("von, nach, groesse", EINHEITENFEHLER)
def test_einheitfehler_wie_der_rechner(cli, von, nach, groesse):
    args = ["umrechnen"] + (["--groesse", str(groesse)] if groesse else []) + [f"1 {von}", nach]
    status, out, err = cli(*args)
    assert status == 2 and out == ""
    with pytest.raises(tarvik.EinheitFehler) as e:
        tarvik.umrechnen(1.0, von, nach, groesse=groesse)
    assert err == PREFIX + str(e.value) + "\n"
    assert isinstance(e.value, ValueError)


def test_mehrdeutiger_name_nennt_die_kandidaten():
    with pytest.raises(tarvik.EinheitFehler) as e:
        tarvik.umrechnen(1.0, "gal", "l")
    kandidaten = e.value.kandidaten
    assert len(kandidaten) >= 2 and all(isinstance(k, tarvik.Einheit) for k in kandidaten)
    for k in kandidaten:
        assert k.name == tarvik.einheiten(k.groesse)[k.nummer - 1].name


@pytest.mark.parametrize("modus, stoffe, anteile, volumen", MISCHUNGEN)
def test_mischung_wie_der_rechner(cli, modus, stoffe, anteile, volumen):
    args = ["mischung", "--modus", str(modus)] + (["--anteile"] if anteile else [])
    args += ["--volumen", str(volumen)] if volumen is not None else []
    for formel, m, dichte, vorgabe in stoffe:
        args += ["--stoff", formel, "-" if m is None else repr(m), str(dichte), "" if vorgabe is None else str(vorgabe)]
    status, out, err = cli(*args)
    try:
        ergebnis = tarvik.mischung(modus, stoffe, anteile=anteile, volumen=volumen)
    except tarvik.MischungFehler as e:
        assert status == 1
        assert err == "".join(PREFIX + m + "\n" for m in e.meldungen)
        return
    assert ergebnis.text == out
    assert "".join(PREFIX + m + "\n" for m in ergebnis.meldungen) == err
    assert status == (0 if ergebnis.endlich else 1)


def test_tabellen_wie_der_rechner(cli):
    status, out, err = cli("groessen")
    assert [f"{g.nummer}\t{g.name}" for g in tarvik.groessen()] == out.rstrip("\n").split("\n")
    for q in (1, 5, 14, 33):
        status, out, err = cli("einheiten", str(q))
        assert [f"{e.nummer}\t{e.name}" for e in tarvik.einheiten(q)] == [
            "\t".join(z.split("\t")[:2]) for z in out.rstrip("\n").split("\n")]
    assert len(tarvik.einheiten()) == sum(len(tarvik.einheiten(q)) for q in range(1, 34))
    status, out, err = cli("atomtabelle")
    atome = tarvik.atome()
    assert [a.symbol for a in atome][:3] == ["D", "T", "H"] and atome[-1].nummer == 118
    assert {a.symbol: a.masse for a in atome}["H"] == 1.00794
    assert tarvik.gaskonstanten()[0].wert == pytest.approx(8.314462618)
