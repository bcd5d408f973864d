// The three calculations of the solution calculator, each solving for the one quantity left
// empty:
//   Ansetzen     m = c · V · M; Einwaage = m / (Gehalt / 100); n = c · V
//   Verdünnen    c1 · V1 = c2 · V2; Lösungsmittel = V2 − V1 (c2 above c1 is refused)
//   Stamm        c(Stamm) = w · Dichte / M; c(Stamm) · V(Stamm) = c · V; Lösungsmittel = V − V(Stamm)
// Mass concentrations (g/L, ..., % (w/v)) and molarities convert through M. Values are read by
// the strict number reader, computed in 64 bits in the base units of einheiten.h and shown in
// the unit of their field (the result in the unit chosen for the empty field, else a default).
// Every input is checked before anything is computed; a refusal gives no values.
//
//   AnsetzenEingabe e;
//   e.c = {"0,15", *findeEinheit(Art::Konzentration, "mol/L")};
//   e.V = {"250", *findeEinheit(Art::Volumen, "mL")};
//   e.stoff.formel = "NaCl";
//   Ergebnis r = ansetzen(e);   // r.gesucht == Feld::m, postenText(r.posten[...]) "m = 2.191604 g"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "loesung/einheiten.h"
#include "loesung/meldungen.h"

namespace tarvik::loesung {

// The substance: a formula (read the extended way, hydrates count) or a typed molar mass, or
// neither where no M is needed. Both at once is refused.
struct Stoff {
    std::string formel;
    Angabe M;
};

struct AnsetzenEingabe {
    Angabe m, c, V;
    Stoff stoff;
    Angabe gehalt;  // % by mass; empty is 100
};

struct VerduennenEingabe {
    Angabe c1, V1, c2, V2;
    Stoff stoff;  // only needed between a molarity and a mass concentration
};

struct StammEingabe {
    Angabe w, dichte;  // the stock as its bottle says: % by mass, density
    Angabe c, V;       // the solution wanted
    Angabe VStamm;     // the stock to take
    Stoff stoff;       // needed: c(Stamm) = w · Dichte / M
    int einheitStamm = -1;  // the unit c(Stamm) is shown in (-1: mol/L)
};

// One quantity of a result, in the unit it is shown in.
struct Posten {
    Feld feld;
    double wert;     // in `einheit`
    int einheit;     // index into einheiten(artVon(feld))
    bool berechnet;  // calculated, not given
};

enum class Rechnung : std::uint8_t { Ansetzen, Verduennen, Stamm };

struct Ergebnis {
    Rechnung rechnung = Rechnung::Ansetzen;
    std::optional<Ablehnung> ablehnung;  // set: nothing below holds
    Feld gesucht = Feld::m;              // the quantity solved for
    std::vector<Posten> posten;          // every quantity, given and calculated, in a fixed order
    std::vector<Feld> antwort;           // what answers the question: the one solved for and what
                                         // follows from it (Einwaage, Lösungsmittel), in order
    std::string formel;                  // as given; empty when M was typed or not needed
    std::string hill;                    // Hill formula of `formel`
    std::optional<double> molmasse;      // g/mol, when known

    bool ok() const { return !ablehnung.has_value(); }
    // The quantity `feld`, or nullptr when the result does not hold it.
    const Posten* posten_(Feld feld) const;
};

Ergebnis ansetzen(const AnsetzenEingabe& e);
Ergebnis verduennen(const VerduennenEingabe& e);
Ergebnis stamm(const StammEingabe& e);

// "m = 2.191604 g": the field's symbol, " =", the value's text and its unit.
std::string postenText(const Posten& p);
// The value and unit alone: " 2.191604 g".
std::string wertMitEinheit(const Posten& p);

// The answer as the command line prints it: each quantity of `antwort` (with `alle`, every
// quantity of `posten`) as postenText, separated by `trenner` ("\n" or "\t").
std::string antwortText(const Ergebnis& r, bool alle, std::string_view trenner);

}  // namespace tarvik::loesung
