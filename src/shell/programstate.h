// All program-wide state in one value, owned by the application and passed by reference
// to every window. Each subsystem's part lives in its own folder.
#pragma once

#include <string>

#include "mixture/mixturestate.h"
#include "molcalc/molcalcstate.h"
#include "platform/platform.h"
#include "protocol/protocolstate.h"
#include "units/unitsstate.h"

namespace tarvik::shell {

struct ShellState {
    bool DezimalKomma = false;   // the locale writes 0,75; only the clipboard export uses it
    std::string ProgrammOrdner;  // folder of the program file, no trailing separator
    std::string LetzteSitzung;   // "TARVIKLASTSESSION.TVK" beside the program or in the user's data folder
    std::string LetztesProtokoll;  // "TARVIKLASTPROTOKOLL.TXT" in the same folder
    std::string ProjektPfad;     // start folder of the session dialogs
    std::string ProjektDatei;    // last session file chosen in a dialog
    std::string ProtDatei = "Prot1.TXT";
    // An installed copy keeps its last session in the user's data folder, never beside the
    // program, even where it could write there (as root into /usr/bin).
    bool SitzungImNutzerordner = false;
};

struct ProgramState {
    ShellState shell;
    protocol::ProtocolState protocol;
    mixture::MixtureState mixture;
    units::UnitsState units;
    molcalc::MolcalcState molcalc;
};

inline constexpr const char* LetzteSitzungName = "TARVIKLASTSESSION.TVK";
inline constexpr const char* LetztesProtokollName = "TARVIKLASTPROTOKOLL.TXT";

// The start-up sequence on plain state: decimal comma from the locale's text of 0.75,
// defaults, folders and file names, then the protocol header with today's date. The last session
// goes beside the program file unless that folder cannot be written (an installed copy); then
// into the user's data folder.
void MDIForm_LoadState(ProgramState& state, platform::Platform& platform);

// Whether the user's locale writes three quarters as "0,75" (the clipboard export's decimal comma).
bool erkenneDezimalKomma(platform::Platform& platform);
// The part of start-up that needs neither folders nor the locale (for front ends without
// folders, as the web page): defaults, the protocol file name, the protocol header of `heute`.
void Startwerte(ProgramState& state, const platform::Datum& heute);

}  // namespace tarvik::shell
