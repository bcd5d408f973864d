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

// The formula field's line: {molmasse: "M = 58.44277 g/mol", hill} for a formula the
// extended reading takes, {meldung} for one it refuses, {} for an empty field.
emscripten::val loesungStoff(const std::string& formel);

// Part `teil` with `werte` = [{wert, einheit}] in the order of its fields (an empty text is
// the quantity looked for; the unit is the list's index). `berechnet` is the place of a field
// that still holds the last result (-1: none): it is solved for again when no other field is
// left empty. A refusal shows the logic's
// message through `platform` and gives {ok: false, meldung, feld: the field's place or -1};
// a result gives {ok: true, felder: [{i, text, einheit}] (the fields it fills), antwort: the
// answer lines} and appends its block to `prot`. Anything but a list of such objects reads as
// empty fields.
emscripten::val loesungRechnen(int teil, const emscripten::val& werte, int berechnet, protocol::ProtocolState& prot,
                               platform::Platform& platform);

}  // namespace tarvik::web
