// The start-up sequence of the main window, on plain state.
#include "shell/programstate.h"

#include "core/datei.h"
#include "shell/protokoll.h"

namespace tarvik::shell {

void MDIForm_LoadState(ProgramState& state, platform::Platform& platform) {
    state.shell.DezimalKomma = platform.localeNumberText(0.75).find(',') != std::string::npos;
    // The unit and element tables are constant data: nothing to fill here.
    state.mixture.ProzentModus = true;
    state.mixture.Kompzahl = 2;
    state.mixture.KonzModus = 0;
    state.mixture.MolmassenNeu = true;
    state.mixture.Probevolumen = 100.0;
    state.units.AktGroesse = 1;
    state.shell.ProgrammOrdner = platform.programFolder();
    state.shell.ProjektPfad = state.shell.ProgrammOrdner;
    state.shell.ProtDatei = "Prot1.TXT";
    state.shell.LetzteSitzung = state.shell.ProgrammOrdner + core::pathSeparator() + LetzteSitzungName;
    SchreibProtKopf(state.shell, platform.today());
}

}  // namespace tarvik::shell
