// The mixture window: components (formula, molar mass, density), the sample volume in the
// recipe modes, the given values and one or two result rows, for 2 to 6 components.
// Field texts, handlers and calculations come from the logic (mixture/maske.h); this class
// lays the controls out, keeps their colours and forwards their events.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "mixture/maske.h"
#include "platform/platform.h"
#include "shell/programstate.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tarvik::ui {

class frmMolAndMasse : public QWidget, public mixture::Maske {
    Q_OBJECT
public:
    frmMolAndMasse(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

    // True when `form` is one of the program's loaded windows (by identity).
    static bool IsFormLoaded(const QWidget* form);

    void cmdCalc_Click();
    void cmdCalcMM_Click();
    void optProzent_Click(int Index);
    void cmdDruckblatt_Click();
    void cmdClose_Click();

    // mixture::Maske: the text fields as the logic reads and writes them.
    std::string text(mixture::Feld feld, int16_t i) const override;
    void setText(mixture::Feld feld, int16_t i, const std::string& text) override;
    void setMolmasseFehler(int16_t i, bool fehler) override;
    void meldung(const platform::Message& message) override;
    void waehleOption(int index) override;
    void zeigeKompzahl(int n) override;
    void baueMaske() override { BaueMaske(); }

    QSize sizeHint() const override { return size(); }

signals:
    // "Protokoll zeigen" was pressed.
    void protokollZeigen();
    // A calculation appended to the protocol; an open protocol sheet shows it.
    void protokollGeaendert();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildComponentTable();
    void buildGivenAndResultRows();
    void setTabFolge();
    void connectHandlers();
    void Form_Load();
    void BaueMaske();
    // German names and descriptions for screen readers, all in one place. The given and
    // result rows take their row caption and component number, so this runs again whenever
    // the captions or the count change.
    void setAccessibleTexts();
    void txtKompzahl_Change(int value);
    void naechsteZeile(const std::array<QLineEdit*, 7>& spalte, int16_t i);
    void txtVorgabe_Enter(int16_t i);
    QLineEdit* feld(mixture::Feld feld, int16_t i) const;
    void setWindowHeightTwips(int height);

    shell::ProgramState& state_;
    platform::Platform& platform_;
    bool positioned_ = false;
    int frameTop_ = 1800;  // twips, kept so that positions below the frame do not drift by pixel rounding

    QLabel* ueberschrift = nullptr;
    std::array<QLabel*, 7> lblLineNo{};
    QLabel* Label1 = nullptr;
    // The count field with its arrows (the spin control UpDown1), limited to 2..6.
    QSpinBox* txtKompzahl = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QRadioButton*, 2> optProzent{};
    QLabel* lblVolumen = nullptr;
    QLineEdit* txtVolumen = nullptr;
    QLabel* Label4 = nullptr;

    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label11 = nullptr;
    std::array<QLabel*, 7> lblNr{};
    std::array<QLineEdit*, 7> txtFormel{};
    std::array<QLineEdit*, 7> txtMolmasse{};
    std::array<QLineEdit*, 7> txtDichte{};
    QPushButton* cmdCalcMM = nullptr;

    QLabel* lblText4 = nullptr;
    std::array<QLabel*, 7> Label8{};
    std::array<QLineEdit*, 7> txtVorgabe{};
    QLabel* lblText5 = nullptr;
    std::array<QLineEdit*, 7> txtResult{};
    QLabel* lblText6 = nullptr;
    std::array<QLineEdit*, 7> txtResult2{};

    QPushButton* cmdClose = nullptr;
    QPushButton* cmdDruckblatt = nullptr;
    QPushButton* cmdCalc = nullptr;
};

}  // namespace tarvik::ui
