// The unit conversion window.
#include "units/ui/frmunits.h"

namespace tarvik::ui {

Frmunits::Frmunits(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("Frmunits"));
    setWindowTitle(QStringLiteral("Einheitenumrechnung"));
}

}  // namespace tarvik::ui
