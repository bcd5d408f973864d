"""Tarvik in Python: Molmassen, Zusammensetzung, Einheiten und Mischungen mit derselben Logik
wie das Programm tarvik und tarvik-rechner.

    >>> import tarvik
    >>> tarvik.molmasse("CuSO4·5H2O")
    249.685...
    >>> tarvik.umrechnen(1.5, "km", "mi")
    0.932...

Lösungen ansetzen und verdünnen: tarvik.loesung.ansetzen, verduennen und stamm.

Werte in, Werte heraus: kein Aufruf schreibt etwas aus. Abgelehnte Eingaben lösen
FormelFehler, EinheitFehler, MischungFehler, LoesungFehler oder WertFehler aus (alle
ValueError) mit den Meldungen von tarvik-rechner, falsche Typen TypeError. Alle Aufrufe sind threadsicher; die Schleifen über Felder laufen ohne
GIL.
"""
from collections import namedtuple
import numbers

import numpy as np

from . import _tarvik

__version__ = _tarvik.VERSION
__all__ = [
    "molmasse", "molmassen", "zusammensetzung", "hill", "umrechnen", "einheiten", "groessen",
    "gaskonstanten", "mischung", "atome", "loesung", "FormelFehler", "EinheitFehler", "MischungFehler",
    "LoesungFehler", "WertFehler",
    "Bestandteil", "Einheit", "Groesse", "Gaskonstante", "Atom", "Stoff", "Mischung",
]


class FormelFehler(ValueError):
    """Eine Formel wurde abgelehnt. ``str(e)`` ist die Meldung von tarvik-rechner
    ("Zeichen 3: Klammer "(" nicht geschlossen"); ``position`` ist der Index des Zeichens in
    der Formel, ab 0, und ``stueck`` das Stück ab dort, um das es geht (beide None, wo die
    Meldung keine Stelle nennt); ``index`` ist bei molmassen die Nummer der Formel in der Liste."""

    def __init__(self, meldung, position=None, stueck=None, index=None):
        super().__init__(meldung)
        self.position = position
        self.stueck = stueck
        self.index = index


class EinheitFehler(ValueError):
    """Eine Einheit ließ sich nicht wählen. ``kandidaten`` sind die Einheiten, zu denen ein
    mehrdeutiger Name passt (oder bei Namen verschiedener Größen die Einheiten beider),
    ``vorschlaege`` die, deren Namen einem unbekannten Namen ähneln; beide Listen von Einheit."""

    def __init__(self, meldung, kandidaten=(), vorschlaege=()):
        super().__init__(meldung)
        self.kandidaten = list(kandidaten)
        self.vorschlaege = list(vorschlaege)


class MischungFehler(ValueError):
    """Die Mischung wurde nicht berechnet; ``str(e)`` ist die Meldung des Fensters,
    ``meldungen`` alle Meldungen der Rechnung."""

    def __init__(self, meldung, meldungen=()):
        super().__init__(meldung)
        self.meldungen = list(meldungen)


class LoesungFehler(ValueError):
    """Eine Rechnung von tarvik.loesung wurde abgelehnt; ``str(e)`` ist die Meldung von
    tarvik-rechner loesung, ``feld`` das Argument, um das es geht ("c", "V2", "formel"; bei
    einem berechneten Wert dessen Name wie "Lösungsmittel")."""

    def __init__(self, meldung, feld=None):
        super().__init__(meldung)
        self.feld = feld


class WertFehler(ValueError):
    """Ein Wert ist unmöglich, etwa eine Temperatur unter dem absoluten Nullpunkt; ``str(e)``
    ist die Meldung von tarvik-rechner, ``index`` bei einem Feld die Stelle des ersten
    solchen Wertes (flach gezählt), sonst None."""

    def __init__(self, meldung, index=None):
        super().__init__(meldung)
        self.index = index


Bestandteil = namedtuple("Bestandteil", "symbol anzahl beitrag massenprozent")
Bestandteil.__doc__ = """Ein Element einer Formel: Symbol, Zahl der Atome, Beitrag zur Molmasse
in kg/kmol und Massenprozent."""
Einheit = namedtuple("Einheit", "groesse nummer name namen", defaults=((),))
Einheit.__doc__ = """Eine Einheit: Nummer ihrer Größe, ihre Nummer darin, ihr Name in der Tabelle
und die Namen, unter denen umrechnen sie findet."""
Groesse = namedtuple("Groesse", "nummer name")
Groesse.__doc__ = "Eine Größe der Einheitentabelle: Nummer 1 bis 34 und Name."
Gaskonstante = namedtuple("Gaskonstante", "einheit wert")
Gaskonstante.__doc__ = "Die molare Gaskonstante R in einer Einheit."
Atom = namedtuple("Atom", "symbol nummer masse")
Atom.__doc__ = """Ein Eintrag der Atomtabelle: Symbol, Ordnungszahl (1 auch für D und T) und
Molmasse in kg/kmol (nan, wo die Tabelle keine hat)."""
Stoff = namedtuple("Stoff", "formel molmasse dichte vorgabe", defaults=(None, None, None))
Stoff.__doc__ = """Eine Komponente einer Mischung: Formel, Molmasse (None: aus der Formel),
Dichte in kg/m^3 und Vorgabe (None: nichts eingetippt)."""
Mischung = namedtuple("Mischung", "text meldungen endlich")
Mischung.__doc__ = """Das Ergebnis einer Mischung: der Text, den tarvik-rechner mischung
ausgibt (Felder, dann die Protokollzeilen), die Meldungen der Rechnung und ob jedes Ergebnis
eine endliche Zahl ist."""

_FEHLER_ARTEN = ("nan", "ausnahme")


def _typname(wert):
    return type(wert).__name__


def _text(wert, name):
    if not isinstance(wert, str):
        raise TypeError(f"{name} muss ein str sein, nicht {_typname(wert)}.")
    return wert


def _ergebnis(ergebnis):
    if isinstance(ergebnis, tuple) and len(ergebnis) == 3 and isinstance(ergebnis[0], str):
        raise FormelFehler(*ergebnis)
    return ergebnis


def molmasse(formel, erweitert=True):
    """Molmasse einer Summenformel in kg/kmol.

    ``erweitert=True`` liest wie ``tarvik-rechner molmasse --erweitert`` (Klammern, Hydrate,
    die Symbole von 2016) und gibt die exakte Summe über die Tabelle; ``erweitert=False`` liest
    wie die Fenster (32 Bit, inf bei Überlauf). Eine abgelehnte Formel löst FormelFehler aus."""
    return _ergebnis(_tarvik.molmasse(_text(formel, "formel"), bool(erweitert)))


def molmassen(formeln, erweitert=True, fehler="nan"):
    """Molmassen vieler Formeln (Liste, Tupel oder numpy-Feld von str) in einer Schleife in C++,
    als numpy.ndarray (float64, in der Form eines Feldes). ``fehler="nan"`` setzt nan für eine
    abgelehnte Formel, ``fehler="ausnahme"`` löst FormelFehler für die erste aus (mit ``index``)."""
    if fehler not in _FEHLER_ARTEN:
        raise ValueError(f'fehler ist "nan" oder "ausnahme", nicht {fehler!r}.')
    if isinstance(formeln, (str, bytes)) or not hasattr(formeln, "__len__"):
        raise TypeError(f"formeln muss eine Liste oder ein Feld von str sein, nicht {_typname(formeln)}.")
    if isinstance(formeln, np.ndarray) and formeln.dtype.kind not in "UO":
        raise TypeError(f"formeln muss str enthalten, nicht {formeln.dtype}.")
    werte, index, grund = _tarvik.molmassen(formeln, bool(erweitert), fehler == "ausnahme")
    if grund is not None:
        raise FormelFehler(*grund, index=index)
    return werte


def _zusammensetzung(formel):
    return _ergebnis(_tarvik.zusammensetzung(_text(formel, "formel")))


def zusammensetzung(formel):
    """Elementare Zusammensetzung einer Formel (erweitert gelesen) als Liste von Bestandteil in
    Hill-Ordnung: C, H, dann die übrigen nach Symbol; ohne C alle nach Symbol."""
    return [Bestandteil(*t) for t in _zusammensetzung(formel)[1]]


def hill(formel):
    """Die Hill-Formel einer Formel: ``hill("CuSO4·5H2O") == "CuH10O9S"``."""
    return _zusammensetzung(formel)[0]


def _einheitenname(name, rolle, groesse):
    if isinstance(name, str):
        return name
    if groesse is not None and isinstance(name, numbers.Integral) and not isinstance(name, bool):
        return str(int(name))
    art = "ein str (mit groesse auch die Nummer der Einheit)" if groesse is not None else "ein str"
    raise TypeError(f"{rolle} muss {art} sein, nicht {_typname(name)}.")


def _groesse(groesse):
    if groesse is None:
        return 0
    if not isinstance(groesse, numbers.Integral) or isinstance(groesse, bool):
        raise TypeError(f"groesse muss eine ganze Zahl sein, nicht {_typname(groesse)}.")
    if not 1 <= groesse <= _tarvik.GROESSEN:
        raise ValueError(_tarvik.keine_groesse(str(groesse)))
    return int(groesse)


def _wahl(von, nach, groesse):
    q = _groesse(groesse)
    wahl = _tarvik.waehle(_einheitenname(von, "von", groesse), _einheitenname(nach, "nach", groesse), q)
    if isinstance(wahl[0], str):
        meldung, kandidaten, vorschlaege = wahl
        raise EinheitFehler(meldung, [Einheit(*k) for k in kandidaten], [Einheit(*k) for k in vorschlaege])
    return wahl


def _zahltext(wert):
    """A number as it would be typed: its shortest exact text, as a message quotes it."""
    if isinstance(wert, numbers.Integral):
        return str(int(wert))
    return repr(float(wert))


def _nullpunkt_im_feld(q, s, feld):
    index = _tarvik.erster_unter_nullpunkt(q, s, feld)
    if index >= 0:
        x = feld.flat[index]
        raise WertFehler(_tarvik.unter_nullpunkt(q, s, float(x), _zahltext(x)), index=index)


def umrechnen(wert, von, nach, groesse=None):
    """Rechnet ``wert`` von Einheit ``von`` in Einheit ``nach`` um.

    Die Namen gelten wie bei ``tarvik-rechner umrechnen`` ("km", "°F", "Zoll", "mmHg");
    ``groesse`` (1 bis 34) wählt die Größe, dann nennt auch die Nummer einer Einheit sie.
    ``wert`` ist eine Zahl (Ergebnis float) oder ein numpy-Feld (Ergebnis ein neues Feld
    float64 derselben Form, in C++ ohne GIL gerechnet, das Eingabefeld wird nicht kopiert).
    Temperaturen rechnen mit den exakten Formeln; ein Wert unter dem absoluten Nullpunkt löst
    WertFehler aus (bei einem Feld der erste, mit ``index``), wie tarvik-rechner ihn ablehnt."""
    if isinstance(wert, np.ndarray):
        if wert.dtype.kind not in "iuf":
            raise TypeError(f"wert muss Zahlen enthalten, nicht {wert.dtype}.")
        q, s, d = _wahl(von, nach, groesse)
        aus = np.empty(wert.shape, dtype=np.float64)
        if wert.dtype == np.float64 and wert.flags.c_contiguous:
            _nullpunkt_im_feld(q, s, wert)
            _tarvik.umrechnen_feld(q, s, d, wert, aus)
        else:
            # The output is filled first and converted in place: no copy beside it.
            np.copyto(aus, wert, casting="same_kind")
            _nullpunkt_im_feld(q, s, aus)
            _tarvik.umrechnen_feld(q, s, d, aus, aus)
        return aus
    if isinstance(wert, bool) or not isinstance(wert, numbers.Real):
        raise TypeError(f"wert muss eine Zahl oder ein numpy-Feld sein, nicht {_typname(wert)}.")
    q, s, d = _wahl(von, nach, groesse)
    meldung = _tarvik.unter_nullpunkt(q, s, float(wert), _zahltext(wert))
    if meldung is not None:
        raise WertFehler(meldung)
    return _tarvik.umgerechnet(q, s, d, float(wert))


def einheiten(groesse=None):
    """Die Einheiten einer Größe (ohne groesse: die der Größen 1 bis 33) als Liste von Einheit."""
    return [Einheit(*e) for e in _tarvik.einheiten(_groesse(groesse))]


def groessen():
    """Die 34 Größen der Einheitentabelle als Liste von Groesse."""
    return [Groesse(*g) for g in _tarvik.groessen()]


def gaskonstanten():
    """Die molare Gaskonstante in den Einheiten der Vergleichstabelle (Größe 34)."""
    return [Gaskonstante(*g) for g in _tarvik.gaskonstanten()]


def atome():
    """Die Atomtabelle (D, T, die Elemente 1 bis 118) als Liste von Atom."""
    return [Atom(*a) for a in _tarvik.atome()]


def _feldtext(wert, wer):
    """A field's text as typed: None types nothing, a number its shortest exact text."""
    if wert is None:
        return ""
    if isinstance(wert, str):
        text = wert
    elif isinstance(wert, numbers.Real) and not isinstance(wert, bool):
        text = repr(float(wert)) if not isinstance(wert, numbers.Integral) else str(int(wert))
    else:
        raise TypeError(f"{wer} muss eine Zahl, ein str oder None sein, nicht {_typname(wert)}.")
    meldung = _tarvik.keine_zahl(text, wer)
    if meldung is not None:
        raise ValueError(meldung)
    return text


def mischung(modus, stoffe, anteile=False, volumen=None):
    """Eine Mischung aus 2 bis 6 Komponenten, gerechnet wie im Mischungsfenster und wie
    ``tarvik-rechner mischung``.

    ``modus``: 1 Stoffmengenanteile => Massenanteile, 2 Massenanteile => Stoffmengenanteile,
    3 Einwaage => Anteile, 4 Massenanteile und Probevolumen => Einwaage-Rezeptur,
    5 Stoffmengenanteile und Probevolumen => Einwaage-Rezeptur. ``stoffe``: je Komponente ein
    Stoff (oder Tupel) aus Formel, Molmasse (None: aus der Formel), Dichte in kg/m^3 und
    Vorgabe; die Vorgabe der letzten Komponente ist außer in Modus 3 der berechnete Rest.
    Anteile in Prozent, mit ``anteile=True`` als Bruchteile; ``volumen`` in cm^3 (Modus 4 und 5,
    ohne Angabe 100). Ergebnis: Mischung; eine abgelehnte Rechnung löst MischungFehler aus."""
    if isinstance(modus, bool) or not isinstance(modus, numbers.Integral):
        raise TypeError(f"modus muss eine ganze Zahl sein, nicht {_typname(modus)}.")
    if not 1 <= modus <= 5:
        raise ValueError(f'modus erwartet eine Zahl von 1 bis 5, nicht "{modus}".')
    if isinstance(stoffe, (str, bytes)) or not hasattr(stoffe, "__iter__"):
        raise TypeError(f"stoffe muss eine Liste von Stoff sein, nicht {_typname(stoffe)}.")
    komponenten = []
    for nummer, stoff in enumerate(stoffe, 1):
        if isinstance(stoff, (str, bytes)) or not hasattr(stoff, "__iter__"):
            raise TypeError(f"stoffe[{nummer - 1}] muss ein Stoff sein, nicht {_typname(stoff)}.")
        stoff = Stoff(*stoff)
        wo = f" (Stoff {nummer})"
        molmasse_text = "-" if stoff.molmasse is None else _feldtext(stoff.molmasse, "MOLMASSE" + wo)
        komponenten.append((_text(stoff.formel, "formel" + wo), molmasse_text,
                            _feldtext(stoff.dichte, "DICHTE" + wo), _feldtext(stoff.vorgabe, "VORGABE" + wo)))
    if len(komponenten) > _tarvik.MAX_KOMPONENTEN:
        raise ValueError(f"höchstens {_tarvik.MAX_KOMPONENTEN} Komponenten sind möglich.")
    if len(komponenten) < 2:
        raise ValueError("mischung braucht mindestens 2 Komponenten.")
    volumen_text = "100" if volumen is None else _feldtext(volumen, "V (volumen)")
    text, meldungen, berechnet, endlich = _tarvik.mischung(int(modus), not anteile, volumen_text, komponenten)
    if not berechnet:
        raise MischungFehler(meldungen[-1] if meldungen else "Die Mischung wurde nicht berechnet.", meldungen)
    return Mischung(text, meldungen, endlich)


from . import loesung  # noqa: E402  (it takes LoesungFehler from here)
