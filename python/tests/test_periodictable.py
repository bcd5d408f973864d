"""Side by side with periodictable (Debian's python3-periodictable) over a corpus of formulas:
equal within 1e-6 kg/kmol wherever the two element tables agree. Where they do not, the element
(its masses more than 1e-9 apart) is listed here with the reason; a change on either side makes this test fail until the list is
mended."""
import math
import random

import pytest

import tarvik

periodictable = pytest.importorskip("periodictable")

# Tarvik's table holds the IUPAC 2007 standard atomic weights (and, for elements without a stable
# isotope, the mass number of the longest-lived isotope as that table gives it); periodictable
# keeps older values.
NEUERE_WERTE_2007 = "IUPAC 2007 (Tarvik) gegen ältere Werte (periodictable)"
ANDERES_ISOTOP = "anderes Isotop als Bezug ohne stabiles Isotop (Massenzahl)"
VERSCHIEDENE_ELEMENTE = {
    "T": "Atommasse des Tritiums: 3.016049278 (AME 2003) gegen 3.0160492675",
    **{s: NEUERE_WERTE_2007 for s in ("Na", "Al", "P", "Sc", "Mn", "Co", "Zn", "Mo", "Cs", "La", "Nd", "Tb", "Yb",
                                      "Lu", "Ta", "Pt", "Au", "Bi", "Th")},
    **{s: ANDERES_ISOTOP for s in ("Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Rg", "Nh", "Mc")},
}


def element(symbol):
    return getattr(periodictable, symbol)


def masse_periodictable(formel):
    return periodictable.formula(formel).mass


def test_die_verschiedenen_elemente_sind_genau_die_gelisteten():
    verschieden = {a.symbol for a in tarvik.atome()
                   if math.isnan(a.masse) or abs(element(a.symbol).mass - a.masse) > 1e-9}
    assert verschieden == set(VERSCHIEDENE_ELEMENTE)


def korpus(symbole, anzahl, saat):
    """Formulas both read: symbols with counts, groups in brackets with a count."""
    zufall = random.Random(saat)
    formeln = []
    for _ in range(anzahl):
        teile = []
        for _ in range(zufall.randint(1, 5)):
            gruppe = "".join(zufall.choice(symbole) + str(zufall.randint(1, 12)) for _ in range(zufall.randint(1, 3)))
            teile.append(f"({gruppe}){zufall.randint(2, 6)}" if zufall.random() < 0.3 else gruppe)
        formeln.append("".join(teile))
    return formeln


GLEICHE = sorted({a.symbol for a in tarvik.atome()} - set(VERSCHIEDENE_ELEMENTE) - {"D"})
FESTE = ["H2O", "C2H5OH", "NaCl", "Ca(OH)2", "CuSO4(H2O)5", "K4Fe(CN)6", "C6H12O6", "Fe2(SO4)3", "C60", "UF6",
         "CH3CH2OH", "Og", "Ts"]


@pytest.mark.parametrize("formeln", [FESTE, korpus(GLEICHE, 500, 27)], ids=["feste", "zufall"])
def test_gleich_wo_die_tabellen_uebereinstimmen(formeln):
    gleich = [f for f in formeln if not set(periodictable.formula(f).atoms) & {element(s) for s in VERSCHIEDENE_ELEMENTE}]
    assert len(gleich) > len(formeln) // 2
    werte = tarvik.molmassen(gleich, fehler="ausnahme")
    for formel, wert in zip(gleich, werte):
        assert abs(wert - masse_periodictable(formel)) <= 1e-6, formel


def test_hydrate_wie_ihre_klammerform():
    assert tarvik.molmasse("CuSO4·5H2O") == tarvik.molmasse("CuSO4(H2O)5")
    assert abs(tarvik.molmasse("CuSO4·5H2O") - masse_periodictable("CuSO4(H2O)5")) <= 1e-6


def test_wo_die_tabellen_verschieden_sind_weicht_die_masse_ab():
    for symbol in VERSCHIEDENE_ELEMENTE:
        assert abs(tarvik.molmasse(symbol + "2") - masse_periodictable(symbol + "2")) > 2e-9, symbol
