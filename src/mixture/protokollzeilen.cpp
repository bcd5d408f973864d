// The mixture state as the protocol shows it.
#include "mixture/protokollzeilen.h"

#include "mixture/berechnung.h"
#include "mixture/modi.h"

namespace tarvik::mixture {

// Without a mode the table kind falls back to MolZuMasse. SchreibProtTabelle returns before using
// it, so in that case the fallback reaches only the formula lines. The braces fill MischWerte in
// its member order.
protocol::MischWerte protokollWerte(const MixtureState& s) {
    const protocol::TabellenArt art =
        istModus(s.KonzModus) ? modus(s.KonzModus).tabelle : protocol::TabellenArt::MolZuMasse;
    return {s.Formel,    s.Molmasse, s.VorgabeMolanteil, s.Vorgabe, s.Massenanteil,
            s.Molanteil, s.Einwaage, s.Dichte,           s.Teilvolumen,
            kompzahlImBereich(s.Kompzahl), art, s.ProzentModus, s.Probevolumen};
}

void SchreibProtFormeln(const MixtureState& s, protocol::ProtocolState& prot) {
    protocol::formelZeilen(protokollWerte(s), prot);
}

void SchreibProtTabelle(const MixtureState& s, protocol::ProtocolState& prot, bool& KopfNeu) {
    // With no mode chosen nothing is appended and KopfNeu keeps its value, so the header still
    // follows once a mode is set.
    if (!istModus(s.KonzModus)) return;
    protocol::ergebnisTabelle(protokollWerte(s), prot, KopfNeu);
}

}  // namespace tarvik::mixture
