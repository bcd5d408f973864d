// The solutions window: lays out the three sections, hands their fields to the logic and shows
// the value solved for, the answer lines, a refusal's message and the protocol block.
#include "loesung/ui/frmloesung.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <vector>

#include "core/datei.h"
#include "loesung/protokoll.h"
#include "widgets/fenster.h"

namespace tarvik::ui {

namespace {

using loesung::Feld;
using loesung::Rechnung;

// All lengths here are in twips. A frame starts at 120 and is RahmenBreite wide, so it ends at
// 8280 and leaves 120 free to the window's edge of 8400.
constexpr int FormBreite = 8400;
constexpr int RahmenBreite = 8160;
constexpr int ErsteZeile = 280;  // twips below a section's title
// ZeilenAbstand is the step from one row's top to the next. With Zeilenhoehe at 300, this leaves
// 20 twips between fields.
constexpr int ZeilenAbstand = 320;
constexpr int Zeilenhoehe = 300;
constexpr int Abstand = 90;
// Two columns of label, field and unit list; the left one holds the substance.
constexpr int SpalteLinks[2] = {120, 4140};
constexpr int LabelBreite = 1380;
constexpr int FeldLinks = 1440;  // from the column's left edge
constexpr int FeldBreite = 1260;
constexpr int EinheitLinks = 2760;
constexpr int EinheitBreite = 1140;
const QColor Dunkelblau(0, 0, 128);

// A field's column is an index into SpalteLinks, and its row counts from ErsteZeile.
struct Platz {
    Feld feld;
    int spalte;
    int zeile;
};

// Where each field of a section stands. Row 1 of the left column is the formula's line.
const std::vector<Platz>& plaetze(Rechnung r) {
    static const std::vector<Platz> ansetzen{{Feld::Formel, 0, 0}, {Feld::M, 0, 2}, {Feld::Gehalt, 0, 3},
                                             {Feld::m, 1, 0},      {Feld::c, 1, 1}, {Feld::V, 1, 2}};
    static const std::vector<Platz> verduennen{{Feld::Formel, 0, 0}, {Feld::M, 0, 2}, {Feld::c1, 1, 0},
                                               {Feld::V1, 1, 1},     {Feld::c2, 1, 2}, {Feld::V2, 1, 3}};
    static const std::vector<Platz> stamm{{Feld::Formel, 0, 0}, {Feld::M, 0, 2}, {Feld::w, 0, 3},
                                          {Feld::Dichte, 0, 4}, {Feld::cStamm, 1, 0}, {Feld::c, 1, 1},
                                          {Feld::V, 1, 2},      {Feld::VStamm, 1, 3}};
    switch (r) {
        case Rechnung::Ansetzen: return ansetzen;
        case Rechnung::Verduennen: return verduennen;
        case Rechnung::Stamm: break;
    }
    return stamm;
}

// Stamm has one row more for Dichte, the fifth row of its left column.
int zeilenZahl(Rechnung r) { return r == Rechnung::Stamm ? 5 : 4; }
// Adds the rows and 480 twips for the answer label and button. Ansetzen: 280 + 4 · 320 + 480 =
// 2040. Stamm: 280 + 5 · 320 + 480 = 2360.
int rahmenHoehe(Rechnung r) { return ErsteZeile + zeilenZahl(r) * ZeilenAbstand + 480; }

const char* abschnittName(Rechnung r) {
    switch (r) {
        case Rechnung::Ansetzen: return "Ansetzen";
        case Rechnung::Verduennen: return "Verduennen";
        case Rechnung::Stamm: break;
    }
    return "Stamm";
}

QString titel(Rechnung r) {
    switch (r) {
        case Rechnung::Ansetzen: return qsv(loesung::TitelAnsetzen);
        case Rechnung::Verduennen: return qsv(loesung::TitelVerduennen);
        case Rechnung::Stamm: break;
    }
    return qsv(loesung::TitelStamm);
}

// The field's part of an object name: its symbol without brackets ("cStamm").
QString codeName(Feld f) { return qsv(loesung::feldSymbol(f)).remove(QLatin1Char('(')).remove(QLatin1Char(')')); }

// This order stacks the sections from top to bottom. The Tab order, the accessible texts and the
// loading and saving of inputs all follow it.
constexpr Rechnung Rechnungen[] = {Rechnung::Ansetzen, Rechnung::Verduennen, Rechnung::Stamm};

// Enter anywhere in a section (a unit list, its button) calculates that section; the text fields
// have the same through their own key filter.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}

protected:
    // The watched object is not needed. Only Return and keypad Enter presses call onEnter_, and
    // returning true consumes the key. Every other event passes on unchanged.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        onEnter_();
        return true;
    }

private:
    std::function<void()> onEnter_;
};

}  // namespace

// Builds the sections one below the other, then the two window buttons, then fills the fields from
// the saved inputs. setTabFolge and setAccessibleTexts come last because they walk the widgets
// that every section has built.
frmLoesung::frmLoesung(shell::ProgramState& state, platform::Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName(QStringLiteral("frmLoesung"));
    setWindowTitle(QString::fromUtf8("Lösungen"));
    setFont(sansFont(7.8));
    int top = 120;
    for (Rechnung r : Rechnungen) {
        buildSection(r, top);
        // Sections start at 120, 2250 (120 + 2040 + 90) and 4380, and the last one ends at 6830.
        top += rahmenHoehe(r) + Abstand;
    }
    top += 30;
    cmdClose = new QPushButton(qsv(platform::CloseCaption), this);
    makeCloseButton(cmdClose, this);
    setTwipsGeometry(cmdClose, 840, top, 1692, 420);
    cmdDruckblatt = new QPushButton(QStringLiteral("Protokoll zeigen"), this);
    cmdDruckblatt->setObjectName(QStringLiteral("cmdDruckblatt"));
    setTwipsGeometry(cmdDruckblatt, 3000, top, 1692, 420);
    // With the buttons at 6860, the window is 6860 + 420 + 120 = 7400 twips high.
    resize(twips(FormBreite), twips(top + 420 + 120));
    connect(cmdClose, &QPushButton::clicked, this, &frmLoesung::cmdClose_Click);
    connect(cmdDruckblatt, &QPushButton::clicked, this, &frmLoesung::cmdDruckblatt_Click);

    // An empty path, meaning no settings folder, skips reading. readWholeFile is given
    // loesung::MaxEingabenGroesse as its size limit.
    std::string fehler;
    const std::string pfad = eingabenPfad();
    const std::optional<std::string> text =
        pfad.empty() ? std::nullopt : core::readWholeFile(pfad, fehler, loesung::MaxEingabenGroesse);
    // A missing, unreadable or foreign file gives the fresh window; nothing of it is fatal.
    zeigeEingaben(text ? loesung::liesEingaben(*text) : loesung::startEingaben());
    setTabFolge();
    setAccessibleTexts();
}

// Creates a section's frame. For each Platz it adds a label, a text field and either a unit list
// or a fixed unit label, stored in the Abschnitt arrays at the index of the Feld value. It then
// adds the substance line, the answer label and the calculate button.
void frmLoesung::buildSection(Rechnung r, int top) {
    Abschnitt& a = abschnitt(r);
    const QString name = QString::fromLatin1(abschnittName(r));
    a.rahmen = new QGroupBox(titel(r), this);
    a.rahmen->setObjectName(QStringLiteral("fra") + name);
    a.rahmen->setFont(sansFont(7.8, true));
    setTwipsGeometry(a.rahmen, 120, top, RahmenBreite, rahmenHoehe(r));
    auto zeilenTop = [](int zeile) { return ErsteZeile + zeile * ZeilenAbstand; };

    for (const Platz& p : plaetze(r)) {
        const auto i = static_cast<std::size_t>(p.feld);
        const int links = SpalteLinks[p.spalte];
        const int oben = zeilenTop(p.zeile);
        a.lbl[i] = new QLabel(qsv(loesung::feldName(p.feld)), a.rahmen);
        a.lbl[i]->setObjectName(QStringLiteral("lbl%1_%2").arg(name, codeName(p.feld)));
        a.lbl[i]->setFont(sansFont(7.8));
        setTwipsGeometry(a.lbl[i], links, oben + 30, LabelBreite, 252);
        a.txt[i] = new QLineEdit(a.rahmen);
        a.txt[i]->setObjectName(QStringLiteral("txt%1_%2").arg(name, codeName(p.feld)));
        a.txt[i]->setFont(sansFont(7.8));
        const bool formel = p.feld == Feld::Formel;
        // The formula field is 2760 + 1140 − 1440 = 2460 twips wide, so it also covers the place
        // of the unit list.
        setTwipsGeometry(a.txt[i], links + FeldLinks, oben, formel ? EinheitLinks + EinheitBreite - FeldLinks : FeldBreite,
                         Zeilenhoehe);
        if (formel) {
            // Each change to the formula refreshes the substance line at once, without
            // calculating.
            connect(a.txt[i], &QLineEdit::textChanged, this, [this, r] { zeigeStoff(r); });
        } else {
            const auto& liste = loesung::einheiten(loesung::artVon(p.feld));
            // A kind with a single unit gets a plain label and no list. Later code tests a.cmb[i]
            // before using it.
            if (liste.size() > 1) {
                a.cmb[i] = new QComboBox(a.rahmen);
                a.cmb[i]->setObjectName(QStringLiteral("cmb%1_%2").arg(name, codeName(p.feld)));
                a.cmb[i]->setFont(sansFont(7.8));
                for (const loesung::Einheit& e : liste) a.cmb[i]->addItem(qsv(e.text));
                chooseOnSelection(a.cmb[i]);
                setTwipsGeometry(a.cmb[i], links + EinheitLinks, oben, EinheitBreite, Zeilenhoehe);
            } else {
                auto* einheit = new QLabel(qsv(liste.front().text), a.rahmen);
                einheit->setObjectName(QStringLiteral("lblEinheit%1_%2").arg(name, codeName(p.feld)));
                einheit->setFont(sansFont(7.8));
                setTwipsGeometry(einheit, links + EinheitLinks, oben + 30, EinheitBreite, 252);
            }
        }
        // A field that is not an input of this calculation only gets the result look. It has no
        // Enter handling and no edit hook.
        if (!loesung::istEingabefeld(r, p.feld)) {
            makeResultField(a.txt[i]);
            continue;
        }
        installFeld(a.txt[i], {!formel, [this, r] { cmdCalc_Click(r); }});
        // Typing over the value the last calculation filled makes it an input again.
        const Feld f = p.feld;
        // textEdited comes only from typing, not from setText. Filling the solved value therefore
        // does not clear its own mark.
        connect(a.txt[i], &QLineEdit::textEdited, this, [this, r, f] {
            if (abschnitt(r).berechnet == f) markiereErgebnis(r, std::nullopt);
        });
    }

    // The substance line sits in the formula's free row 1 at x = 180 and is 4140 − 240 = 3900
    // twips wide.
    a.lblStoff = new QLabel(a.rahmen);
    a.lblStoff->setObjectName(QStringLiteral("lblStoff") + name);
    a.lblStoff->setFont(sansFont(7.8));
    setTwipsGeometry(a.lblStoff, SpalteLinks[0] + 60, zeilenTop(1) + 30, SpalteLinks[1] - SpalteLinks[0] - 120, 252);

    // The answer label starts below the last row. For Ansetzen that is 280 + 4 · 320 − 20 = 1540,
    // and with its 420 twips height it ends inside the 2040 frame.
    const int unten = zeilenTop(zeilenZahl(r)) - 20;
    a.lblAntwort = new QLabel(a.rahmen);
    a.lblAntwort->setObjectName(QStringLiteral("lblAntwort") + name);
    a.lblAntwort->setFont(sansFont(7.8, true));
    // PlainText keeps formula and unit texts from being read as rich text.
    a.lblAntwort->setTextFormat(Qt::PlainText);
    a.lblAntwort->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette p = a.lblAntwort->palette();
    p.setColor(QPalette::WindowText, Dunkelblau);
    a.lblAntwort->setPalette(p);
    setTwipsGeometry(a.lblAntwort, SpalteLinks[0] + 60, unten, 5640, 420);

    a.cmdCalc = new QPushButton(QStringLiteral("Berechnen <Enter>"), a.rahmen);
    a.cmdCalc->setObjectName(QStringLiteral("cmdCalc") + name);
    a.cmdCalc->setFont(sansFont(7.8));
    setButtonFace(a.cmdCalc, Hellgruen);
    // The button starts at 4140 + 2760 − 600 = 6300 and is 1740 wide, so it ends at 8040, inside
    // the 8160 frame.
    setTwipsGeometry(a.cmdCalc, SpalteLinks[1] + EinheitLinks - 600, unten, EinheitBreite + 600, 400);
    connect(a.cmdCalc, &QPushButton::clicked, this, [this, r] { cmdCalc_Click(r); });
    // The filter has the frame as its parent, so it goes away with the frame.
    a.rahmen->installEventFilter(new EnterFilter(a.rahmen, [this, r] { cmdCalc_Click(r); }));
}

// Tab walks each section in its fields' order, each field before its unit list, then its
// button; the window's buttons come last.
void frmLoesung::setTabFolge() {
    std::vector<QWidget*> folge;
    for (Rechnung r : Rechnungen) {
        const Abschnitt& a = abschnitt(r);
        // The Tab order follows abschnittsFelder, not the layout order of plaetze.
        for (Feld f : loesung::abschnittsFelder(r)) {
            const auto i = static_cast<std::size_t>(f);
            folge.push_back(a.txt[i]);
            if (a.cmb[i]) folge.push_back(a.cmb[i]);
        }
        folge.push_back(a.cmdCalc);
    }
    folge.insert(folge.end(), {cmdDruckblatt, cmdClose});
    // setTabOrder links each widget to the next, so three widgets give two calls: (0,1) and (1,2).
    for (std::size_t k = 1; k < folge.size(); ++k) setTabOrder(folge[k - 1], folge[k]);
}

void frmLoesung::setAccessibleTexts() {
    for (Rechnung r : Rechnungen) {
        Abschnitt& a = abschnitt(r);
        const QString t = titel(r);
        for (Feld f : loesung::abschnittsFelder(r)) {
            const auto i = static_cast<std::size_t>(f);
            const QString name = qsv(loesung::feldName(f));
            a.txt[i]->setAccessibleName(name);
            // Only input fields other than the formula get the hint that an empty field is what
            // will be calculated.
            a.txt[i]->setAccessibleDescription(
                loesung::istEingabefeld(r, f) && f != Feld::Formel
                    ? t + QString::fromUtf8(": leer lassen, was berechnet werden soll")
                    : t);
            if (a.cmb[i]) a.cmb[i]->setAccessibleName(QStringLiteral("Einheit von ") + name);
        }
        a.cmdCalc->setAccessibleName(QStringLiteral("Berechnen: ") + t);
        a.cmdCalc->setAccessibleDescription(QStringLiteral("Taste Enter"));
    }
    cmdDruckblatt->setAccessibleName(QStringLiteral("Protokoll zeigen"));
}

void frmLoesung::zeigeEingaben(const loesung::FensterEingaben& e) {
    for (Rechnung r : Rechnungen) {
        Abschnitt& a = abschnitt(r);
        const loesung::Abschnittseingaben& x = e.abschnitt(r);
        for (Feld f : loesung::abschnittsFelder(r)) {
            const auto i = static_cast<std::size_t>(f);
            // Only input fields get text back. A unit index below 0 leaves the list's current
            // choice unchanged.
            if (loesung::istEingabefeld(r, f)) a.txt[i]->setText(qs(x.angabe(f).wert));
            if (a.cmb[i] && x.angabe(f).einheit >= 0) a.cmb[i]->setCurrentIndex(x.angabe(f).einheit);
        }
        // Restores the mark of the last solved field, then shows the substance line for the
        // restored formula.
        markiereErgebnis(r, x.berechnet);
        zeigeStoff(r);
    }
}

loesung::FensterEingaben frmLoesung::eingaben() const {
    // Starts from the start inputs, so anything the loop does not write keeps its start value. All
    // three sections are read, for saving as well as for calculating one of them.
    loesung::FensterEingaben e = loesung::startEingaben();
    for (Rechnung r : Rechnungen) {
        const Abschnitt& a = abschnitt(r);
        loesung::Abschnittseingaben& x = e.abschnitt(r);
        for (Feld f : loesung::abschnittsFelder(r)) {
            const auto i = static_cast<std::size_t>(f);
            if (loesung::istEingabefeld(r, f)) x.angabe(f).wert = ss(a.txt[i]->text());
            if (a.cmb[i]) x.angabe(f).einheit = a.cmb[i]->currentIndex();
        }
        x.berechnet = a.berechnet;
    }
    return e;
}

void frmLoesung::zeigeStoff(Rechnung r) {
    Abschnitt& a = abschnitt(r);
    const loesung::Stoffzeile z = loesung::stoffZeile(ss(a.txt[static_cast<std::size_t>(Feld::Formel)]->text()));
    a.lblStoff->setText(qs(z.text));
    a.lblStoff->setToolTip(qs(z.text));
    QPalette p = a.lblStoff->palette();
    p.setColor(QPalette::WindowText, z.fehler ? Rot : Dunkelblau);
    a.lblStoff->setPalette(p);
}

// The field the last calculation filled is light yellow, like every result.
void frmLoesung::markiereErgebnis(Rechnung r, std::optional<Feld> feld) {
    Abschnitt& a = abschnitt(r);
    // The old mark is undone before berechnet is replaced; otherwise the earlier field would stay
    // yellow.
    if (a.berechnet && a.txt[static_cast<std::size_t>(*a.berechnet)])
        setTextColors(a.txt[static_cast<std::size_t>(*a.berechnet)], Schwarz, Weiss);
    // A field that is not an input of this section is never marked.
    a.berechnet = feld && loesung::istEingabefeld(r, *feld) ? feld : std::nullopt;
    if (a.berechnet) setTextColors(a.txt[static_cast<std::size_t>(*a.berechnet)], Schwarz, Hellgelb);
}

void frmLoesung::cmdCalc_Click(Rechnung r) {
    Abschnitt& a = abschnitt(r);
    // Reads the inputs from the window as they stand now and uses only this section's part.
    const loesung::Ergebnis e = loesung::rechne(r, eingaben().abschnitt(r));
    if (!e.ok()) {
        a.lblAntwort->clear();
        platform_.messageBox(platform::verweigert(loesung::meldungText(*e.ablehnung)));
        const auto i = static_cast<std::size_t>(e.ablehnung->feld);
        // A refusal may name a field this section does not show as an input. Focus then goes to
        // the section's first field.
        QLineEdit* feld = loesung::istEingabefeld(r, e.ablehnung->feld) ? a.txt[i] : nullptr;
        if (!feld) feld = a.txt[static_cast<std::size_t>(loesung::abschnittsFelder(r).front())];
        feld->setFocus();
        feld->selectAll();
        // Saved even when refused, so what was typed is still there at the next start.
        speichereEingaben();
        return;
    }
    for (const loesung::Posten& p : e.posten) {
        const auto i = static_cast<std::size_t>(p.feld);
        // Only the solved value and c(Stamm) are written back into their fields. Given values keep
        // their text as typed, and the other results appear only in the answer lines.
        const bool zeigen = p.feld == e.gesucht || p.feld == Feld::cStamm;
        if (!zeigen || !a.txt[i]) continue;
        a.txt[i]->setText(qs(loesung::wertText(p.wert)));
        if (a.cmb[i]) a.cmb[i]->setCurrentIndex(p.einheit);
    }
    // If the result has no c(Stamm), its field is cleared so that no value from an earlier run
    // stays.
    if (r == Rechnung::Stamm && !e.posten_(Feld::cStamm)) a.txt[static_cast<std::size_t>(Feld::cStamm)]->clear();
    markiereErgebnis(r, e.gesucht);
    QStringList zeilen;
    for (Feld f : e.antwort)
        if (const loesung::Posten* p = e.posten_(f)) zeilen << qs(loesung::postenText(*p));
    // The label shows one line per answer. The accessible name joins the answers with commas so
    // they are read as one line.
    a.lblAntwort->setText(zeilen.join(QLatin1Char('\n')));
    a.lblAntwort->setAccessibleName(zeilen.join(QStringLiteral(", ")));
    // The result goes into the shared protocol, and the signal tells listeners that it changed.
    loesung::protokolliere(e, state_.protocol);
    emit protokollGeaendert();
    speichereEingaben();
}

std::string frmLoesung::eingabenPfad() {
    const std::string ordner = platform_.userConfigFolder();
    // Without a settings folder the path is empty, and both loading and saving then do nothing.
    if (ordner.empty()) return {};
    return ordner + core::pathSeparator() + std::string(loesung::EingabenDatei);
}

void frmLoesung::speichereEingaben() {
    const std::string pfad = eingabenPfad();
    if (pfad.empty()) return;  // a platform without settings keeps nothing
    const std::string fehler = core::writeFileAtomically(pfad, loesung::eingabenText(eingaben()));
    if (fehler.empty()) {
        // Success resets the flag, so a later failure is reported again.
        speicherfehlerGemeldet_ = false;
        return;
    }
    // Once until a write succeeds again: every calculation would repeat it.
    if (speicherfehlerGemeldet_) return;
    speicherfehlerGemeldet_ = true;
    platform_.messageBox({platform::Icon::Warning, ss(windowTitle()), loesung::eingabenNichtGespeichert(fehler)});
}

void frmLoesung::setFocusToInput() {
    // On opening, the cursor starts in the formula field of the first section.
    abschnitt(Rechnung::Ansetzen).txt[static_cast<std::size_t>(Feld::Formel)]->setFocus();
}

void frmLoesung::closeEvent(QCloseEvent* event) {
    // Saving here also keeps inputs that were typed but never calculated.
    speichereEingaben();
    QWidget::closeEvent(event);
}

void frmLoesung::cmdDruckblatt_Click() { emit protokollZeigen(); }

void frmLoesung::cmdClose_Click() { closeForm(this); }

}  // namespace tarvik::ui
