// Unit conversion window: lays out the chosen quantity, moves the input field to the source
// unit's row, and shows the texts the conversion logic returns.
#include "units/ui/frmunits.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "widgets/fenster.h"
#include "units/anzeige.h"
#include "units/umrechnung.h"

namespace tarvik::ui {

namespace {

const QColor Blau(0, 0, 255);
const QColor Dunkelblau(0, 0, 128);

// Top of unit row i in twips; the first row sits a little higher than the even grid below it.
int zeilenTop(std::size_t i) { return i == 1 ? 940 : 1200 + static_cast<int>(i - 2) * 240; }

}  // namespace

Frmunits::Frmunits(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state) {
    (void)platform;  // the window has no messages, files or dialogs
    setObjectName(QStringLiteral("Frmunits"));
    setWindowTitle(qsv(units::FrmunitsCaption));
    setFont(sansFont(7.8));
    resize(sizeHint());
    buildControls();
    setTabFolge();
    connectHandlers();
    Form_Load();
    setAccessibleTexts();
}

// Creation order is stacking order: the input field comes after the unit rows so that it
// lies on top of the option button it stands beside.
void Frmunits::buildControls() {
    buildQuantityChoice();
    buildUnitRows();
    buildInputField();
    buildGasConstantFrame();
    buildButtons();
}

void Frmunits::buildQuantityChoice() {
    cmbEinheiten = new QComboBox(this);
    cmbEinheiten->setObjectName(QStringLiteral("cmbEinheiten"));
    cmbEinheiten->setFont(courierFont(9));
    cmbEinheiten->setMaxVisibleItems(units::QuantityCount);
    setTextColors(cmbEinheiten, Blau, Hellgelb);
    setTwipsGeometry(cmbEinheiten, 600, 140, 6828, 336);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setAutoFillBackground(true);
    {
        QPalette p = Line1->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
        Line1->setPalette(p);
    }
    Line1->setGeometry(0, twips(600) - 1, twips(8040), 2);

    Label2 = new QLabel(qsv(units::HintText), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    setTextColors(Label2, Dunkelblau, palette().color(QPalette::Window));
    Label2->setAutoFillBackground(false);
    setTwipsGeometry(Label2, 240, 684, 7092, 252);
}

void Frmunits::buildUnitRows() {
    for (std::size_t i = 1; i < Zeilen; ++i) {
        const int top = zeilenTop(i);
        const QString n = QString::number(i);
        optQuant[i] = new QRadioButton(this);
        optQuant[i]->setObjectName(QStringLiteral("optQuant") + n);
        setTwipsGeometry(optQuant[i], 1560, top, i == 1 ? 2532 : 2412, 280);
        txtWert[i] = new QLineEdit(this);
        txtWert[i]->setObjectName(QStringLiteral("txtWert") + n);
        makeResultField(txtWert[i]);
        txtWert[i]->setFocusPolicy(Qt::ClickFocus);
        setTwipsGeometry(txtWert[i], 3960, top, 1452, 288);
        lblQuant[i] = new QLabel(this);
        lblQuant[i]->setObjectName(QStringLiteral("lblQuant") + n);
        setTwipsGeometry(lblQuant[i], 5520, i == 1 ? 960 : top, i == 1 ? 2412 : 2172, 276);
    }
}

void Frmunits::buildInputField() {
    txtQuantInput = new QLineEdit(qsv(units::ZeroText), this);
    txtQuantInput->setObjectName(QStringLiteral("txtQuantInput"));
    setTwipsGeometry(txtQuantInput, 240, 960, 1272, 288);
    Label1 = new QLabel(qsv(units::InputCaption), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    setTwipsGeometry(Label1, 240, 1320, 972, 252);
}

// The comparison table of the gas constant, shown instead of the unit rows for its quantity.
void Frmunits::buildGasConstantFrame() {
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    setTwipsGeometry(Frame1, 240, 840, 7572, 3252);
    lblR = new QLabel(Frame1);
    lblR->setObjectName(QStringLiteral("lblR"));
    lblR->setFont(courierFont(8));
    lblR->setTextFormat(Qt::PlainText);
    lblR->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(lblR, 240, 240, 6372, 2772);
}

void Frmunits::buildButtons() {
    cmdClose = new QPushButton(qsv(platform::CloseCaption), this);
    makeCloseButton(cmdClose, this);
    setTwipsGeometry(cmdClose, 1440, 6840, 1692, 512);
    cmdUmrechnen = new QPushButton(qsv(units::ConvertCaption), this);
    cmdUmrechnen->setObjectName(QStringLiteral("cmdUmrechnen"));
    setButtonFace(cmdUmrechnen, Hellgruen);
    setTwipsGeometry(cmdUmrechnen, 4440, 6840, 1692, 512);
}

// Tab goes from the input field to the buttons, then the quantity and the unit rows.
void Frmunits::setTabFolge() {
    setTabOrder(txtQuantInput, cmdClose);
    setTabOrder(cmdClose, cmdUmrechnen);
    setTabOrder(cmdUmrechnen, cmbEinheiten);
    QWidget* previous = cmbEinheiten;
    for (std::size_t i = 1; i < Zeilen; ++i) {
        setTabOrder(previous, optQuant[i]);
        previous = optQuant[i];
    }
}

void Frmunits::connectHandlers() {
    for (std::size_t i = 1; i < Zeilen; ++i) {
        // The handler follows the check mark, however it was set (mouse, keyboard, or a screen
        // reader's "Toggle", which checks the button without a click). A click on the button that
        // was checked already changes no state, yet runs the handler as it always did.
        connect(optQuant[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            if (optQuant[i]->isHidden()) {
                // A row beyond the quantity's units can be toggled only through the accessibility
                // bus; it is no unit, so the mark goes back to the unit in use.
                const QSignalBlocker quiet(optQuant[static_cast<std::size_t>(AktEinheit_)]);
                optQuant[static_cast<std::size_t>(AktEinheit_)]->setChecked(true);
                return;
            }
            optQuant_Click(static_cast<int16_t>(i));
        });
        connect(optQuant[i], &QRadioButton::pressed, this, [this, i] { optQuantWarGewaehlt_ = optQuant[i]->isChecked(); });
        connect(optQuant[i], &QRadioButton::clicked, this, [this, i] {
            if (optQuantWarGewaehlt_) optQuant_Click(static_cast<int16_t>(i));
        });
    }
    connect(cmdClose, &QPushButton::clicked, this, &Frmunits::cmdClose_Click);
    connect(cmdUmrechnen, &QPushButton::clicked, this, &Frmunits::cmdUmrechnen_Click);
    connect(cmbEinheiten, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int position) {
        if (position >= 0) cmbEinheiten_Click(position);
    });
    chooseOnSelection(cmbEinheiten);
    installFeld(txtQuantInput, {true, [this] { cmdUmrechnen_Click(); }});
    // The window sees Alt+Up and Alt+Down before any of its controls, the combo box included.
    for (const int key : {Qt::Key_Up, Qt::Key_Down}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { Form_KeyDown(key); });
    }
}

QSize Frmunits::sizeHint() const { return {twips(8052), twips(7548)}; }

void Frmunits::Form_Load() {
    Frame1->hide();
    txtQuantInput->hide();
    Label1->hide();
}

void Frmunits::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (positioned_) return;
    positioned_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(twips(20), twips(40));
}

void Frmunits::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Frmunits::Form_Resize() {
    // Only a hand-edited session can bring another number; the first quantity stands in.
    if (state_.units.AktGroesse < 1 || state_.units.AktGroesse > units::QuantityCount) state_.units.AktGroesse = 1;
    {
        const QSignalBlocker quiet(cmbEinheiten);
        cmbEinheiten->clear();
        for (int q = 1; q <= units::QuantityCount; ++q) cmbEinheiten->addItem(qsv(units::EinheitName(q, 0)));
        cmbEinheiten->setCurrentIndex(-1);
    }
    cmbEinheiten->setCurrentIndex(state_.units.AktGroesse - 1);
    ZeigeGroesse(state_.units.AktGroesse);
}

void Frmunits::cmbEinheiten_Click(int position) {
    state_.units.AktGroesse = static_cast<int16_t>(position + 1);
    for (std::size_t i = 1; i < Zeilen; ++i)
        optQuant[i]->setToolTip(qsv(units::tooltipText(state_.units.AktGroesse, static_cast<int>(i))));
    ZeigeGroesse(state_.units.AktGroesse);
}

void Frmunits::ZeigeGroesse(int16_t q) {
    Groesse_ = q;
    for (std::size_t i = 1; i < Zeilen; ++i) {
        optQuant[i]->hide();
        txtWert[i]->hide();
        lblQuant[i]->hide();
    }
    const bool vergleich = q == units::GasConstantQuantity;
    Frame1->setVisible(vergleich);
    cmdUmrechnen->setEnabled(!vergleich);
    txtQuantInput->setVisible(!vergleich);
    Label1->setVisible(!vergleich);
    Label2->setVisible(!vergleich);
    if (vergleich) {
        lblR->setText(qsLf(units::gasConstantText()));
        cmdClose->setFocus();
        return;
    }
    AktEinheit_ = 1;
    optQuant_Click(1);
}

void Frmunits::optQuant_Click(int16_t Index) {
    const auto i = static_cast<std::size_t>(Index);
    if (Index < 1 || i >= Zeilen) return;
    AktEinheit_ = Index;
    const int top = zeilenTop(i);
    txtQuantInput->move(twips(240), twips(top));
    Label1->move(twips(240), twips(top + 300));
    {
        // Checking the row from here must not run this handler a second time.
        const QSignalBlocker quiet(optQuant[i]);
        optQuant[i]->setChecked(true);
    }
    const int n = units::unitCount(Groesse_);
    for (std::size_t u = 1; u <= static_cast<std::size_t>(n); ++u) {
        const QString name = qsv(units::EinheitName(Groesse_, static_cast<int>(u)));
        optQuant[u]->setText(name);
        lblQuant[u]->setText(name);
        txtWert[u]->setText(qsv(units::ZeroText));
        optQuant[u]->show();
        txtWert[u]->show();
        lblQuant[u]->show();
    }
    txtWert[i]->hide();
    lblQuant[i]->hide();
    setAccessibleTexts();
    if (Groesse_ != units::GasConstantQuantity && !txtQuantInput->isHidden()) txtQuantInput->setFocus();
}

void Frmunits::setAccessibleTexts() {
    cmbEinheiten->setAccessibleName(QString::fromUtf8("Physikalische Größe"));
    cmdUmrechnen->setAccessibleName(QStringLiteral("Umrechnen"));
    cmdUmrechnen->setAccessibleDescription(QStringLiteral("Taste Enter im Vorgabewert"));
    txtQuantInput->setAccessibleDescription(qsv(units::HintText));
    if (Groesse_ == units::GasConstantQuantity) return;
    // Unit names carry padding blanks for the fixed-pitch list; a screen reader needs none.
    auto einheit = [this](std::size_t u) {
        return qsv(units::EinheitName(Groesse_, static_cast<int>(u))).simplified();
    };
    const auto n = static_cast<std::size_t>(units::unitCount(Groesse_));
    for (std::size_t u = 1; u <= n && u < Zeilen; ++u) {
        optQuant[u]->setAccessibleName(QStringLiteral("Vorgabe in ") + einheit(u));
        txtWert[u]->setAccessibleName(QStringLiteral("Ergebnis in ") + einheit(u));
    }
    txtQuantInput->setAccessibleName(qsv(units::InputCaption) + QStringLiteral(" in ") +
                                     einheit(static_cast<std::size_t>(AktEinheit_)));
}

void Frmunits::Form_KeyDown(int key) {
    if (Groesse_ == units::GasConstantQuantity) return;
    const int16_t n = units::unitCount(Groesse_);
    int16_t einheit = AktEinheit_;
    if (key == Qt::Key_Up && einheit > 1) --einheit;
    if (key == Qt::Key_Down && einheit < n) ++einheit;
    optQuant_Click(einheit);
    txtQuantInput->setFocus();
    txtQuantInput->selectAll();
}

void Frmunits::cmdUmrechnen_Click() {
    const units::Conversion r = units::convert(Groesse_, AktEinheit_, ss(txtQuantInput->text()));
    for (std::size_t u = 1; u <= static_cast<std::size_t>(r.count); ++u)
        if (!r.text[u].empty()) txtWert[u]->setText(qs(r.text[u]));
    txtQuantInput->setFocus();
    txtQuantInput->selectAll();
}

void Frmunits::cmdClose_Click() { closeForm(this); }

}  // namespace tarvik::ui
