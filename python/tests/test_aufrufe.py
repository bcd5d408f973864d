"""The calls' own rules: types, arrays of every kind, threads, and that nothing prints."""
import threading

import numpy as np
import pytest

import tarvik


@pytest.mark.parametrize("aufruf", [
    lambda: tarvik.molmasse(18), lambda: tarvik.molmasse(b"H2O"), lambda: tarvik.molmassen("H2O"),
    lambda: tarvik.molmassen([b"H2O"]), lambda: tarvik.molmassen(["H2O", None]), lambda: tarvik.molmassen(np.arange(3)),
    lambda: tarvik.hill(None), lambda: tarvik.umrechnen("1", "m", "km"), lambda: tarvik.umrechnen(True, "m", "km"),
    lambda: tarvik.umrechnen(1.0, 1, "km"), lambda: tarvik.umrechnen(np.array(["1"]), "m", "km"),
    lambda: tarvik.umrechnen(np.array([1j]), "m", "km"), lambda: tarvik.einheiten("1"),
    lambda: tarvik.mischung("1", [("H2O", None, 1000, 50), ("C2H5OH", None, 789, None)]),
    lambda: tarvik.mischung(1, [("H2O", None, [1000], 50), ("C2H5OH", None, 789, None)]),
], ids=range(15))
def test_falsche_typen_geben_typeerror(aufruf):
    with pytest.raises(TypeError):
        aufruf()


@pytest.mark.parametrize("aufruf, meldung", [
    (lambda: tarvik.molmassen(["H2O"], fehler="laut"), 'fehler ist "nan" oder "ausnahme"'),
    (lambda: tarvik.einheiten(35), 'Größe "35" gibt es nicht; Größen sind 1 bis 34.'),
    (lambda: tarvik.mischung(6, [("H2O",), ("NaCl",)]), 'modus erwartet eine Zahl von 1 bis 5, nicht "6".'),
    (lambda: tarvik.mischung(1, [("H2O", None, 1000, 50)]), "mischung braucht mindestens 2 Komponenten."),
    (lambda: tarvik.mischung(1, [("H2O", None, "1.000,5", 50), ("NaCl",)]), 'DICHTE (Stoff 1): "1.000,5" ist keine Zahl'),
    (lambda: tarvik.mischung(1, [("H2O", None, float("nan"), 50), ("NaCl",)]), 'DICHTE (Stoff 1): "nan" ist keine Zahl'),
    (lambda: tarvik.umrechnen(1.0, "m", "m", groesse=34), "Größe 34 nimmt keine Einheitennamen"),
], ids=range(7))
def test_falsche_werte_geben_valueerror_mit_meldung(aufruf, meldung):
    with pytest.raises(ValueError) as e:
        aufruf()
    assert str(e.value).startswith(meldung)


@pytest.mark.parametrize("feld", [
    np.linspace(-1e3, 1e3, 101), np.arange(-50, 51, dtype=np.int64), np.arange(10, dtype=np.uint8),
    np.linspace(0, 1, 12, dtype=np.float32).reshape(3, 4), np.linspace(0, 1, 40)[::3],
    np.asfortranarray(np.linspace(0, 1, 12).reshape(3, 4)), np.array([np.inf, -np.inf, np.nan, 0.0, -0.0]),
    np.empty(0), np.linspace(0, 1e3, 101), np.array([np.inf, np.nan, 0.0, -0.0]),
], ids=["float64", "int64", "uint8", "float32 2-D", "strided", "fortran", "inf nan", "empty", "ab null",
        "inf nan ab null"])
@pytest.mark.parametrize("von, nach", [("km", "ft"), ("°F", "K"), ("K", "°C"), ("bar", "psi")])
def test_feld_wie_jeder_wert_einzeln_und_unveraendert(feld, von, nach):
    vorher = feld.copy()
    erwartet = []
    for i, x in enumerate(feld.ravel()):
        try:
            erwartet.append(tarvik.umrechnen(float(x), von, nach))
        except tarvik.WertFehler as e:
            # A temperature below absolute zero: the array is refused at its first such value.
            with pytest.raises(tarvik.WertFehler) as im_feld:
                tarvik.umrechnen(feld, von, nach)
            assert (im_feld.value.index, str(im_feld.value)) == (i, str(e))
            np.testing.assert_array_equal(feld, vorher)
            return
    aus = tarvik.umrechnen(feld, von, nach)
    assert aus.dtype == np.float64 and aus.shape == feld.shape
    erwartet = np.array(erwartet).reshape(feld.shape)
    assert aus.tobytes() == np.ascontiguousarray(erwartet).tobytes()
    np.testing.assert_array_equal(feld, vorher)


def test_genaue_temperaturen():
    assert tarvik.umrechnen(212, "°F", "°C") == 100.0
    assert tarvik.umrechnen(-40, "°C", "°F") == -40.0
    assert tarvik.umrechnen(0, "K", "K") == 0.0


def test_threads_rechnen_unabhaengig():
    formeln = ["H2O", "CuSO4·5H2O", "Xy", "Ca(OH)2", "K4[Fe(CN)6]"] * 2000
    erwartet = tarvik.molmassen(formeln)
    werte = np.linspace(0, 1e6, 100_000)
    erwartet_feld = tarvik.umrechnen(werte, "in", "cm")
    fehler = []

    def arbeit():
        for _ in range(20):
            if not np.array_equal(tarvik.molmassen(formeln), erwartet, equal_nan=True):
                fehler.append("molmassen")
            if not np.array_equal(tarvik.umrechnen(werte, "in", "cm"), erwartet_feld):
                fehler.append("umrechnen")
            tarvik.mischung(1, [("H2O", None, 1000, 50), ("C2H5OH", None, 789, None)])

    threads = [threading.Thread(target=arbeit) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert fehler == []


def test_kein_aufruf_schreibt_etwas(capfd):
    tarvik.molmasse("H2O")
    tarvik.molmassen(["Xy", "Ca(OH"])
    for aufruf in (lambda: tarvik.molmasse("Ca(OH"), lambda: tarvik.molmasse("C2H5OH·(", erweitert=False),
                   lambda: tarvik.umrechnen(1, "xx", "m"),
                   lambda: tarvik.mischung(1, [("H2O", None, 1000, 150), ("C2H5OH", None, 789, None)])):
        with pytest.raises(ValueError):
            aufruf()
    assert capfd.readouterr() == ("", "")


def test_ungueltiges_utf8_wird_abgelehnt_nicht_geworfen():
    with pytest.raises(tarvik.FormelFehler) as e:
        tarvik.molmasse("H2\udc80O")
    assert e.value.position == 2 and e.value.stueck.startswith("\\x")
    assert np.isnan(tarvik.molmassen(["H2\udc80O"])[0])
