// The molar mass calculator: one formula in, its molar mass in kg/kmol out.
#pragma once

#include <QWidget>

#include "platform/platform.h"
#include "shell/programstate.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik::ui {

class frmCalcMolmasse : public QWidget {
    Q_OBJECT
public:
    frmCalcMolmasse(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

    void setFocusToInput();
    static QString hilfeText();

    void cmdCalcMolmasse_Click();
    void cmdAtomTabelle_Click();
    void cmdClose_Click();

signals:
    void atomtabelleAnzeigen();

private:
    void Form_Load();
    // German names and descriptions for screen readers, all in one place.
    void setAccessibleTexts();
    void txtInputFormel_Change(const QString& text);

    shell::ProgramState& state_;
    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtInputFormel = nullptr;
    QLabel* lblM = nullptr;
    QLineEdit* txtMolmasse = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdAtomtabelle = nullptr;
    QPushButton* cmdCalcMolmasse = nullptr;
};

}  // namespace tarvik::ui
