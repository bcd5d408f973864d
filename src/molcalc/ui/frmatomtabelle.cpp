// Atom table window.
#include "molcalc/ui/frmatomtabelle.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "molcalc/atomtabelle.h"
#include "widgets/fenster.h"

namespace tarvik::ui {

frmAtomtabelle::frmAtomtabelle(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmAtomtabelle"));
    // Closing frees the widget, because the close button calls close() and WA_DeleteOnClose is
    // set, so a QPlainTextEdit pointer taken from text() must not be used after the window closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(courierFont(9.6));
    resize(twips(12864), twips(7380));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Read-only, unwrapped text with a permanent horizontal scroll bar keeps the table's columns
    // aligned in the fixed-pitch font.
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(courierFont(9.6));
    setTextColors(Text1, Schwarz, Hellgelb);
    setTwipsGeometry(Text1, 120, 120, 12612, 6372);

    cmdClose = new QPushButton(QString::fromUtf8("Schließen"), this);
    makeCloseButton(cmdClose, this);
    cmdClose->setFont(sansFont(7.8));
    setTwipsGeometry(cmdClose, 5760, 6720, 1812, 492);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Form_Load: caption, text box to the left edge, the table text.
    setWindowTitle(QStringLiteral("Molmassen der Atome in kg/kmol (IUPAC 2007)"));
    // Only x changes; y stays where setTwipsGeometry placed the text box.
    Text1->move(twips(5), Text1->y());
    Text1->setPlainText(qsLf(molcalc::atomTabellenText()));
    Text1->setFocus();
    setAccessibleTexts();
}

void frmAtomtabelle::setAccessibleTexts() {
    Text1->setAccessibleName(QStringLiteral("Atomtabelle"));
    // The description reads windowTitle(), so this must run after setWindowTitle, as the
    // constructor's order ensures.
    Text1->setAccessibleDescription(windowTitle());
}

void frmAtomtabelle::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmAtomtabelle::Form_Resize() {
    // Centre the button; the text box follows the width, less 100 twips.
    cmdClose->move(width() / 2 - cmdClose->width() / 2, cmdClose->y());
    // std::max keeps the width at 0 or more when the window is narrower than the margin; the
    // height stays fixed.
    Text1->resize(std::max(0, width() - twips(100)), Text1->height());
}

}  // namespace tarvik::ui
