// The atom table: every element table entry as read-only fixed-pitch text.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace tarvik::ui {

class frmAtomtabelle : public QWidget {
    Q_OBJECT
public:
    // A separate top-level window; `parent` only ties its lifetime to the main window.
    explicit frmAtomtabelle(QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return Text1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    // German names for screen readers, all in one place.
    void setAccessibleTexts();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace tarvik::ui
