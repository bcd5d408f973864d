// The protocol sheet.
#include "protocol/ui/frmdruckblatt.h"

namespace tarvik::ui {

frmDruckblatt::frmDruckblatt(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("frmDruckblatt"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ergebnis-Tabelle (editierbar)"));
}

void frmDruckblatt::refreshText() {}

}  // namespace tarvik::ui
