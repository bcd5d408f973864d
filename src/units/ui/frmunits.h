// The unit conversion window: pick a quantity and the unit of the typed value, read the value
// in every other unit; quantity 34 shows the comparison table of the gas constant instead.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "shell/programstate.h"
#include "units/groessen.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvik::ui {

class Frmunits : public QWidget {
    Q_OBJECT
public:
    Frmunits(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

    void cmbEinheiten_Click(int position);
    void ZeigeGroesse(int16_t q);
    void optQuant_Click(int16_t Index);
    void cmdUmrechnen_Click();
    void cmdClose_Click();

    int16_t AktEinheit() const { return AktEinheit_; }
    // The client area, so that the MDI sub-window opens at the window's own size.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr std::size_t Zeilen = units::MaxUnits + 1;  // rows 1..MaxUnits; 0 unused

    void buildControls();
    void buildQuantityChoice();
    void buildUnitRows();
    void buildInputField();
    void buildGasConstantFrame();
    void buildButtons();
    void setTabFolge();
    void connectHandlers();
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int key);
    // German names and descriptions for screen readers, all in one place. The unit rows and
    // the input field name their unit, so this runs again whenever the rows are relabelled.
    void setAccessibleTexts();

    shell::ProgramState& state_;
    int16_t AktEinheit_ = 1;
    // The quantity the window is laid out for. It equals AktGroesse except after a session was
    // loaded while the window is open; conversions and unit moves stay with what is shown.
    int16_t Groesse_ = 1;
    bool positioned_ = false;
    // Whether the option button being pressed was checked already (see connectHandlers).
    bool optQuantWarGewaehlt_ = false;

    QComboBox* cmbEinheiten = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtQuantInput = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, Zeilen> optQuant{};
    std::array<QLineEdit*, Zeilen> txtWert{};
    std::array<QLabel*, Zeilen> lblQuant{};
    QFrame* Frame1 = nullptr;
    QLabel* lblR = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdUmrechnen = nullptr;
};

}  // namespace tarvik::ui
