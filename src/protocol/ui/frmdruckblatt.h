// The protocol sheet: shows ProtText in an editable text box, prints it, writes it to a text
// file and copies the marked part to the clipboard in spreadsheet form.
#pragma once

#include <QWidget>

#include "platform/platform.h"
#include "shell/programstate.h"

class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class QShowEvent;

namespace tarvik::ui {

class frmDruckblatt : public QWidget {
    Q_OBJECT
public:
    // A separate top-level window; `parent` only ties its lifetime to the main window.
    frmDruckblatt(shell::ProgramState& state, platform::Platform& platform, QWidget* parent = nullptr);

    // Puts ProtText into the text box (after another writer changed it).
    void refreshText();

    void cmdClose_Click();
    void cmdPrint_Click();
    void cmdFile_Click();
    void cmdCtrlC_Click();

    static constexpr int ButtonWidth = 1660;  // twips
    static constexpr int ButtonHeight = 512;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Text1_Change();
    // German names and descriptions for screen readers, all in one place.
    void setAccessibleTexts();

    shell::ProgramState& state_;
    platform::Platform& platform_;
    // Set while the program itself fills the text box, so that its change handler does not
    // write the text straight back (and cannot start an exchange of updates).
    bool settingText_ = false;
    bool shown_ = false;

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdCtrlC = nullptr;
};

}  // namespace tarvik::ui
