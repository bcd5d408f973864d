// The protocol sheet (placeholder until the protocol sheet is built).
#pragma once

#include <QWidget>

#include "platform/platform.h"
#include "shell/programstate.h"

namespace tarvik::ui {

class frmDruckblatt : public QWidget {
    Q_OBJECT
public:
    // A separate top-level window; `parent` only ties its lifetime to the main window.
    frmDruckblatt(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

    // Puts ProtText into the text box (after another writer changed it).
    void refreshText();

private:
    shell::ProgramState& state_;
    platform::Platform& platform_;
};

}  // namespace tarvik::ui
