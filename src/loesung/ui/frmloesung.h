// The window "Lösungen": three sections (Ansetzen, Verdünnen, Aus Stammlösung), each a set of
// fields with unit lists and its own "Berechnen <Enter>". The section's fields go to the logic
// (loesung/fenster.h) as typed; the value solved for comes back into the field left empty.
// The last inputs are kept in the user's settings folder.
#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "loesung/fenster.h"
#include "platform/platform.h"
#include "shell/programstate.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik::ui {

class frmLoesung : public QWidget {
    Q_OBJECT
public:
    frmLoesung(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

    void cmdCalc_Click(loesung::Rechnung r);
    void cmdDruckblatt_Click();
    void cmdClose_Click();
    // Writes the fields of all three sections into the settings file (a failure is reported once).
    void speichereEingaben();
    void setFocusToInput();

    QSize sizeHint() const override { return size(); }

signals:
    void protokollZeigen();
    // A calculation appended to the protocol; an open protocol sheet shows it.
    void protokollGeaendert();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Abschnitt {
        QGroupBox* rahmen = nullptr;
        std::array<QLabel*, loesung::FeldZahl> lbl{};
        std::array<QLineEdit*, loesung::FeldZahl> txt{};
        std::array<QComboBox*, loesung::FeldZahl> cmb{};  // nullptr where the kind has one unit
        QLabel* lblStoff = nullptr;    // M and Hill formula of the typed formula
        QLabel* lblAntwort = nullptr;  // the answer lines of the last calculation
        QPushButton* cmdCalc = nullptr;
        std::optional<loesung::Feld> berechnet;
    };

    void buildSection(loesung::Rechnung r, int top);
    void setTabFolge();
    void setAccessibleTexts();
    void zeigeEingaben(const loesung::FensterEingaben& e);
    loesung::FensterEingaben eingaben() const;
    void zeigeStoff(loesung::Rechnung r);
    void markiereErgebnis(loesung::Rechnung r, std::optional<loesung::Feld> feld);
    std::string eingabenPfad();
    Abschnitt& abschnitt(loesung::Rechnung r) { return abschnitte_[static_cast<std::size_t>(r)]; }
    const Abschnitt& abschnitt(loesung::Rechnung r) const { return abschnitte_[static_cast<std::size_t>(r)]; }

    shell::ProgramState& state_;
    platform::Platform& platform_;
    bool speicherfehlerGemeldet_ = false;
    std::array<Abschnitt, 3> abschnitte_;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdDruckblatt = nullptr;
};

}  // namespace tarvik::ui
