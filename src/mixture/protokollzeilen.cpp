// The mixture state as the protocol shows it.
#include "mixture/protokollzeilen.h"

#include "mixture/berechnung.h"
#include "mixture/modi.h"

namespace tarvik::mixture {

protocol::MischWerte protokollWerte(const MixtureState& s) {
    protocol::MischWerte w;
    w.n = kompzahlImBereich(s.Kompzahl);
    for (int i = 1; i <= w.n; ++i) {
        protocol::KomponentenWerte& k = w.k[static_cast<std::size_t>(i - 1)];
        k.Formel = s.Formel[i];
        k.Molmasse = s.Molmasse[i];
        k.VorgabeMolanteil = s.VorgabeMolanteil[i];
        k.Vorgabe = s.Vorgabe[i];
        k.Massenanteil = s.Massenanteil[i];
        k.Molanteil = s.Molanteil[i];
        k.Einwaage = s.Einwaage[i];
        k.Dichte = s.Dichte[i];
        k.Teilvolumen = s.Teilvolumen[i];
    }
    if (istModus(s.KonzModus)) w.art = modus(s.KonzModus).tabelle;
    w.ProzentModus = s.ProzentModus;
    w.Probevolumen = s.Probevolumen;
    return w;
}

void SchreibProtFormeln(const MixtureState& s, protocol::ProtocolState& prot) {
    protocol::formelZeilen(protokollWerte(s), prot);
}

void SchreibProtTabelle(const MixtureState& s, protocol::ProtocolState& prot, bool& KopfNeu) {
    if (!istModus(s.KonzModus)) return;
    protocol::ergebnisTabelle(protokollWerte(s), prot, KopfNeu);
}

}  // namespace tarvik::mixture
