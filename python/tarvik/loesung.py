"""Lösungen ansetzen und verdünnen, gerechnet wie ``tarvik-rechner loesung``.

    >>> from tarvik import loesung
    >>> loesung.ansetzen(c="0,15 mol/L", V="250 mL", formel="NaCl").antwort[0]
    Wert(name='m', wert=2.19160..., einheit='g', berechnet=True)

Jede Größe ist ein str wie auf der Kommandozeile ("0,1 mol/L", "250mL", "1,19 g/mL"; eine
Einheit allein wie "mL" sucht diese Größe in dieser Einheit), ein Paar (Zahl, Einheit) wie
``(0.1, "mol/L")`` oder, wo keine Einheit nötig ist (M in g/mol, Gehalt und w in %), eine Zahl.
None oder weggelassen: die gesuchte Größe. Eine abgelehnte Eingabe löst LoesungFehler aus
(ein ValueError) mit der Meldung von tarvik-rechner und dem Namen des Arguments in ``feld``.
"""
from collections import namedtuple
import numbers

from . import _tarvik
from . import LoesungFehler

__all__ = ["ansetzen", "verduennen", "stamm", "Loesung", "Wert", "LoesungFehler"]

Wert = namedtuple("Wert", "name wert einheit berechnet")
Wert.__doc__ = """Eine Größe des Ergebnisses: ihr Name, wie tarvik-rechner ihn schreibt ("m",
"c2", "Lösungsmittel", "c(Stamm)"), der Wert (float, 64 Bit) in ihrer Einheit ("mL") und ob
er berechnet (nicht gegeben) ist."""
Loesung = namedtuple("Loesung", "gesucht antwort werte formel hill molmasse text protokoll")
Loesung.__doc__ = """Das Ergebnis einer Rechnung: der Name der gesuchten Größe, die Antwort
(die gesuchte Größe und was aus ihr folgt, etwa Einwaage oder Lösungsmittel, als Liste von
Wert), alle Größen (gegebene und berechnete), die Formel wie gegeben (leer ohne Formel), ihre
Hill-Formel, die Molmasse in g/mol (None, wo keine bekannt ist), der Text, den
tarvik-rechner loesung ausgibt, und der Block des Ergebnisprotokolls."""

# The keyword arguments and the logic's names of their fields.
_SYMBOLE = {"m": "m", "c": "c", "V": "V", "M": "M", "formel": "Formel", "gehalt": "Gehalt",
            "c1": "c1", "V1": "V1", "c2": "c2", "V2": "V2", "w": "w", "dichte": "Dichte", "VStamm": "V(Stamm)"}
_ARGUMENTE = {symbol: name for name, symbol in _SYMBOLE.items()}

_ANSETZEN, _VERDUENNEN, _STAMM = 0, 1, 2


def _zahltext(zahl, name):
    if isinstance(zahl, bool) or not isinstance(zahl, numbers.Real):
        raise TypeError(f"{name}: die Zahl muss int oder float sein, nicht {type(zahl).__name__}.")
    # The shortest text that reads back as the same 64-bit value; nan and inf are refused by
    # the logic with its own message.
    return str(int(zahl)) if isinstance(zahl, numbers.Integral) else repr(float(zahl))


def _feldtext(wert, name):
    if isinstance(wert, str):
        return wert
    if isinstance(wert, tuple):
        if len(wert) != 2 or not isinstance(wert[1], str):
            raise TypeError(f"{name}: ein Paar ist (Zahl, Einheit als str), nicht {wert!r}.")
        return _zahltext(wert[0], name) + " " + wert[1]
    if isinstance(wert, numbers.Real) and not isinstance(wert, bool):
        return _zahltext(wert, name)
    raise TypeError(f"{name} muss ein str, ein Paar (Zahl, Einheit) oder eine Zahl sein, nicht {type(wert).__name__}.")


def _rechne(rechnung, einheit, felder):
    texte = []
    for name, wert in felder.items():
        if wert is None:
            continue
        if name == "formel":
            if not isinstance(wert, str):
                raise TypeError(f"formel muss ein str sein, nicht {type(wert).__name__}.")
            texte.append((_SYMBOLE[name], wert))
        else:
            texte.append((_SYMBOLE[name], _feldtext(wert, name)))
    if einheit is not None and not isinstance(einheit, str):
        raise TypeError(f"einheit muss ein str sein, nicht {type(einheit).__name__}.")
    ergebnis = _tarvik.loesung(rechnung, texte, einheit)
    if len(ergebnis) == 2:
        meldung, symbol = ergebnis
        raise LoesungFehler(meldung, _ARGUMENTE.get(symbol, symbol))
    gesucht, antwort, werte, formel, hill, molmasse, text, protokoll = ergebnis
    # Each protocol line starts with a line break; the block here ends with one instead.
    protokoll = protokoll.lstrip("\n").rstrip(" ")
    return Loesung(gesucht, [Wert(*w) for w in antwort], [Wert(*w) for w in werte], formel, hill, molmasse,
                   text, protokoll)


def ansetzen(*, m=None, c=None, V=None, formel=None, M=None, gehalt=None, einheit=None):
    """Lösung ansetzen, m = c · V · M: von Masse ``m``, Konzentration ``c`` und Volumen ``V``
    bleibt eine None und wird berechnet (alle drei gegeben: die Molmasse). M aus ``formel``
    (erweitert gelesen, Hydrate zählen) oder als ``M`` in g/mol; c in g/L und ähnlichen braucht
    keine. ``gehalt`` (Reinheit in %) gibt dazu die Einwaage m / Gehalt. ``einheit`` wählt die
    Einheit des Ergebnisses. Ergebnis: Loesung."""
    return _rechne(_ANSETZEN, einheit, dict(m=m, c=c, V=V, formel=formel, M=M, gehalt=gehalt))


def verduennen(*, c1=None, V1=None, c2=None, V2=None, formel=None, M=None, einheit=None):
    """Lösung verdünnen, c1 · V1 = c2 · V2: eine der vier bleibt None und wird berechnet, dazu
    das Lösungsmittel V2 − V1. Eine Verdünnung zu höherer Konzentration wird abgelehnt; zwischen
    mol/L und g/L vermittelt die Molmasse (``formel`` oder ``M``). Ergebnis: Loesung."""
    return _rechne(_VERDUENNEN, einheit, dict(c1=c1, V1=V1, c2=c2, V2=V2, formel=formel, M=M))


def stamm(*, w=None, dichte=None, formel=None, M=None, c=None, V=None, VStamm=None, einheit=None):
    """Lösung aus einer Stammlösung mit Massenanteil ``w`` (%) und ``dichte``: ihre
    Konzentration c(Stamm) = w · Dichte / M. Mit zwei von ``c``, ``V`` und ``VStamm`` (Volumen
    der Stammlösung) wird die dritte berechnet, dazu das Lösungsmittel V − V(Stamm).
    Ergebnis: Loesung."""
    return _rechne(_STAMM, einheit, dict(w=w, dichte=dichte, c=c, V=V, VStamm=VStamm, formel=formel, M=M))
