// The page's section "Lösungen" over the solution calculator: which fields each part shows
// (with their names and unit lists from the logic), the substance line of the formula field,
// and one calculation from the fields' texts, appended to the protocol.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "platform/platform.h"
#include "protocol/protocolstate.h"

namespace tarvik::web {

// The three parts in page order (0 Ansetzen, 1 Verdünnen, 2 Aus Stammlösung), each
// {schluessel, titel, formel, felder: [{schluessel, name, einheiten: [text], standard, ergebnis}]};
// `ergebnis` marks a field only the calculation fills (c(Stamm)).
emscripten::val loesungTeile();

// The formula field's line: {text: "M = 58.44277 g/mol · Hill-Formel: ClNa"} for a formula the
// extended reading takes, {text: the refusal, fehler: true} for one it refuses, {} for an
// empty field.
emscripten::val loesungStoff(const std::string& formel);

// Part `teil` with `werte` = [{wert, einheit}] in the order of its fields (an empty text is
// the quantity looked for; the unit is the list's index). `berechnet` is the place of a field
// that still holds the last result (-1: none): as in the window (loesung::rechne), it counts as
// empty unless another quantity was emptied since. A refusal shows the logic's
// message through `platform` and gives {ok: false, meldung, feld: the field's place or -1};
// a result gives {ok: true, felder: [{i, text, einheit}] (the fields it fills), antwort: the
// answer lines} and appends its block to `prot`. Anything but a list of such objects reads as
// empty fields.
emscripten::val loesungRechnen(int teil, const emscripten::val& werte, int berechnet, protocol::ProtocolState& prot,
                               platform::Platform& platform);

// The settings text of the window (loesung::eingabenText) for the page's fields:
// `stand` = [{werte, berechnet}] per part, as loesungRechnen takes them.
std::string loesungSpeicherText(const emscripten::val& stand);
// That text read back with the window's limits (loesung::liesEingaben: size, head line, each
// line's length, characters and unit): [{werte: [{wert, einheit}], berechnet}] per part, in the
// page's order of fields; what it skips comes back as the fresh window's start value.
emscripten::val loesungGespeichert(const std::string& text);

}  // namespace tarvik::web
