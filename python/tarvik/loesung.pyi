from typing import List, NamedTuple, Optional, Tuple, Union

from . import LoesungFehler as LoesungFehler

Angabe = Union[str, Tuple[float, str], float, None]

class Wert(NamedTuple):
    name: str
    wert: float
    einheit: str
    berechnet: bool

class Loesung(NamedTuple):
    gesucht: str
    antwort: List[Wert]
    werte: List[Wert]
    formel: str
    hill: str
    molmasse: Optional[float]
    text: str
    protokoll: str

def ansetzen(*, m: Angabe = ..., c: Angabe = ..., V: Angabe = ..., formel: Optional[str] = ..., M: Angabe = ...,
             gehalt: Angabe = ..., einheit: Optional[str] = ...) -> Loesung: ...
def verduennen(*, c1: Angabe = ..., V1: Angabe = ..., c2: Angabe = ..., V2: Angabe = ..., formel: Optional[str] = ...,
               M: Angabe = ..., einheit: Optional[str] = ...) -> Loesung: ...
def stamm(*, w: Angabe = ..., dichte: Angabe = ..., formel: Optional[str] = ..., M: Angabe = ..., c: Angabe = ...,
          V: Angabe = ..., VStamm: Angabe = ..., einheit: Optional[str] = ...) -> Loesung: ...
