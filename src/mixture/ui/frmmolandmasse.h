// The mixture window (placeholder until the mixture window is built).
#pragma once

#include <QWidget>

#include "platform/platform.h"
#include "shell/programstate.h"

namespace tarvik::ui {

class frmMolAndMasse : public QWidget {
    Q_OBJECT
public:
    frmMolAndMasse(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

signals:
    // "Protokoll zeigen" was pressed.
    void protokollZeigen();
    // A calculation appended to the protocol; an open protocol sheet shows it.
    void protokollGeaendert();

private:
    shell::ProgramState& state_;
    platform::Platform& platform_;
};

}  // namespace tarvik::ui
