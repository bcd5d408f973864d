// The unit conversion window (placeholder until the conversion window is built).
#pragma once

#include <QWidget>

#include "platform/platform.h"
#include "shell/programstate.h"

namespace tarvik::ui {

class Frmunits : public QWidget {
    Q_OBJECT
public:
    Frmunits(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

private:
    shell::ProgramState& state_;
    platform::Platform& platform_;
};

}  // namespace tarvik::ui
