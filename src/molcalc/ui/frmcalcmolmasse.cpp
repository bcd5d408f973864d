// Molar mass calculator window: reads MolFormel, calls FuMolmasse, shows the text.
#include "molcalc/ui/frmcalcmolmasse.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "molcalc/molmassenergebnis.h"
#include "widgets/fenster.h"

namespace tarvik::ui {

// state_ is held by reference, so this window must not outlive the ProgramState. The formula is
// kept in state_.molcalc.MolFormel rather than only in the widget, so it survives closing and
// reopening the window.
frmCalcMolmasse::frmCalcMolmasse(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state) {
    (void)platform;
    setObjectName(QStringLiteral("frmCalcMolmasse"));
    setWindowTitle(QStringLiteral("Molmasse-Rechner"));
    setFont(sansFont(7.8));
    resize(twips(6264), twips(3768));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(Frame1, 120, 120, 6012, 1212);
    Label2 = new QLabel(QStringLiteral("Label2"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(Label2, 120, 240, 5772, 852);
    // Blue text on the window's own background colour; with autoFill off, the framed box shows
    // through behind the help text.
    setTextColors(Label2, QColor(0, 0, 192), palette().color(QPalette::Window));
    Label2->setAutoFillBackground(false);

    Label1 = new QLabel(QStringLiteral("Formel-Eingabe"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sansFont(7.8, true));
    setTwipsGeometry(Label1, 120, 1800, 1332, 252);

    // The blank start text is replaced in Form_Load by the formula stored in state_.
    txtInputFormel = new QLineEdit(QStringLiteral(" "), this);
    txtInputFormel->setObjectName(QStringLiteral("txtInputFormel"));
    txtInputFormel->setFont(sansFont(9.6));
    setTwipsGeometry(txtInputFormel, 1560, 1680, 4572, 372);

    lblM = new QLabel(QStringLiteral("M /(kg/kmol) ="), this);
    lblM->setObjectName(QStringLiteral("lblM"));
    lblM->setFont(sansFont(9.6));
    setTwipsGeometry(lblM, 1560, 2280, 1572, 252);

    // The placeholder text is replaced by "< >" in Form_Load until the first calculation.
    txtMolmasse = new QLineEdit(QStringLiteral("TextMolmasse"), this);
    txtMolmasse->setObjectName(QStringLiteral("txtMolmasse"));
    txtMolmasse->setFont(sansFont(9.6));
    makeResultField(txtMolmasse);
    setTwipsGeometry(txtMolmasse, 3000, 2230, 1932, 372);

    cmdClose = new QPushButton(qsv(platform::CloseCaption), this);
    makeCloseButton(cmdClose, this);
    setTwipsGeometry(cmdClose, 480, 2880, 1572, 512);
    cmdAtomtabelle = new QPushButton(QStringLiteral("Zeige Atomtabelle"), this);
    cmdAtomtabelle->setObjectName(QStringLiteral("cmdAtomtabelle"));
    setTwipsGeometry(cmdAtomtabelle, 2400, 2880, 1692, 512);
    cmdCalcMolmasse = new QPushButton(QStringLiteral("Berechne Molmasse"), this);
    cmdCalcMolmasse->setObjectName(QStringLiteral("cmdCalcMolmasse"));
    setButtonFace(cmdCalcMolmasse, Hellgruen);
    setTwipsGeometry(cmdCalcMolmasse, 4320, 2880, 1452, 512);

    // Tab order runs input, close, atom table, calculate, then the result field.
    setTabOrder(txtInputFormel, cmdClose);
    setTabOrder(cmdClose, cmdAtomtabelle);
    setTabOrder(cmdAtomtabelle, cmdCalcMolmasse);
    setTabOrder(cmdCalcMolmasse, txtMolmasse);

    connect(cmdClose, &QPushButton::clicked, this, &frmCalcMolmasse::cmdClose_Click);
    connect(cmdAtomtabelle, &QPushButton::clicked, this, &frmCalcMolmasse::cmdAtomTabelle_Click);
    connect(cmdCalcMolmasse, &QPushButton::clicked, this, &frmCalcMolmasse::cmdCalcMolmasse_Click);
    // The connection is made before Form_Load, so the setText there already fires
    // txtInputFormel_Change and writes the converted text back into MolFormel.
    connect(txtInputFormel, &QLineEdit::textChanged, this, &frmCalcMolmasse::txtInputFormel_Change);
    // The callback moves focus to the calculate button and then calculates; cmdCalcMolmasse_Click
    // in turn returns focus to the input.
    installFeld(txtInputFormel, {false, [this] {
                                     cmdCalcMolmasse->setFocus();
                                     cmdCalcMolmasse_Click();
                                 }});
    Form_Load();
    setAccessibleTexts();
}

void frmCalcMolmasse::setAccessibleTexts() {
    txtInputFormel->setAccessibleName(QStringLiteral("Formel-Eingabe"));
    txtInputFormel->setAccessibleDescription(hilfeText());
    txtMolmasse->setAccessibleName(QStringLiteral("Molmasse in kg/kmol"));
    cmdAtomtabelle->setAccessibleName(QStringLiteral("Zeige Atomtabelle"));
    cmdCalcMolmasse->setAccessibleName(QStringLiteral("Berechne Molmasse"));
}

// Static, so Label2 and the input's accessible description show the same text and need no
// instance.
QString frmCalcMolmasse::hilfeText() {
    return QString::fromUtf8(
        "Akzeptiert werden alle Atomsymbole des Periodensystems.\n"
        "Groß- und Kleinschreibung strikt beachten! (z. B.: Br, Cl, H, nicht BR, CL oder h)\n\n"
        "Beispiel: Für Ethanol Eingabe C2H6O oder C2H5OH oder CH3-CH2-OH");
}

void frmCalcMolmasse::Form_Load() {
    txtMolmasse->setText(QStringLiteral("< >"));
    // The last formula from the shared state reappears when the window is built again.
    txtInputFormel->setText(qs(state_.molcalc.MolFormel));
    Label2->setText(hilfeText());
}

void frmCalcMolmasse::setFocusToInput() { txtInputFormel->setFocus(); }

// Every edit updates the shared state at once, so the calculation reads state_ and never needs to
// read the widget.
void frmCalcMolmasse::txtInputFormel_Change(const QString& text) { state_.molcalc.MolFormel = ss(text); }

void frmCalcMolmasse::cmdCalcMolmasse_Click() {
    // Reads the formula from state_, which txtInputFormel_Change keeps equal to the input field.
    const molcalc::Molmassenergebnis e = molcalc::molmasseBerechnen(state_.molcalc.MolFormel);
    // Error colours mark a refused formula; the message itself still comes from ergebnisText
    // below.
    if (e.fehler) setTextColors(txtMolmasse, Weiss, Rot);
    else setTextColors(txtMolmasse, Schwarz, Hellgelb);
    txtMolmasse->setText(qs(molcalc::ergebnisText(e)));
    // Focus returns to the input with all of its text selected, so the next typing replaces the
    // whole formula.
    txtInputFormel->setFocus();
    txtInputFormel->selectAll();
}

// Only emits the signal; whoever receives it creates and shows the atom table.
void frmCalcMolmasse::cmdAtomTabelle_Click() { emit atomtabelleAnzeigen(); }

void frmCalcMolmasse::cmdClose_Click() { closeForm(this); }

}  // namespace tarvik::ui
