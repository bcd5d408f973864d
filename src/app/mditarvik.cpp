// Main window: start-up, menu, tool bar, exit, and the lifetime of the tool windows.
#include "app/mditarvik.h"

#include "core/version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QUrl>

#include "loesung/ui/frmloesung.h"
#include "mixture/modi.h"
#include "mixture/ui/frmmolandmasse.h"
#include "molcalc/ui/frmatomtabelle.h"
#include "molcalc/ui/frmcalcmolmasse.h"
#include "protocol/ui/frmdruckblatt.h"
#include "protocol/protokoll.h"
#include "shell/sitzung.h"
#include "widgets/feldzugang.h"
#include "widgets/fenster.h"
#include "units/ui/frmunits.h"

namespace tarvik::ui {

namespace {

constexpr const char* Titel = "Tarvik - Hilfsprogramm für das Chemielabor / Einheitenumrechnung";
constexpr int ExitBreite = 1164;  // twips
constexpr int ExitHoehe = 320;
constexpr int ExitRand = 90;

// A standard picture of the style, looked up when it is first drawn: the style asks the
// desktop's icon theme first, which takes longer than showing the whole window, and a picture
// is drawn only once the window is up. Until then it is known not to be null, so the buttons
// are laid out for a picture from the start.
class StilSymbol : public QIconEngine {
public:
    StilSymbol(const QStyle* style, QStyle::StandardPixmap welches) : style_(style), welches_(welches) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        symbol().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return symbol().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return symbol().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return symbol().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new StilSymbol(*this); }
    void virtual_hook(int id, void* data) override {
        if (id != QIconEngine::ScaledPixmapHook) return QIconEngine::virtual_hook(id, data);
        // A picture for a screen of more than one device pixel per pixel, as the style's own
        // picture gives it.
        auto& a = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
        a.pixmap = symbol().pixmap(a.size / a.scale, a.scale, a.mode, a.state);
    }

private:
    const QIcon& symbol() {
        if (!geladen_) symbol_ = style_->standardIcon(welches_);
        geladen_ = true;
        return symbol_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap welches_;
    bool geladen_ = false;
    QIcon symbol_;
};

// The tool bar's positions 1..6 (0 unused): the session buttons with tip and picture, the
// others empty.
struct ToolbarPosition {
    const char* tip;
    QStyle::StandardPixmap icon;
};
constexpr ToolbarPosition ToolbarPositions[7] = {
    {nullptr, QStyle::SP_CustomBase},
    {nullptr, QStyle::SP_CustomBase},
    {nullptr, QStyle::SP_CustomBase},
    {" letzte Sitzung  laden  ", QStyle::SP_BrowserReload},
    {nullptr, QStyle::SP_CustomBase},
    {" eine gespeicherte Sitzung  laden ", QStyle::SP_DialogOpenButton},
    {" aktuelle Sitzung speichern unter... ", QStyle::SP_DialogSaveButton},
};

}  // namespace

MDITarvik::MDITarvik(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("MDITarvik"));
    installFieldAccessibility();  // before any field exists that a screen reader could ask for
    // Start-up in its order: size, decimal comma, title, tables and defaults, paths, header.
    resize(twips(9000), twips(9600));
    move(x(), 0);
    setWindowTitle(QString::fromUtf8(Titel));
    shell::MDIForm_LoadState(state_, platform_);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdi_);
    buildMenu();
    buildToolbar();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* notice = new QLabel(QString(50, QLatin1Char(' ')) +
                                  QString::fromUtf8("NEU: Export des Ergebnis-Protokolls zu MS-Excel möglich (über Clipboard)"),
                              StatusBar1);
    notice->setObjectName(QStringLiteral("StatusBar1Text"));
    StatusBar1->addWidget(notice, 1);
    StatusBar1->setSizeGripEnabled(true);
    setStatusBar(StatusBar1);
    setAccessibleTexts();
    // Drops land on the widget under the pointer (a text field takes them as text); the
    // application's filter sees them first.
    setAcceptDrops(true);
    QCoreApplication::instance()->installEventFilter(this);
}

void MDITarvik::setAccessibleTexts() {
    Toolbar1->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    for (QAction* a : toolbarPositions_) {
        QWidget* button = a ? Toolbar1->widgetForAction(a) : nullptr;
        if (!button) continue;
        // The tips carry stray blanks; the spacing positions have none and would be nameless buttons.
        const QString tip = a->toolTip().simplified();
        button->setAccessibleName(tip.isEmpty() ? QStringLiteral("Leerfeld (ohne Funktion)") : tip);
    }
    cmdExit->setAccessibleName(QStringLiteral("Programm beenden"));
    cmdExit->setAccessibleDescription(QString::fromUtf8(EscBeschreibung));
    mnuKonzentration->setAccessibleName(mnuKonzentration->title());
}

MDITarvik::~MDITarvik() {
    // Top-level tool windows are children of this window and go with it.
}

void MDITarvik::buildMenu() {
    QMenuBar* bar = menuBar();
    mnuUnit = bar->addAction(QStringLiteral("Einheitenumrechnung"));
    mnuUnit->setObjectName(QStringLiteral("mnuUnit"));
    connect(mnuUnit, &QAction::triggered, this, [this] { showFrmunits(); });

    mnuKonzentration = bar->addMenu(QStringLiteral("Mischungen"));
    mnuKonzentration->setObjectName(QStringLiteral("mnuKonzentration"));
    mnuKonzentration->menuAction()->setObjectName(QStringLiteral("mnuKonzentrationAction"));
    for (int16_t i = 1; i <= mixture::MenuPlaetze; ++i) {
        const std::string_view caption = mixture::mnuKonzCaption(i);
        QAction* a = caption == "-" ? mnuKonzentration->addSeparator()
                                    : mnuKonzentration->addAction(qs(std::string(caption)));
        a->setObjectName(QStringLiteral("mnuKonz_%1").arg(i));
        if (caption != "-") connect(a, &QAction::triggered, this, [this, i] { mnuKonz_Click(i); });
        mnuKonz[static_cast<std::size_t>(i)] = a;
    }

    mnuLoesung = bar->addAction(QString::fromUtf8("Lösungen"));
    mnuLoesung->setObjectName(QStringLiteral("mnuLoesung"));
    connect(mnuLoesung, &QAction::triggered, this, [this] { showFrmLoesung(); });

    mnuMolCalc = bar->addAction(QStringLiteral(" Molmasse-Rechner"));
    mnuMolCalc->setObjectName(QStringLiteral("mnuMolCalc"));
    connect(mnuMolCalc, &QAction::triggered, this, [this] { showFrmCalcMolmasse(); });

    mnuInfo = bar->addAction(QStringLiteral(" ? "));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    connect(mnuInfo, &QAction::triggered, this, &MDITarvik::mnuInfo_Click);
}

void MDITarvik::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setMinimumHeight(twips(ExitHoehe) + 4);
    for (int p = 1; p <= 6; ++p) {
        const char* tip = ToolbarPositions[p].tip;
        QAction* a = Toolbar1->addAction(QString());
        if (tip) {
            a->setIcon(QIcon(new StilSymbol(style(), ToolbarPositions[p].icon)));
            a->setToolTip(QString::fromUtf8(tip));
            a->setText(QString::fromUtf8(tip).trimmed());
            connect(a, &QAction::triggered, this, [this, p] { Toolbar1_ButtonClick(p); });
        } else {
            // Spacing positions: an empty, inactive button.
            a->setEnabled(false);
        }
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(p));
        toolbarPositions_[static_cast<std::size_t>(p)] = a;
    }
    cmdExit = new QPushButton(QStringLiteral("Exit <Esc>"), Toolbar1);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->resize(twips(ExitBreite), twips(ExitHoehe));
    cmdExit->setFocusPolicy(Qt::NoFocus);
    connect(cmdExit, &QPushButton::clicked, this, &MDITarvik::cmdExit_Click);
    MDIForm_Resize();
}

void MDITarvik::MDIForm_Resize() {
    if (!cmdExit) return;
    cmdExit->move(width() - cmdExit->width() - twips(ExitRand), 0);
    cmdExit->raise();
}

void MDITarvik::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDITarvik::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdExit->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MDITarvik::closeEvent(QCloseEvent* event) {
    // Every close request ends the program, after saving the session; it is never refused.
    ProgrammBeenden();
    event->accept();
}

void MDITarvik::cmdExit_Click() { close(); }

void MDITarvik::ProgrammBeenden() {
    if (ending_) return;
    ending_ = true;
    // The solutions window keeps its inputs in the settings, not in the session.
    if (loesung_) loesung_->speichereEingaben();
    SaveProject(state_.shell.LetzteSitzung);
    // The protocol is no part of a session; its copy beside it survives a stray Esc.
    shell::SchreibLetztesProtokoll(state_, platform_);
    platform_.endProgram();
}

QString MDITarvik::aboutText() {
    return QString::fromUtf8(
        "\r\n"
        "Tarvik-Projekt\r\n"
        "Kontakt: siehe README.md des Projekts\r\n"
        "\r\n"
        "tarvik-rechner, die Kommandozeile zu Tarvik\r\n"
        "Hinweise und Fehlermeldungen: siehe README.md\r\n"
        "\r\n"
        "Windows-Version ") + QString::fromUtf8(core::Version) + QString::fromUtf8("\r\n"
        "\r\n"
        "Homepage: README.md im Quellverzeichnis von Tarvik");
}

void MDITarvik::mnuInfo_Click() {
    platform_.messageBox({platform::Icon::Information, "Über Tarvik", aboutText().toStdString()});
}

void MDITarvik::mnuKonz_Click(int16_t Index) {
    if (Index == 0) return;
    openMode(mixture::modusAusMenuIndex(Index));
}

void MDITarvik::openMode(int16_t modus) {
    state_.mixture.KonzModus = modus;
    reopenFrmMolAndMasse();
    protocol::SchreibProtModus(state_.protocol, mixture::modus(state_.mixture.KonzModus).protokollTitel);
}

void MDITarvik::Toolbar1_ButtonClick(int position) {
    switch (position) {
        case 3: LoadProject(state_.shell.LetzteSitzung); break;
        case 5: SelectForLoadProject(); break;
        case 6: SelectForSaveProject(); break;
        default: break;
    }
}

QMdiSubWindow* MDITarvik::addChild(QWidget* form) {
    // The forms place their controls in twips without a layout manager; the sub-window
    // takes the form's own client size plus its frame and title bar.
    const QSize client = form->size();
    QMdiSubWindow* sub = mdi_->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, sub, &QMdiSubWindow::setWindowTitle);
    if (sub->layout()) sub->layout()->activate();
    const QMargins frame = sub->contentsMargins();
    sub->resize(client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
    return sub;
}

Frmunits* MDITarvik::showFrmunits() {
    if (!frmunits_) {
        frmunits_ = new Frmunits(state_, platform_);
        addChild(frmunits_);
    }
    QWidget* sub = frmunits_->parentWidget();
    sub->show();
    mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sub));
    return frmunits_;
}

frmCalcMolmasse* MDITarvik::showFrmCalcMolmasse() {
    if (!calcMolmasse_) {
        calcMolmasse_ = new frmCalcMolmasse(state_, platform_);
        QMdiSubWindow* sub = addChild(calcMolmasse_);
        sub->move(twips(400), twips(300));
        connect(calcMolmasse_, &frmCalcMolmasse::atomtabelleAnzeigen, this, [this] { showFrmAtomtabelle(); });
    }
    QWidget* sub = calcMolmasse_->parentWidget();
    sub->show();
    mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sub));
    calcMolmasse_->setFocusToInput();
    return calcMolmasse_;
}

frmAtomtabelle* MDITarvik::showFrmAtomtabelle() {
    if (!atomtabelle_) {
        atomtabelle_ = new frmAtomtabelle(this);
    }
    atomtabelle_->show();
    atomtabelle_->raise();
    atomtabelle_->activateWindow();
    return atomtabelle_;
}

frmDruckblatt* MDITarvik::showFrmDruckblatt() {
    if (!druckblatt_) {
        druckblatt_ = new frmDruckblatt(state_, platform_, this);
    }
    druckblatt_->show();
    druckblatt_->raise();
    druckblatt_->activateWindow();
    return druckblatt_;
}

frmLoesung* MDITarvik::showFrmLoesung() {
    if (!loesung_) {
        loesung_ = new frmLoesung(state_, platform_);
        QMdiSubWindow* sub = addChild(loesung_);
        sub->move(twips(60), 0);
        connect(loesung_, &frmLoesung::protokollZeigen, this, [this] { showFrmDruckblatt(); });
        connect(loesung_, &frmLoesung::protokollGeaendert, this, &MDITarvik::refreshDruckblatt);
    }
    QWidget* sub = loesung_->parentWidget();
    sub->show();
    mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sub));
    loesung_->setFocusToInput();
    return loesung_;
}

void MDITarvik::refreshDruckblatt() {
    if (druckblatt_) druckblatt_->refreshText();
}

frmMolAndMasse* MDITarvik::reopenFrmMolAndMasse() {
    if (molAndMasse_) delete molAndMasse_->parentWidget();  // unload: the sub-window and the form
    molAndMasse_ = new frmMolAndMasse(state_, platform_);
    connect(molAndMasse_, &frmMolAndMasse::protokollZeigen, this, [this] { showFrmDruckblatt(); });
    connect(molAndMasse_, &frmMolAndMasse::protokollGeaendert, this, &MDITarvik::refreshDruckblatt);
    QMdiSubWindow* sub = addChild(molAndMasse_);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    return molAndMasse_;
}

Frmunits* MDITarvik::frmunits() const { return frmunits_; }
frmCalcMolmasse* MDITarvik::calcMolmasse() const { return calcMolmasse_; }
frmAtomtabelle* MDITarvik::atomtabelle() const { return atomtabelle_; }
frmDruckblatt* MDITarvik::druckblatt() const { return druckblatt_; }
frmMolAndMasse* MDITarvik::molAndMasse() const { return molAndMasse_; }
frmLoesung* MDITarvik::loesung() const { return loesung_; }

void MDITarvik::SaveProject(const std::string& fil) { shell::SaveProject(state_, platform_, fil); }

void MDITarvik::LoadProject(const std::string& fil) {
    const std::optional<int16_t> modus = shell::LoadProject(state_, platform_, fil);
    // The loaded mode reopens the mixture window as the menu would, but unchanged.
    if (modus && mixture::istModus(*modus)) openMode(*modus);
}

void MDITarvik::SelectForLoadProject() {
    if (const auto path = shell::SelectForLoadProject(state_, platform_)) LoadProject(*path);
}

void MDITarvik::openSessionFile(const QString& path) {
    // A relative name is meant from the folder the program was started in.
    const QString voll = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    LoadProject(shell::SitzungsdateiGewaehlt(state_, voll.toStdString()));
}

void MDITarvik::openArguments(const QStringList& arguments) {
    if (arguments.isEmpty()) return;
    if (arguments.size() > 1) {
        platform_.messageBox({platform::Icon::None, std::string(shell::LadenFehlerTitel),
                              "Tarvik öffnet nur eine Sitzungsdatei auf einmal; genannt waren " +
                                  std::to_string(arguments.size()) + "."});
        return;
    }
    openSessionFile(arguments.front());
}

QString MDITarvik::sessionFileOf(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString path = urls.front().toLocalFile();
    return path.endsWith(QStringLiteral(".tvk"), Qt::CaseInsensitive) ? path : QString();
}

bool MDITarvik::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    auto* drop = static_cast<QDropEvent*>(event);  // the drag events derive from it
    const QString path = sessionFileOf(drop->mimeData());
    if (path.isEmpty()) return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Loaded once the drop is over, so that a message box does not hold up the other program.
    if (t == QEvent::Drop) QTimer::singleShot(0, this, [this, path] { openSessionFile(path); });
    return true;
}

void MDITarvik::SelectForSaveProject() {
    if (const auto path = shell::SelectForSaveProject(state_, platform_)) SaveProject(*path);
}

}  // namespace tarvik::ui
