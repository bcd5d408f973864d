"""Side by side with pint (Debian's python3-pint) over every unit both know: a unit counts as
known to pint when one of its names parses there with the dimension of its quantity. Factors
to the quantity's first unit are equal within 1e-9 (temperatures: the value of 300 in the first
unit); the units whose definitions differ are listed with the reason."""
import math
import warnings

import pytest

import tarvik

pint = pytest.importorskip("pint")

IT_KALORIE = "Tarvik: Internationale Tafelkalorie 4.1868 J; pint: cal ist die thermochemische 4.184 J"
US_SURVEY = "Tarvik: aus dem internationalen Fuß (0.3048 m); pint: aus dem US-Survey-Fuß (1200/3937 m)"
UK = "Tarvik: die britische Einheit (UK); pint: gal und pt sind die US-Einheiten"
INTERN = "Tarvik: die internationale Einheit von 1948 (NBS 475); pint liest den Namen als die SI-Einheit"
IT_BTU = "Tarvik: IT-Btu 1055.05585262 J; pint: BTU 1055.056 J (gerundet, ISO 31-4)"
ANDERE_VARIANTE = "pint liest den Namen als eine andere Variante derselben Einheit"
VERSCHIEDENE_EINHEITEN = {
    (11, 6): IT_KALORIE, (11, 7): IT_KALORIE, (12, 11): IT_KALORIE, (12, 12): IT_KALORIE, (12, 13): IT_KALORIE,
    (16, 3): IT_KALORIE, (22, 4): IT_KALORIE, (22, 5): IT_KALORIE,
    (11, 16): IT_BTU, (11, 22): IT_BTU, (22, 7): IT_BTU, (12, 14): IT_BTU, (12, 16): IT_BTU, (12, 17): IT_BTU,
    (11, 9): ANDERE_VARIANTE + " (cal: die thermochemische, nicht die mittlere)",
    (11, 17): ANDERE_VARIANTE + " (BTU: die gerundete IT-Btu, nicht die thermochemische)",
    (11, 18): ANDERE_VARIANTE + " (BTU: die gerundete IT-Btu, nicht die mittlere)",
    (12, 7): ANDERE_VARIANTE + " (hp: die mechanische, 745.7 W, nicht die metrische PS, 735.49875 W)",
    (13, 14): "Tarvik: Torr = mmHg = 101325/760 Pa; pint: mmHg = 13.5951 g/cm^3 * 1 mm * g_n = 133.322387415 Pa",
    (1, 16): US_SURVEY, (1, 17): US_SURVEY, (8, 16): US_SURVEY, (8, 17): US_SURVEY,
    (4, 5): INTERN, (26, 5): INTERN, (28, 6): INTERN,
    (9, 15): UK, (9, 17): UK, (15, 10): UK,
    (17, 3): IT_KALORIE, (17, 4): IT_KALORIE, (18, 3): IT_KALORIE, (23, 4): IT_KALORIE, (23, 5): IT_KALORIE,
    (25, 4): IT_KALORIE,
    (18, 5): "Tarvik: Btu/lb = 2.326 kJ/kg genau (Definition der IT-Btu); pint: 1055.056 J / 0.45359237 kg",
}


def pint_einheiten():
    """For every unit both know: its quantity, number and name, and the pint units of it and of unit 1."""
    ureg = pint.UnitRegistry()

    def lies(name):
        if "=" in name or "," in name:
            return None
        try:
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                return ureg.parse_units(name.replace("^", "**"))
        except Exception:
            return None

    paare = []
    for q in range(1, 34):
        einheiten = tarvik.einheiten(q)
        basis = einheiten[0]  # every factor compared relative to unit 1 of its quantity
        basen = [b for b in (lies(n) for n in basis.namen) if b is not None]
        if not basen:
            continue
        for e in einheiten:
            for name in e.namen:
                u = lies(name)
                if u is not None and u.dimensionality == basen[0].dimensionality:
                    paare.append((q, e.nummer, e.name, ureg.Quantity, u, basis.nummer, basen[0]))
                    break
    return paare


PAARE = pint_einheiten()


def test_viele_einheiten_kennen_beide():
    assert len(PAARE) > 150


def test_gleich_bis_auf_die_gelisteten():
    verschieden = {}
    for q, u, name, menge, einheit, basis, basiseinheit in PAARE:
        x = 300.0 if q == 5 else 1.0
        bei_pint = menge(x, einheit).to(basiseinheit).magnitude
        bei_tarvik = tarvik.umrechnen(x, u, basis, groesse=q)
        if not math.isclose(bei_pint, bei_tarvik, rel_tol=1e-9):
            verschieden[(q, u)] = name
    assert set(verschieden) == set(VERSCHIEDENE_EINHEITEN), verschieden
