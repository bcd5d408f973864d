// Protocol sheet window: the text box is ProtText; the three commands run in the logic.
#include "protocol/ui/frmdruckblatt.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>

#include "core/zeilen.h"
#include "mixture/modi.h"
#include "protocol/druckblatt.h"
#include "widgets/fenster.h"

namespace tarvik::ui {

namespace {

// Text from the text box with the protocol's CR LF line breaks. The raw text keeps
// non-breaking blanks, which the box's plain text would turn into ordinary ones.
std::string protocolText(QString raw) {
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return core::mitCrLf(ss(raw));
}

// A button whose caption wraps onto a second line when it is wider than the button, as the
// long captions of this window need at their fixed button width.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                             QPalette::ButtonText);
    }
};

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new WrappingButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->resize(twips(frmDruckblatt::ButtonWidth), twips(frmDruckblatt::ButtonHeight));
    return b;
}

}  // namespace

frmDruckblatt::frmDruckblatt(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("frmDruckblatt"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ergebnis-Tabelle (editierbar)"));
    setFont(sansFont(7.8));
    resize(twips(8652), twips(5412));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(courierFont(protocol::PrintPoints));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    // The same tab stops as the printed lines.
    Text1->setTabStopDistance(QFontMetricsF(Text1->font()).horizontalAdvance(QLatin1Char(' ')) *
                              protocol::TabColumns);
    settingText_ = true;
    Text1->setPlainText(QStringLiteral("Text1\n"));
    settingText_ = false;

    cmdClose = makeButton(qsv(platform::CloseCaption), "cmdClose", this);
    makeCloseButton(cmdClose, this);
    cmdPrint = makeButton(QStringLiteral("Liste drucken"), "cmdPrint", this);
    setButtonFace(cmdPrint, Hellgruen);
    cmdFile = makeButton(QStringLiteral("File schreiben (.TXT)"), "cmdFile", this);
    cmdCtrlC = makeButton(QStringLiteral("=> Clipboard Excel-formatiert"), "cmdCtrlC", this);
    setButtonFace(cmdCtrlC, Hellgruen);
    cmdCtrlC->setToolTip(QString::fromUtf8(
        " für Excel-Export: kopiert MARKIERTEN Tabellenteil in Clibboard (mit <Strg><C> unformatiert) "));

    setTabOrder(Text1, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);
    setTabOrder(cmdClose, cmdFile);
    setTabOrder(cmdFile, cmdCtrlC);

    connect(cmdClose, &QPushButton::clicked, this, &frmDruckblatt::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDruckblatt::cmdPrint_Click);
    connect(cmdFile, &QPushButton::clicked, this, &frmDruckblatt::cmdFile_Click);
    connect(cmdCtrlC, &QPushButton::clicked, this, &frmDruckblatt::cmdCtrlC_Click);
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmDruckblatt::Text1_Change);
    setAccessibleTexts();
    Form_Load();
}

void frmDruckblatt::setAccessibleTexts() {
    Text1->setAccessibleName(QStringLiteral("Ergebnis-Protokoll (editierbar)"));
    cmdPrint->setAccessibleName(QStringLiteral("Liste drucken"));
    cmdFile->setAccessibleName(QStringLiteral("File schreiben (.TXT)"));
    // The button's tooltip, which says that only the marked part is copied, is its description.
    cmdCtrlC->setAccessibleName(QStringLiteral("In Clipboard kopieren, Excel-formatiert"));
}

void frmDruckblatt::Form_Load() { resize(twips(10000) - (frameGeometry().width() - width()), height()); }

void frmDruckblatt::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The outer width needs the frame, which many platforms know only once the window exists.
    if (shown_) return;
    shown_ = true;
    Form_Load();
}

void frmDruckblatt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDruckblatt::Form_Resize() {
    // W and H are the outer size (with the frame); the controls are placed relative to it.
    const int W = toTwips(frameGeometry().width());
    const int H = toTwips(frameGeometry().height());
    if (const QScreen* s = screen()) {
        const QRect area = s->geometry();
        move(area.x() + twips(toTwips(area.width()) - W - 460), area.y());
    }
    setTwipsGeometry(Text1, 0, 0, std::max(0, W - 100), std::max(0, H - 1270));

    const int B = ButtonWidth;
    const int top = H - 1100;
    const int closeLeft = std::max((W - (4 * B + 160)) / 2, 150);
    // Only cmdPrint is held back from the right edge; the two after it may leave the window.
    const int printLeft = std::min(closeLeft + B + 40, W - B - 150);
    const int fileLeft = printLeft + B + 40;
    setTwipsGeometry(cmdClose, closeLeft, top, B, ButtonHeight);
    setTwipsGeometry(cmdPrint, printLeft, top, B, ButtonHeight);
    setTwipsGeometry(cmdFile, fileLeft, top, B, ButtonHeight);
    setTwipsGeometry(cmdCtrlC, fileLeft + B + 40, top, B, ButtonHeight);
    refreshText();
}

void frmDruckblatt::refreshText() {
    // Replacing the text also puts the caret at the start and drops the marking.
    settingText_ = true;
    Text1->setPlainText(qs(state_.protocol.ProtText));
    settingText_ = false;
}

void frmDruckblatt::Text1_Change() {
    if (settingText_) return;
    state_.protocol.ProtText = protocolText(Text1->document()->toRawText());
}

void frmDruckblatt::cmdClose_Click() { close(); }

void frmDruckblatt::cmdPrint_Click() {
    protocol::printProtocol(state_.protocol.ProtText, mixture::istRezeptur(state_.mixture.KonzModus), state_.mixture.Kompzahl, platform_);
}

void frmDruckblatt::cmdFile_Click() {
    protocol::SchreibProtFile(state_.protocol.ProtText, state_.shell.ProtDatei, state_.shell.ProgrammOrdner, platform_);
}

void frmDruckblatt::cmdCtrlC_Click() {
    // The focus goes back to the text box first, so the marking stays visible.
    Text1->setFocus();
    protocol::copyMarkedToClipboard(protocolText(Text1->textCursor().selectedText()), state_.shell.DezimalKomma,
                                    platform_);
}

}  // namespace tarvik::ui
