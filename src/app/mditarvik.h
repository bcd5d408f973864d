// The main window: MDI frame with menu, tool bar, status bar and exit button. It owns the
// tool windows (each at most once) and runs start-up and the end of the program.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/programstate.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMimeData;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tarvik::ui {

class Frmunits;
class frmMolAndMasse;
class frmCalcMolmasse;
class frmAtomtabelle;
class frmDruckblatt;
class frmLoesung;

class MDITarvik : public QMainWindow {
    Q_OBJECT
public:
    MDITarvik(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);
    ~MDITarvik() override;

    // Tool windows: show (load first if needed) and bring forward.
    Frmunits* showFrmunits();
    frmCalcMolmasse* showFrmCalcMolmasse();
    frmAtomtabelle* showFrmAtomtabelle();
    frmDruckblatt* showFrmDruckblatt();
    frmLoesung* showFrmLoesung();
    // Unloads the mixture window if it is loaded and shows it again for the current mode.
    frmMolAndMasse* reopenFrmMolAndMasse();

    // The open windows, or nullptr.
    Frmunits* frmunits() const;
    frmCalcMolmasse* calcMolmasse() const;
    frmAtomtabelle* atomtabelle() const;
    frmDruckblatt* druckblatt() const;
    frmMolAndMasse* molAndMasse() const;
    frmLoesung* loesung() const;
    QMdiArea* mdiArea() const { return mdi_; }

    void mnuKonz_Click(int16_t Index);
    void Toolbar1_ButtonClick(int position);
    void mnuInfo_Click();
    void cmdExit_Click();
    void ProgrammBeenden();

    // Session files (tool-bar positions 3, 5, 6 and the end of the program).
    void SaveProject(const std::string& fil);
    void LoadProject(const std::string& fil);
    void SelectForLoadProject();
    void SelectForSaveProject();

    // A session file named from outside (the program's argument, a dropped file): loaded as
    // tool-bar button 5 loads the file chosen in its dialog. Nothing is ever written to it.
    void openSessionFile(const QString& path);
    // The program's arguments after its name: at most one session file.
    void openArguments(const QStringList& arguments);
    // Whether a drag carries one session file (a local file named *.TVK in any case).
    static QString sessionFileOf(const QMimeData* data);

    static QString aboutText();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A session file dragged over the main window or any of its MDI windows is taken there,
    // also over a text field, which would otherwise insert its name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildToolbar();
    // German names and descriptions for screen readers, all in one place.
    void setAccessibleTexts();
    void MDIForm_Resize();
    // Sets the mode, reopens the mixture window for it and appends its title to the protocol.
    void openMode(int16_t modus);
    QMdiSubWindow* addChild(QWidget* form);
    void refreshDruckblatt();

    shell::ProgramState& state_;
    platform::Platform& platform_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 7> toolbarPositions_{};  // 1..6; 0 unused
    QPushButton* cmdExit = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QAction* mnuUnit = nullptr;
    QMenu* mnuKonzentration = nullptr;
    std::array<QAction*, 7> mnuKonz{};  // 1..6; 4 is the separator
    QAction* mnuLoesung = nullptr;
    QAction* mnuMolCalc = nullptr;
    QAction* mnuInfo = nullptr;
    bool ending_ = false;

    QPointer<Frmunits> frmunits_;
    QPointer<frmCalcMolmasse> calcMolmasse_;
    QPointer<frmAtomtabelle> atomtabelle_;
    QPointer<frmDruckblatt> druckblatt_;
    QPointer<frmMolAndMasse> molAndMasse_;
    QPointer<frmLoesung> loesung_;
};

}  // namespace tarvik::ui
