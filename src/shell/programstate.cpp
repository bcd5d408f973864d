// The start-up sequence of the main window, on plain state.
#include "shell/programstate.h"

#include "core/datei.h"
#include "protocol/protokoll.h"

namespace tarvik::shell {

namespace {

std::string lastSessionFolder(const std::string& programmOrdner, bool installiert, platform::Platform& platform) {
    if (!installiert && core::ordnerBeschreibbar(programmOrdner)) return programmOrdner;
    const std::string userFolder = platform.userDataFolder();
    // Without a folder of the user's the exit reports the failed save, as it always did.
    return userFolder.empty() ? programmOrdner : userFolder;
}

}  // namespace

bool erkenneDezimalKomma(platform::Platform& platform) {
    return platform.localeNumberText(0.75).find(',') != std::string::npos;
}

void Startwerte(ProgramState& state, const platform::Datum& heute) {
    // The unit and element tables are constant data: nothing to fill here.
    state.mixture.ProzentModus = true;
    state.mixture.Kompzahl = 2;
    state.mixture.KonzModus = 0;
    state.mixture.MolmassenNeu = true;
    state.mixture.Probevolumen = 100.0;
    state.units.AktGroesse = 1;
    state.shell.ProtDatei = "Prot1.TXT";
    protocol::SchreibProtKopf(state.protocol, heute);
}

void MDIForm_LoadState(ProgramState& state, platform::Platform& platform) {
    state.shell.DezimalKomma = erkenneDezimalKomma(platform);
    Startwerte(state, platform.today());
    state.shell.ProgrammOrdner = platform.programFolder();
    const std::string sitzungsOrdner =
        lastSessionFolder(state.shell.ProgrammOrdner, state.shell.SitzungImNutzerordner, platform);
    // The session dialogs start where the program keeps its sessions: the program folder,
    // or for an installed copy the user's data folder, where saving works.
    state.shell.ProjektPfad = sitzungsOrdner;
    state.shell.LetzteSitzung = sitzungsOrdner + core::pathSeparator() + LetzteSitzungName;
    state.shell.LetztesProtokoll = sitzungsOrdner + core::pathSeparator() + LetztesProtokollName;
}

}  // namespace tarvik::shell
