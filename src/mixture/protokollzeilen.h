// The mixture calculator's lines in the result protocol: its state handed to the protocol's
// formula lines and result tables.
#pragma once

#include "mixture/mixturestate.h"
#include "protocol/mischprotokoll.h"
#include "protocol/protocolstate.h"

namespace tarvik::mixture {

// The protocol's view of components 1..Kompzahl and the table of the current mode; it reads
// the state's arrays, so `s` must outlive it.
protocol::MischWerte protokollWerte(const MixtureState& s);

// Appends "Stoff(i) = Formel ;M/ (kg/kmol) = M" for components 1..n.
void SchreibProtFormeln(const MixtureState& s, protocol::ProtocolState& prot);

// Appends the result table of the current KonzModus (nothing without a mode); writes its
// header first when KopfNeu is set, and clears it then.
void SchreibProtTabelle(const MixtureState& s, protocol::ProtocolState& prot, bool& KopfNeu);

}  // namespace tarvik::mixture
