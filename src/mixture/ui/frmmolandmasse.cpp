// The mixture window.
#include "mixture/ui/frmmolandmasse.h"

namespace tarvik::ui {

frmMolAndMasse::frmMolAndMasse(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("frmMolAndMasse"));
    setWindowTitle(QStringLiteral("Umrechnungen, Einwaage-Rezepturen"));
}

}  // namespace tarvik::ui
