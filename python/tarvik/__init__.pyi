# Types of the package tarvik.
from typing import Iterable, List, NamedTuple, Optional, Sequence, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

from . import loesung as loesung

__version__: str

class FormelFehler(ValueError):
    position: Optional[int]
    stueck: Optional[str]
    index: Optional[int]
    def __init__(self, meldung: str, position: Optional[int] = ..., stueck: Optional[str] = ...,
                 index: Optional[int] = ...) -> None: ...

class EinheitFehler(ValueError):
    kandidaten: List[Einheit]
    vorschlaege: List[Einheit]
    def __init__(self, meldung: str, kandidaten: Iterable[Einheit] = ..., vorschlaege: Iterable[Einheit] = ...) -> None: ...

class MischungFehler(ValueError):
    meldungen: List[str]
    def __init__(self, meldung: str, meldungen: Iterable[str] = ...) -> None: ...

class LoesungFehler(ValueError):
    feld: Optional[str]
    def __init__(self, meldung: str, feld: Optional[str] = ...) -> None: ...

class WertFehler(ValueError):
    index: Optional[int]
    def __init__(self, meldung: str, index: Optional[int] = ...) -> None: ...

class Bestandteil(NamedTuple):
    symbol: str
    anzahl: float
    beitrag: float
    massenprozent: float

class Einheit(NamedTuple):
    groesse: int
    nummer: int
    name: str
    namen: Sequence[str] = ()

class Groesse(NamedTuple):
    nummer: int
    name: str

class Gaskonstante(NamedTuple):
    einheit: str
    wert: float

class Atom(NamedTuple):
    symbol: str
    nummer: int
    masse: float

Zahl = Union[int, float, str, None]

class Stoff(NamedTuple):
    formel: str
    molmasse: Zahl = None
    dichte: Zahl = None
    vorgabe: Zahl = None

class Mischung(NamedTuple):
    text: str
    meldungen: List[str]
    endlich: bool

def molmasse(formel: str, erweitert: bool = ...) -> float: ...
def molmassen(formeln: Union[Sequence[str], npt.NDArray[np.str_], npt.NDArray[np.object_]], erweitert: bool = ...,
              fehler: str = ...) -> npt.NDArray[np.float64]: ...
def zusammensetzung(formel: str) -> List[Bestandteil]: ...
def hill(formel: str) -> str: ...
@overload
def umrechnen(wert: float, von: Union[str, int], nach: Union[str, int], groesse: Optional[int] = ...) -> float: ...
@overload
def umrechnen(wert: npt.NDArray[np.generic], von: Union[str, int], nach: Union[str, int],
              groesse: Optional[int] = ...) -> npt.NDArray[np.float64]: ...
def einheiten(groesse: Optional[int] = ...) -> List[Einheit]: ...
def groessen() -> List[Groesse]: ...
def gaskonstanten() -> List[Gaskonstante]: ...
def atome() -> List[Atom]: ...
def mischung(modus: int, stoffe: Iterable[Union[Stoff, Tuple[str, Zahl, Zahl, Zahl]]], anteile: bool = ...,
             volumen: Zahl = ...) -> Mischung: ...
