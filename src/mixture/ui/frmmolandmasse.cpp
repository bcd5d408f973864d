// Mixture window: layout pass, colours and event wiring; the texts and the chemistry are logic.
#include "mixture/ui/frmmolandmasse.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <vector>

#include "mixture/berechnung.h"
#include "mixture/modi.h"
#include "widgets/fenster.h"

namespace tarvik::ui {

namespace {

// The window width in twips, kept fixed: every resize, including setWindowHeightTwips, passes this
// width and only the height changes.
constexpr int FormBreite = 8088;
// Row i of the table starts at ZeilenTop + ZeilenAbstand·(i − 1) inside Frame1. For example, row 3
// sits at 960 + 580 = 1540 and row 6 at 2410.
constexpr int ZeilenTop = 960;      // first row of the component table, inside the frame
constexpr int ZeilenAbstand = 290;
// These are the heading colour, the column-header colour and the grey of the volume note. They are
// set through the palette, so they follow the widget's own text role.
const QColor Dunkelblau(0, 0, 128);
const QColor Spaltenblau(0, 0, 192);
const QColor Dunkelgrau(64, 64, 64);

// This overload takes a literal name. The next overload takes the QString names built by arrayName
// for the repeated rows.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* textFeld(QWidget* parent, const QString& name, const QString& text) {
    auto* f = new QLineEdit(text, parent);
    f->setObjectName(name);
    return f;
}

// This builds the object name of a repeated control, for example arrayName("txtFormel", 3) gives
// "txtFormel_3".
QString arrayName(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

// It changes only WindowText on a copy of the label's palette, so the other roles keep what the
// label already had.
void setLabelColor(QLabel* l, const QColor& text) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, text);
    l->setPalette(p);
}

// Only the vertical position changes. The value goes through twips(), so reading it back with
// topTwips can differ from the twips value written by pixel rounding.
void setTopTwips(QWidget* w, int top) { w->move(w->x(), twips(top)); }
int topTwips(const QWidget* w) { return toTwips(w->y()); }

// The text stays black; only the background changes (white for input, button face for disabled
// densities, yellow for the remainder).
void setFieldBackground(QLineEdit* f, const QColor& background) { setTextColors(f, Schwarz, background); }

// The accessible name of a field in a row that repeats per component: "Formel Komponente 1".
QString komponente(const QString& was, int i) { return QStringLiteral("%1 Komponente %2").arg(was).arg(i); }

// A row caption as a screen reader should say it: without padding and the short "berechn.".
QString zeilenName(const QLabel* caption) {
    // simplified() trims the caption and collapses runs of blanks first, so the replacement
    // matches. For example, "  berechn.   Massen " becomes "berechnete Massen".
    return caption->text().simplified().replace(QStringLiteral("berechn. "), QStringLiteral("berechnete "));
}

}  // namespace

// The order matters: the handlers are connected before Form_Load. This is because the load sets
// the option, the spin box and field texts, and those setters must fire toggled, valueChanged and
// textChanged to run the logic's handlers.
frmMolAndMasse::frmMolAndMasse(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("frmMolAndMasse"));
    setWindowTitle(QStringLiteral("frmMol_Masse"));
    setFont(sansFont(7.8));
    resize(twips(FormBreite), twips(8364));
    buildControls();
    connectHandlers();
    setTabFolge();
    Form_Load();
}

// Tab walks the window in the order of its numbered steps: count, percent option, the
// component table, the molar mass button, sample volume, given values, then the buttons.
void frmMolAndMasse::setTabFolge() {
    // The step numbers, labels and hidden rows stay out of the chain. The read-only result fields
    // come last, after the buttons.
    std::vector<QWidget*> folge{txtKompzahl, optProzent[0], optProzent[1]};
    for (int i = 1; i <= mixture::MaxKomponenten; ++i) folge.insert(folge.end(), {txtFormel[i], txtMolmasse[i], txtDichte[i]});
    folge.insert(folge.end(), {cmdCalcMM, txtVolumen});
    for (int i = 1; i <= mixture::MaxKomponenten; ++i) folge.push_back(txtVorgabe[i]);
    folge.insert(folge.end(), {cmdCalc, cmdDruckblatt, cmdClose});
    for (int i = 1; i <= mixture::MaxKomponenten; ++i) folge.insert(folge.end(), {txtResult[i], txtResult2[i]});
    // Linking each neighbouring pair turns the whole vector into one tab chain.
    for (std::size_t k = 1; k < folge.size(); ++k) setTabOrder(folge[k - 1], folge[k]);
}

void frmMolAndMasse::buildControls() {
    // "ueberschrift" is a placeholder that Form_Load replaces only when KonzModus is a valid mode.
    ueberschrift = label(this, "ueberschrift", QStringLiteral("ueberschrift"));
    ueberschrift->setFont(sansFont(9.6, true));
    ueberschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLabelColor(ueberschrift, Dunkelblau);
    setTwipsGeometry(ueberschrift, 0, 120, 8052, 324);

    // The step numbers of the window without a mode, until the load sets the mode's own.
    const auto nummern = mixture::schrittNummern(0);
    // These are the design tops of step numbers 1 to 6, indexed like the arrays, with index 0
    // unused. Numbers 3 to 6 are moved later by Form_Load and BaueMaske.
    const int nummerTops[7] = {0, 720, 1080, 2040, 1440, 5400, 6240};
    for (int i = 1; i <= mixture::MaxKomponenten; ++i) {
        lblLineNo[i] = label(this, arrayName("lblLineNo", i), qsv(nummern[static_cast<std::size_t>(i)]));
        lblLineNo[i]->setFont(sansFont(7.8, true));
        setTwipsGeometry(lblLineNo[i], 120, nummerTops[i], 360, 252);
    }

    Label1 = label(this, "Label1", QStringLiteral("Wieviel Komponenten hat die Mischung (2...6)?"));
    setTwipsGeometry(Label1, 480, 720, 3492, 252);
    txtKompzahl = new QSpinBox(this);
    txtKompzahl->setObjectName(QStringLiteral("txtKompzahl"));
    txtKompzahl->setFont(sansFont(9.6));
    // The range keeps the count within 2..MaxKomponenten. Typing or arrows outside it are clamped
    // by the spin box before valueChanged fires.
    txtKompzahl->setRange(2, mixture::MaxKomponenten);
    txtKompzahl->setValue(2);
    setTwipsGeometry(txtKompzahl, 4080, 720, 696, 288);

    Label7 = label(this, "Label7", QStringLiteral("Rechnen mit"));
    setTwipsGeometry(Label7, 480, 1080, 1092, 252);
    optProzent[0] = new QRadioButton(qs(std::string(mixture::ProzentOptionText)), this);
    optProzent[0]->setObjectName(QStringLiteral("optProzent_0"));
    setTwipsGeometry(optProzent[0], 1560, 1080, 2175, 252);
    optProzent[1] = new QRadioButton(qs(std::string(mixture::AnteilOptionText)), this);
    optProzent[1]->setObjectName(QStringLiteral("optProzent_1"));
    setTwipsGeometry(optProzent[1], 3600, 1080, 3492, 252);

    lblVolumen = label(this, "lblVolumen", QString::fromUtf8("gewünschtes Probe-Volumen V/ cm^3 ="));
    setTwipsGeometry(lblVolumen, 480, 1440, 3012, 252);
    // "Text1" is the design text, the same one the text-side window starts from. This lets both
    // windows calculate alike before the load changes it.
    txtVolumen = textFeld(this, QStringLiteral("txtVolumen"), QStringLiteral("Text1"));
    setTwipsGeometry(txtVolumen, 3360, 1440, 612, 288);
    Label4 = label(this, "Label4", QStringLiteral("(V = 100 => Volumen-% der Mischung)"));
    setLabelColor(Label4, Dunkelgrau);
    setTwipsGeometry(Label4, 4080, 1440, 3012, 252);

    buildComponentTable();
    buildGivenAndResultRows();

    cmdClose = new QPushButton(qsv(platform::CloseCaption), this);
    makeCloseButton(cmdClose, this);
    setTwipsGeometry(cmdClose, 840, 7200, 1452, 492);
    cmdDruckblatt = new QPushButton(QStringLiteral("Protokoll zeigen"), this);
    cmdDruckblatt->setObjectName(QStringLiteral("cmdDruckblatt"));
    cmdDruckblatt->setToolTip(QStringLiteral(
        " ... editieren, drucken, als Textfile speichern, informatiert oder Excel-formatiert in Zwischenablege kopieren "));
    setTwipsGeometry(cmdDruckblatt, 3000, 7200, 1452, 492);
    cmdCalc = new QPushButton(QStringLiteral("Berechnen"), this);
    cmdCalc->setObjectName(QStringLiteral("cmdCalc"));
    setButtonFace(cmdCalc, Hellgruen);
    setTwipsGeometry(cmdCalc, 5160, 7200, 1452, 492);
}

void frmMolAndMasse::buildComponentTable() {
    // The design top of 1800 twips equals the initial frameTop_. Form_Load moves the frame up to
    // 1300 before any layout pass uses it.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(Frame1, 240, 1800, 7572, 3852);

    Label2 = label(Frame1, "Label2",
                   QString::fromUtf8("Geben Sie die Summenformeln und ggf. Dichten  für alle Mischungskomponenten an."));
    Label2->setToolTip(QStringLiteral(" Daraus werden die Molmassen berechnet "));
    setTwipsGeometry(Label2, 480, 240, 6492, 252);

    // Column headers all share a bold font, centring, Spaltenblau colour and a height of 252
    // twips. Only the name, text and box differ.
    auto kopf = [this](const char* name, const char* text, int left, int top, int width) {
        QLabel* l = label(Frame1, name, QString::fromLatin1(text));
        l->setFont(sansFont(7.8, true));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setLabelColor(l, Spaltenblau);
        setTwipsGeometry(l, left, top, width, 252);
        return l;
    };
    // The first header row holds the quantity names and the second the units. Form_Load later
    // lowers Label9, Label10 and Label13 to 520.
    Label13 = kopf("Label13", "Formel", 840, 240, 2652);
    Label10 = kopf("Label10", "Molmasse", 3600, 240, 1932);
    Label9 = kopf("Label9", "Dichte", 5760, 240, 1092);
    Label12 = kopf("Label12", " der Mischungskomponente", 960, 720, 2412);
    Label3 = kopf("Label3", " M/ (kg/kmol)    ", 3600, 720, 1932);
    Label11 = kopf("Label11", " rho /(kg/ m^3)  ", 5640, 720, 1452);

    for (int i = 1; i <= mixture::MaxKomponenten; ++i) {
        // This is row i's top inside the frame, shared by its caption and its three input fields.
        const int top = ZeilenTop + ZeilenAbstand * (i - 1);
        lblNr[i] = label(Frame1, arrayName("lblNr", i), QString::fromStdString(mixture::stoffName(i)));
        lblNr[i]->setAlignment(Qt::AlignCenter);
        setTwipsGeometry(lblNr[i], 60, top, 720, 288);
        txtFormel[i] = textFeld(Frame1, arrayName("txtFormel", i), QString());
        setTwipsGeometry(txtFormel[i], 840, top, 2652, 288);
        txtMolmasse[i] = textFeld(Frame1, arrayName("txtMolmasse", i), QString());
        setTwipsGeometry(txtMolmasse[i], 3720, top, 1692, 288);
        txtDichte[i] = textFeld(Frame1, arrayName("txtDichte", i), QString());
        setTwipsGeometry(txtDichte[i], 5640, top, 1332, 288);
    }

    // This position is only the design position. BaueMaske puts the button 520 twips above the
    // frame's bottom for the current count.
    cmdCalcMM = new QPushButton(QStringLiteral("Molmassen aus Formeln  berechnen"), Frame1);
    cmdCalcMM->setObjectName(QStringLiteral("cmdCalcMM"));
    setButtonFace(cmdCalcMM, Hellgruen);
    setTwipsGeometry(cmdCalcMM, 1200, 3240, 3972, 372);
}

void frmMolAndMasse::buildGivenAndResultRows() {
    // These are placeholders. Form_Load and optProzent_Click overwrite each one only when the
    // logic's Beschriftung supplies a text for it.
    lblText4 = label(this, "lblText4", QStringLiteral("lblText4"));
    setTwipsGeometry(lblText4, 480, 5400, 6372, 252);
    lblText5 = label(this, "lblText5", QStringLiteral("lblText5"));
    setTwipsGeometry(lblText5, 480, 6240, 6012, 252);
    lblText6 = label(this, "lblText6", QStringLiteral("lblText6"));
    setTwipsGeometry(lblText6, 480, 6840, 3972, 252);
    for (int i = 1; i <= mixture::MaxKomponenten; ++i) {
        // Given and result fields sit side by side, one column per component. i = 1 is at 480 and
        // i = 6 at 6480, and the width of 1188 leaves a 12-twip gap.
        const int left = 480 + 1200 * (i - 1);
        Label8[i] = label(this, arrayName("Label8", i), QString::fromStdString(mixture::stoffName(i)));
        Label8[i]->setFont(sansFont(7.8, true));
        setTwipsGeometry(Label8[i], left, 5660, 852, 252);
        // The initial " 0" has the leading blank of a blank-signed number, like the texts the
        // logic writes.
        txtVorgabe[i] = textFeld(this, arrayName("txtVorgabe", i), QStringLiteral(" 0"));
        setTwipsGeometry(txtVorgabe[i], left, 5860, 1188, 288);
        txtResult[i] = textFeld(this, arrayName("txtResult", i), QStringLiteral(" 0"));
        makeResultField(txtResult[i]);
        setTwipsGeometry(txtResult[i], left, 6510, 1188, 288);
        txtResult2[i] = textFeld(this, arrayName("txtResult2", i), QStringLiteral(" 0"));
        makeResultField(txtResult2[i]);
        setTwipsGeometry(txtResult2[i], left, 7120, 1188, 288);
    }
}

void frmMolAndMasse::connectHandlers() {
    // The lambdas capture the state by reference, so each handler works on the program-wide
    // mixture state rather than a copy.
    auto& s = state_.mixture;
    for (int16_t i = 1; i <= mixture::MaxKomponenten; ++i) {
        // textChanged also fires for programmatic setText. This means a text the logic writes runs
        // that field's change handler again, just as typing does.
        connect(txtFormel[i], &QLineEdit::textChanged, this,
                [this, &s, i](const QString& t) { mixture::txtFormel_Change(s, *this, i, ss(t)); });
        connect(txtMolmasse[i], &QLineEdit::textChanged, this,
                [this, &s, i](const QString& t) { mixture::txtMolmasse_Change(s, *this, i, ss(t)); });
        // The density handler gets no Maske, so it can only update the state and never write back
        // into the window.
        connect(txtDichte[i], &QLineEdit::textChanged, this,
                [&s, i](const QString& t) { mixture::txtDichte_Change(s, i, ss(t)); });
        connect(txtVorgabe[i], &QLineEdit::textChanged, this,
                [this, &s, i](const QString&) { mixture::txtVorgabe_Change(s, *this, i); });
        // The flag is false only for the formula column. The action is what Enter does: the next
        // shown row in the same column, or calculating for the given values. The volume field has
        // no Enter action.
        installFeld(txtFormel[i], {false, [this, i] { naechsteZeile(txtFormel, i); }});
        installFeld(txtMolmasse[i], {true, [this, i] { naechsteZeile(txtMolmasse, i); }});
        installFeld(txtDichte[i], {true, [this, i] { naechsteZeile(txtDichte, i); }});
        installFeld(txtVorgabe[i], {true, [this, i] { txtVorgabe_Enter(i); }});
    }
    connect(txtVolumen, &QLineEdit::textChanged, this,
            [this, &s](const QString& t) { mixture::txtVolumen_Change(s, *this, ss(t)); });
    installFeld(txtVolumen, {true, {}});
    // A new count runs the logic's handler and then the layout pass (see txtKompzahl_Change).
    connect(txtKompzahl, &QSpinBox::valueChanged, this, &frmMolAndMasse::txtKompzahl_Change);
    // toggled fires both for the button switched off and the one switched on. Acting only on "on"
    // runs the handler once per change. Re-checking the already checked button emits nothing at
    // all.
    for (int k = 0; k < 2; ++k)
        connect(optProzent[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) optProzent_Click(k);
        });
    connect(cmdCalcMM, &QPushButton::clicked, this, &frmMolAndMasse::cmdCalcMM_Click);
    connect(cmdCalc, &QPushButton::clicked, this, &frmMolAndMasse::cmdCalc_Click);
    connect(cmdDruckblatt, &QPushButton::clicked, this, &frmMolAndMasse::cmdDruckblatt_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMolAndMasse::cmdClose_Click);
}

void frmMolAndMasse::Form_Load() {
    auto& s = state_.mixture;
    // The title comes from the logic, replacing the design title set in the constructor.
    setWindowTitle(qs(std::string(mixture::FensterTitel)));
    const int16_t m = s.KonzModus;
    if (mixture::istModus(m)) ueberschrift->setText(qs(std::string(mixture::ueberschriftText(m))));
    // Captions the logic leaves empty keep their current text, here the placeholders.
    const mixture::Beschriftung b = mixture::ladeBeschriftung(m, s.ProzentModus);
    if (b.lblText4) lblText4->setText(qs(*b.lblText4));
    if (b.lblText5) lblText5->setText(qs(*b.lblText5));
    if (b.lblText6) lblText6->setText(qs(*b.lblText6));
    Label2->setText(qs(std::string(mixture::label2Text(m))));
    const auto nummern = mixture::schrittNummern(m);
    // The loop starts at 1 because lblLineNo[0] is never created. It also relies on nummern having
    // at most seven entries.
    for (std::size_t i = 1; i < nummern.size(); ++i) lblLineNo[i]->setText(qs(std::string(nummern[i])));
    // frameTop_ is set before ladeMaske because the layout pass it triggers computes everything
    // below the frame from this value. The step-3 number is placed 240 twips under the frame top.
    frameTop_ = 1300;
    setTopTwips(Frame1, frameTop_);
    setTopTwips(lblLineNo[3], frameTop_ + 240);
    setTopTwips(Label9, 520);
    // Label10 and Label13 copy Label9's top as read back from pixels, so the three headers share
    // one pixel row.
    setTopTwips(Label10, topTwips(Label9));
    setTopTwips(Label13, topTwips(Label9));
    // This comes last. ladeMaske calls back into waehleOption, zeigeKompzahl and baueMaske, which
    // need the captions, step numbers and frameTop_ already in place.
    mixture::ladeMaske(s, *this);
}

// Neither option is selected before the first load, so that load runs the percent switch once.
void frmMolAndMasse::waehleOption(int index) { optProzent[index == 0 ? 0 : 1]->setChecked(true); }

// A new value runs txtKompzahl_Change.
void frmMolAndMasse::zeigeKompzahl(int n) { txtKompzahl->setValue(n); }

void frmMolAndMasse::BaueMaske() {
    auto& s = state_.mixture;
    // The count is clamped, so an out-of-range Kompzahl still lays out between 2 and 6 rows.
    const int16_t n = mixture::kompzahlImBereich(s.Kompzahl);
    const mixture::Modus& m = mixture::modus(s.KonzModus);
    // The logic's answer for row 1 enables or disables the whole density column, together with its
    // headers.
    const bool dichten = mixture::nimmtEingabe(s, mixture::Feld::Dichte, 1);
    // The frame grows 312 twips per component. For example, n = 2 gives 2124 and n = 6 gives 3372.
    const int frameHoehe = 312 * n + 1500;
    Frame1->resize(Frame1->width(), twips(frameHoehe));

    // Rows above the count are hidden, not destroyed, so their texts survive a later larger count.
    for (int i = n + 1; i <= mixture::MaxKomponenten; ++i) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtFormel[i], lblNr[i], txtMolmasse[i], Label8[i],
                                                          txtVorgabe[i], txtResult[i], txtResult2[i], txtDichte[i]})
            w->hide();
    }
    // Disabled density fields take the window's button colour, so they read as inactive.
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int i = 1; i <= n; ++i) {
        txtFormel[i]->show();
        lblNr[i]->show();
        txtMolmasse[i]->show();
        Label8[i]->show();
        Label8[i]->setFont(sansFont(7.8, true));
        txtVorgabe[i]->show();
        // Every shown given-value field is first reset to white and editable. This way a row that
        // was the remainder under a larger count turns back into an input field.
        setFieldBackground(txtVorgabe[i], Weiss);
        txtVorgabe[i]->setReadOnly(false);
        txtResult[i]->show();
        txtResult2[i]->setVisible(m.zweiteErgebnisse);
        txtDichte[i]->show();
        txtDichte[i]->setEnabled(dichten);
        setFieldBackground(txtDichte[i], dichten ? Weiss : buttonFace);
    }
    // The logic's texts are written while all rows are shown, and before the captions' enabled
    // state and positions are set.
    mixture::BaueMaskeTexte(s, *this);
    Label9->setEnabled(dichten);
    Label11->setEnabled(dichten);
    lblText6->setVisible(m.zweiteErgebnisse);

    // B is the frame's bottom in window twips. With frameTop_ = 1300 and n = 2, B = 3424.
    const int B = frameTop_ + frameHoehe;
    // This top is in frame coordinates, because the button lives inside Frame1. n = 2 gives 1604.
    setTopTwips(cmdCalcMM, frameHoehe - 520);
    setTopTwips(lblLineNo[5], B + 380);
    setTopTwips(lblText4, B + 380);
    for (int i = 1; i <= n; ++i) {
        // The top is the same for every column. For n = 2 it is 4064, giving given values at 4264,
        // results at 4914 and second results at 5524.
        const int top8 = B + 380 + 260;
        setTopTwips(Label8[i], top8);
        setTopTwips(txtVorgabe[i], top8 + 200);
        setTopTwips(txtResult[i], top8 + 850);
        setTopTwips(txtResult2[i], top8 + 1460);
    }
    setTopTwips(lblLineNo[6], B + 1210);
    setTopTwips(lblText5, B + 1210);
    setTopTwips(lblText6, B + 1210 + 630);

    // The height is 320 twips per component plus 5900, with 600 more for second results and 200
    // for the recipe rows. For example, n = 2 in a plain mode gives 6540, and the buttons land at
    // 5440.
    int hoehe = 320 * n + 5900;
    if (m.zweiteErgebnisse) hoehe += 600;
    if (m.rezeptur) hoehe += 200;
    setWindowHeightTwips(hoehe);
    for (QPushButton* b : {cmdClose, cmdDruckblatt, cmdCalc}) setTopTwips(b, hoehe - 1100);

    // When the logic refuses input for the last given value, that field shows the computed
    // remainder. It turns yellow and read-only, and its caption loses the bold font.
    if (!mixture::nimmtEingabe(s, mixture::Feld::Vorgabe, n)) {
        // The last given value is the computed remainder.
        setFieldBackground(txtVorgabe[n], Hellgelb);
        txtVorgabe[n]->setReadOnly(true);
        Label8[n]->setFont(sansFont(7.8, false));
    }
    // This runs after the count and the remainder are settled, because the given-value
    // descriptions depend on both.
    setAccessibleTexts();
    for (QWidget* w : std::initializer_list<QWidget*>{lblLineNo[4], lblVolumen, txtVolumen, Label4})
        w->setVisible(m.rezeptur);
    // Non-recipe modes stop here; the volume row stays hidden and unpositioned.
    if (!m.rezeptur) return;
    // The volume row sits 60 twips below the frame, inside the space the recipe modes add to the
    // height.
    setTopTwips(lblVolumen, B + 60);
    for (QWidget* w : std::initializer_list<QWidget*>{txtVolumen, Label4, lblLineNo[4]}) setTopTwips(w, B + 60);
}

void frmMolAndMasse::setWindowHeightTwips(int height) {
    // The growth is taken from the form's size before and after. The MDI frame then changes by the
    // same pixel amount and keeps its own borders.
    const QSize alt = size();
    resize(twips(FormBreite), twips(height));
    // Inside the main window the sub-window frame follows the form.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->resize(sub->size() + (size() - alt));
}

void frmMolAndMasse::txtKompzahl_Change(int value) {
    // The logic updates the state and texts first, so the layout pass sees the new count.
    mixture::txtKompzahl_Change(state_.mixture, *this, value);
    BaueMaske();
}

void frmMolAndMasse::optProzent_Click(int Index) {
    auto& s = state_.mixture;
    // The selected option is shown in bold and the other in regular weight.
    optProzent[0]->setFont(sansFont(7.8, Index == 0));
    optProzent[1]->setFont(sansFont(7.8, Index != 0));
    mixture::optProzent_Click(s, *this, Index);
    // The option captions are applied after the logic switches ProzentModus. The accessible texts
    // are then rebuilt from them.
    const mixture::Beschriftung b = mixture::schalterBeschriftung(s.KonzModus, s.ProzentModus);
    if (b.lblText4) lblText4->setText(qs(*b.lblText4));
    if (b.lblText5) lblText5->setText(qs(*b.lblText5));
    if (b.lblText6) lblText6->setText(qs(*b.lblText6));
    setAccessibleTexts();
}

void frmMolAndMasse::setAccessibleTexts() {
    const auto& s = state_.mixture;
    txtKompzahl->setAccessibleName(QStringLiteral("Anzahl der Komponenten (2...6)"));
    // Each option is named as the step caption plus its own text, for example "Rechnen mit "
    // followed by the option's caption.
    for (QRadioButton* o : optProzent) o->setAccessibleName(Label7->text() + QLatin1Char(' ') + o->text());
    txtVolumen->setAccessibleName(QString::fromUtf8("gewünschtes Probe-Volumen in cm^3"));
    txtVolumen->setAccessibleDescription(Label4->text());
    cmdCalcMM->setAccessibleName(QStringLiteral("Molmassen aus Formeln berechnen"));
    cmdDruckblatt->setAccessibleName(QStringLiteral("Protokoll zeigen"));
    cmdCalc->setAccessibleName(QStringLiteral("Berechnen"));

    // The row names come from the visible captions, so they change whenever lblText4..6 change.
    const QString vorgabe = zeilenName(lblText4);
    const QString ergebnis = zeilenName(lblText5);
    const QString ergebnis2 = zeilenName(lblText6);
    const int16_t n = mixture::kompzahlImBereich(s.Kompzahl);
    for (int i = 1; i <= mixture::MaxKomponenten; ++i) {
        txtFormel[i]->setAccessibleName(komponente(QStringLiteral("Formel"), i));
        txtMolmasse[i]->setAccessibleName(komponente(QStringLiteral("Molmasse in kg/kmol"), i));
        txtDichte[i]->setAccessibleName(komponente(QStringLiteral("Dichte in kg/m^3"), i));
        txtVorgabe[i]->setAccessibleName(komponente(vorgabe, i));
        // The yellow remainder field is read-only; say so, since its colour is all that shows it.
        txtVorgabe[i]->setAccessibleDescription(mixture::hatRest(s.KonzModus) && i == n
                                                    ? QString::fromUtf8(mixture::RestBeschreibung.data(), static_cast<qsizetype>(mixture::RestBeschreibung.size()))
                                                    : QString());
        txtResult[i]->setAccessibleName(komponente(ergebnis, i));
        txtResult2[i]->setAccessibleName(komponente(ergebnis2, i));
    }
}

// Enter moves down the column and wraps after the last shown row. For example, with n = 3, Enter
// in row 3 focuses row 1. Rows above n also wrap to row 1.
void frmMolAndMasse::naechsteZeile(const std::array<QLineEdit*, 7>& spalte, int16_t i) {
    const int16_t n = mixture::kompzahlImBereich(state_.mixture.Kompzahl);
    spalte[i < n ? i + 1 : 1]->setFocus();
}

void frmMolAndMasse::txtVorgabe_Enter(int16_t i) {
    // Enter moves to the next given value until the last one the logic names; there it calculates
    // directly.
    if (i < mixture::letztesVorgabeFeld(state_.mixture)) txtVorgabe[i + 1]->setFocus();
    else cmdCalc_Click();
}

void frmMolAndMasse::cmdCalc_Click() {
    // The signal goes out only when the logic reports success, so an open protocol sheet refreshes
    // only after a real calculation.
    if (mixture::cmdCalc_Click(state_.mixture, state_.protocol, *this)) emit protokollGeaendert();
}

void frmMolAndMasse::cmdCalcMM_Click() { mixture::cmdCalcMM_Click(state_.mixture, *this); }

void frmMolAndMasse::cmdDruckblatt_Click() { emit protokollZeigen(); }

void frmMolAndMasse::cmdClose_Click() { closeForm(this); }

// This is a linear scan over all application widgets comparing addresses only. form itself is
// never dereferenced, and null gives false at once.
bool frmMolAndMasse::IsFormLoaded(const QWidget* form) {
    if (!form) return false;
    const QWidgetList alle = QApplication::allWidgets();
    for (const QWidget* w : alle)
        if (w == form) return true;
    return false;
}

QLineEdit* frmMolAndMasse::feld(mixture::Feld f, int16_t i) const {
    // Out-of-range indices are clamped rather than refused. i = 0 gives row 1, and i = 9 gives row
    // 6.
    const auto k = static_cast<std::size_t>(std::clamp<int16_t>(i, 1, mixture::MaxKomponenten));
    switch (f) {
        case mixture::Feld::Formel: return txtFormel[k];
        case mixture::Feld::Molmasse: return txtMolmasse[k];
        case mixture::Feld::Dichte: return txtDichte[k];
        case mixture::Feld::Vorgabe: return txtVorgabe[k];
        case mixture::Feld::Result: return txtResult[k];
        case mixture::Feld::Result2: return txtResult2[k];
        case mixture::Feld::Volumen: break;
    }
    // Volumen leaves the switch, because the single volume field ignores i.
    return txtVolumen;
}

std::string frmMolAndMasse::text(mixture::Feld f, int16_t i) const { return ss(feld(f, i)->text()); }

void frmMolAndMasse::setText(mixture::Feld f, int16_t i, const std::string& text) {
    feld(f, i)->setText(qs(text));  // textChanged runs the change handler when the text differs
}

void frmMolAndMasse::setMolmasseFehler(int16_t i, bool fehler) {
    QLineEdit* f = feld(mixture::Feld::Molmasse, i);
    // A molar mass error shows white on red; clearing it restores black on white.
    if (fehler) setTextColors(f, Weiss, Rot);
    else setTextColors(f, Schwarz, Weiss);
}

// Messages go through the platform layer rather than a Qt dialog created here.
void frmMolAndMasse::meldung(const platform::Message& message) { platform_.messageBox(message); }

void frmMolAndMasse::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The sub-window is placed only on the first show. positioned_ keeps later shows from moving a
    // window the user has dragged.
    if (positioned_) return;
    positioned_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(twips(400), 0);
}

}  // namespace tarvik::ui
