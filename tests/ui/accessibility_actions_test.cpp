// Every window driven only through the accessibility interfaces a screen reader or voice control
// uses (actions "Press", "Toggle", "SetFocus"; the value of the count; the editable text of the
// fields): the program state and the shown results follow as they do for mouse and keyboard.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

#include "fakeplatform.h"
#include "mischfenster.h"
#include "app/mditarvik.h"
#include "mixture/mischungslauf.h"
#include "mixture/ui/frmmolandmasse.h"
#include "molcalc/ui/frmatomtabelle.h"
#include "molcalc/ui/frmcalcmolmasse.h"
#include "protocol/ui/frmdruckblatt.h"
#include "shell/programstate.h"
#include "units/ui/frmunits.h"

using namespace tarvik;

namespace {

// Looks up a named child control and stops the whole run with qFatal if none is found. A renamed
// control then fails loudly instead of crashing on a null pointer later.
template <typename T = QWidget>
T* kind(QObject* fenster, const QString& name) {
    T* w = fenster->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

// Each helper below goes through this, so a control without an accessible interface also ends the
// run at once.
QAccessibleInterface* zugang(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    if (!a) qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return a;
}

// Runs an action the control offers; false when it does not offer it.
bool aktion(QAccessibleInterface* a, const QString& name) {
    QAccessibleActionInterface* act = a->actionInterface();
    if (!act || !act->actionNames().contains(name)) return false;
    act->doAction(name);
    return true;
}
// These overloads are the only way the test touches the controls, standing in for what a screen
// reader or voice control sends.
bool aktion(QObject* o, const QString& name) { return aktion(zugang(o), name); }
bool druecke(QObject* o) { return aktion(o, QAccessibleActionInterface::pressAction()); }
bool schalte(QObject* o) { return aktion(o, QAccessibleActionInterface::toggleAction()); }

// Replaces the whole text, as a screen reader's editable-text interface does.
bool schreibe(QObject* o, const QString& text) {
    // Both interfaces are needed: the text interface supplies the current length, so replacing
    // from 0 to characterCount swaps out the whole text in one edit. It returns true whenever the
    // interfaces exist, even if a read-only field ignores the edit.
    QAccessibleInterface* a = zugang(o);
    QAccessibleEditableTextInterface* e = a->editableTextInterface();
    QAccessibleTextInterface* t = a->textInterface();
    if (!e || !t) return false;
    e->replaceText(0, t->characterCount(), text);
    return true;
}

// Sets the spin box through the value interface, the way an assistive tool changes a count.
bool setzeWert(QObject* o, int wert) {
    QAccessibleValueInterface* v = zugang(o)->valueInterface();
    if (!v) return false;
    v->setCurrentValue(wert);
    return true;
}

// The accessible menu item with `text` among the children of `menu`.
QAccessibleInterface* menuEintrag(QObject* menu, const QString& text) {
    // Matches on the accessible Name of each direct child, so the text must equal the item's shown
    // text exactly.
    QAccessibleInterface* m = zugang(menu);
    for (int i = 0; i < m->childCount(); ++i) {
        QAccessibleInterface* c = m->child(i);
        if (c && c->text(QAccessible::Name) == text) return c;
    }
    qFatal("no menu item %s", qPrintable(text));
}

}  // namespace

// Each slot builds its own platform and state, so no test depends on another's leftovers.
class AccessibilityActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths to test locations, so nothing written here lands in the
    // user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The reported fault: "Toggle" on "km" checked the button while the conversion stayed in m.
    void unitsRadiosListAndInput() {
        test::FakePlatform platform;
        shell::ProgramState state;
        // The state is loaded through the same routine the program uses before the window is made
        // from it.
        shell::MDIForm_LoadState(state, platform);
        ui::Frmunits f(state, platform);
        f.show();
        QApplication::setActiveWindow(&f);
        // Waiting until the window is active ensures the accessibility actions reach a window that
        // is fully shown.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* km = kind<QRadioButton>(&f, QStringLiteral("optQuant2"));
        auto* input = kind<QLineEdit>(&f, QStringLiteral("txtQuantInput"));

        // The toggle must go through the same handler as a click: the current unit becomes 2, and
        // the input moves onto that unit's row and takes over its accessible name.
        QVERIFY(schalte(km));
        QVERIFY(km->isChecked());
        QCOMPARE(f.AktEinheit(), int16_t{2});
        QCOMPARE(input->y(), km->y());
        QVERIFY(!kind(&f, QStringLiteral("txtWert2"))->isVisible());
        QCOMPARE(zugang(input)->text(QAccessible::Name), QStringLiteral("Vorgabewert in km"));
        QVERIFY(schreibe(input, QStringLiteral("1.5")));
        QVERIFY(druecke(kind(&f, QStringLiteral("cmdUmrechnen"))));
        // QTRY_ waits in case the result comes after an event. An input of 1.5 in unit 2 gives
        // 1500 in row 1 and 150000 in row 3, each with a leading blank.
        QTRY_COMPARE(kind<QLineEdit>(&f, QStringLiteral("txtWert1"))->text(), QStringLiteral(" 1500"));
        QCOMPARE(kind<QLineEdit>(&f, QStringLiteral("txtWert3"))->text(), QStringLiteral(" 150000"));

        // Toggling the checked unit cannot uncheck it and changes nothing.
        QVERIFY(schalte(km));
        // Toggling an already checked radio must not uncheck it or change the results.
        QVERIFY(km->isChecked());
        QCOMPARE(f.AktEinheit(), int16_t{2});
        QCOMPARE(kind<QLineEdit>(&f, QStringLiteral("txtWert1"))->text(), QStringLiteral(" 1500"));

        // The quantity list: open it, toggle an item of its list as a screen reader does.
        auto* combo = kind<QComboBox>(&f, QStringLiteral("cmbEinheiten"));
        // Pressing the combo opens its popup. Its list is accessible child 0, and row 4, the fifth
        // entry, is picked by toggling that cell.
        QVERIFY(druecke(combo));
        QTRY_VERIFY(combo->view()->isVisible());
        QAccessibleInterface* liste = zugang(combo)->child(0);
        QVERIFY(liste && liste->tableInterface());
        QAccessibleInterface* temperatur = liste->tableInterface()->cellAt(4, 0);
        QVERIFY(temperatur);
        QVERIFY(aktion(temperatur, QAccessibleActionInterface::toggleAction()));
        QCOMPARE(combo->currentIndex(), 4);
        // The combo's zero-based index 4 is stored as quantity 5.
        QCOMPARE(state.units.AktGroesse, int16_t{5});
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(kind<QRadioButton>(&f, QStringLiteral("optQuant1"))->text(), QStringLiteral("K (Kelvin)"));
        QVERIFY(!kind(&f, QStringLiteral("optQuant7"))->isVisible());

        // A row that is no unit of the quantity (temperature has 6) keeps no mark.
        auto* leer = kind<QRadioButton>(&f, QStringLiteral("optQuant7"));
        // The seventh row is hidden for this quantity. Toggling it must neither check it nor take
        // the mark from unit 1, which changing the quantity had selected.
        QVERIFY(leer->isHidden());
        QVERIFY(schalte(leer));
        QVERIFY(!leer->isChecked());
        QVERIFY(kind<QRadioButton>(&f, QStringLiteral("optQuant1"))->isChecked());
        QCOMPARE(f.AktEinheit(), int16_t{1});

        // A mouse click on the checked unit still refreshes the row, as it always did.
        QVERIFY(schalte(kind(&f, QStringLiteral("optQuant3"))));
        QVERIFY(schreibe(input, QStringLiteral("100")));
        QVERIFY(druecke(kind(&f, QStringLiteral("cmdUmrechnen"))));
        QTRY_COMPARE(kind<QLineEdit>(&f, QStringLiteral("txtWert1"))->text(), QStringLiteral(" 373.15"));
        auto* celsius = kind<QRadioButton>(&f, QStringLiteral("optQuant3"));
        // A real mouse click, near the left edge and centred vertically, on the radio that is
        // already checked refreshes its row, so row 1 goes back to " 0".
        QTest::mouseClick(celsius, Qt::LeftButton, {}, QPoint(5, celsius->height() / 2));
        QCOMPARE(kind<QLineEdit>(&f, QStringLiteral("txtWert1"))->text(), QStringLiteral(" 0"));
        QVERIFY(celsius->isChecked());
    }

    // Count, percent option, formulas, molar masses, densities, given values, sample volume and
    // the buttons, all through the accessibility interfaces: the same results as the command line.
    void mixtureThroughTheInterfaces() {
        // The reference result from the command-line routine, worked out on its own MixtureState.
        // "-" leaves a molar mass to be calculated, and an empty given value marks the remainder.
        mixture::MischungsEingabe e;
        e.KonzModus = 5;
        e.ProzentModus = false;
        e.Volumen = "250";
        e.Stoffe = {{"H2O", "-", "1000", "0.2"}, {"C2H5OH", "-", "789", "0.3"}, {"C3H8O3", "92.09", "1261", ""}};
        mixture::MixtureState cliState;
        const mixture::MischungsErgebnis cli = mixture::mischungRechnen(cliState, e);
        QVERIFY(cli.berechnet);

        test::FakePlatform platform;
        shell::ProgramState state;
        shell::MDIForm_LoadState(state, platform);
        // The mode is set before the window is built because the window takes it from the state
        // when it is constructed, as the mode-2 window further down also relies on.
        state.mixture.KonzModus = 5;
        ui::frmMolAndMasse w(state, platform);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Builds "name_i" for rows, or uses the bare name when i is 0.
        auto feld = [&w](const char* name, int i = 0) {
            const QString n = i ? QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i) : QString::fromLatin1(name);
            return kind<QLineEdit>(&w, n);
        };

        // optProzent_1 is the mole-fraction option without percent, and the label follows it.
        auto* anteile = kind<QRadioButton>(&w, QStringLiteral("optProzent_1"));
        QVERIFY(schalte(anteile));
        QVERIFY(anteile->isChecked());
        QVERIFY(!state.mixture.ProzentModus);
        QCOMPARE(kind<QLabel>(&w, QStringLiteral("lblText4"))->text().simplified(),
                 QStringLiteral("Vorgabe Stoffmengenanteile"));

        auto* anzahl = kind<QSpinBox>(&w, QStringLiteral("txtKompzahl"));
        // Raising the count to 3 shows row 3 and moves the read-only remainder field onto it, so
        // row 2 becomes editable.
        QVERIFY(setzeWert(anzahl, 3));
        QCOMPARE(state.mixture.Kompzahl, int16_t{3});
        QVERIFY(feld("txtFormel", 3)->isVisible());
        QVERIFY(feld("txtVorgabe", 3)->isReadOnly());  // the remainder moved to the new last row
        QVERIFY(!feld("txtVorgabe", 2)->isReadOnly());

        // Only rows 1 and 2 get a given value; row 3 is the computed remainder.
        for (int i = 1; i <= 3; ++i) {
            const auto& s = e.Stoffe[static_cast<std::size_t>(i - 1)];
            QVERIFY(schreibe(feld("txtFormel", i), QString::fromStdString(s.Formel)));
            QCOMPARE(state.mixture.Formel[static_cast<std::size_t>(i)], s.Formel);
            QVERIFY(schreibe(feld("txtDichte", i), QString::fromStdString(s.Dichte)));
            if (i < 3) QVERIFY(schreibe(feld("txtVorgabe", i), QString::fromStdString(s.Vorgabe)));
        }
        QCOMPARE(state.mixture.Dichte[2], 0.789f);  // typed in kg/m^3, kept in g/cm^3
        // Calculates the molar masses of rows whose formula is known. Row 3's value is then typed
        // by hand, matching the 92.09 given to the command line.
        QVERIFY(druecke(kind(&w, QStringLiteral("cmdCalcMM"))));
        QTRY_COMPARE(feld("txtMolmasse", 1)->text(), QStringLiteral(" 18.01528"));
        QCOMPARE(state.mixture.Molmasse[1], 18.01528f);
        QVERIFY(schreibe(feld("txtMolmasse", 3), QStringLiteral("92.09")));
        QCOMPARE(state.mixture.Molmasse[3], 92.09f);
        QVERIFY(schreibe(feld("txtVolumen"), QStringLiteral("250")));
        QCOMPARE(state.mixture.Probevolumen, 250.0);

        // Only the protocol lines this calculation adds are compared, so the length before it is
        // noted.
        const std::size_t vorher = state.protocol.ProtText.size();
        QVERIFY(druecke(kind(&w, QStringLiteral("cmdCalc"))));
        QTRY_VERIFY(state.protocol.ProtText.size() > vorher);
        // Neither route may have produced a message, or the comparison below would hide a warning.
        QVERIFY(cli.Meldungen.empty());
        QVERIFY(platform.messages.empty());

        // alsRechnerAusgabe rebuilds the command line's layout from the fields and turns the
        // protocol's CRLF into LF.
        QCOMPARE(QString::fromStdString(alsRechnerAusgabe(&w, 3, state.protocol.ProtText.substr(vorher))),
                 QString::fromStdString(cli.Ausgabe));

        // Fields the keyboard cannot change, a screen reader cannot change either: the results,
        // the computed remainder, and the densities, which mole fractions do not use.
        const QString ergebnis = feld("txtResult", 1)->text();
        // schreibe still returns true here because the interfaces exist; the field must simply
        // keep its text.
        QVERIFY(schreibe(feld("txtResult", 1), QStringLiteral("99")));
        QCOMPARE(feld("txtResult", 1)->text(), ergebnis);
        const QString rest = feld("txtVorgabe", 3)->text();
        QVERIFY(schreibe(feld("txtVorgabe", 3), QStringLiteral("99")));
        // Inserting text and setting the Value text are tried as well, since a screen reader may
        // use either one instead of replace.
        zugang(feld("txtVorgabe", 3))->editableTextInterface()->insertText(0, QStringLiteral("1"));
        zugang(feld("txtVorgabe", 3))->setText(QAccessible::Value, QStringLiteral("1"));
        QCOMPARE(feld("txtVorgabe", 3)->text(), rest);
        QVERIFY(zugang(feld("txtVorgabe", 3))->state().readOnly);
        QVERIFY(!zugang(feld("txtVorgabe", 2))->state().readOnly);

        // Back to percent: the option's handler clears the results, as a click does.
        auto* prozent = kind<QRadioButton>(&w, QStringLiteral("optProzent_0"));
        // Switching back to percent runs the option's handler, which resets the results to " 0".
        QVERIFY(schalte(prozent));
        QVERIFY(state.mixture.ProzentModus);
        QCOMPARE(feld("txtResult", 1)->text(), QStringLiteral(" 0"));
        QCOMPARE(kind<QLabel>(&w, QStringLiteral("lblText4"))->text().simplified(),
                 QStringLiteral("Vorgabe Stoffmengenanteile (Prozent)"));

        // "SetFocus" selects the whole text, as the keyboard's focus does.
        QLineEdit* formel = feld("txtFormel", 2);
        // Focus gained through the accessible action must select all the text, just as tabbing
        // into the field does.
        QVERIFY(aktion(formel, QAccessibleActionInterface::setFocusAction()));
        QTRY_VERIFY(formel->hasFocus());
        QTRY_COMPARE(formel->selectedText(), QStringLiteral("C2H5OH"));

        // In a mode without densities their fields are off, for the keyboard and the screen reader.
        state.mixture.KonzModus = 2;
        ui::frmMolAndMasse modus2(state, platform);
        QLineEdit* dichte = kind<QLineEdit>(&modus2, QStringLiteral("txtDichte_1"));
        QVERIFY(!dichte->isEnabled());
        const float dichteVorher = state.mixture.Dichte[1];
        // Text written into the disabled density field must not reach the state.
        QVERIFY(schreibe(dichte, QStringLiteral("5000")));
        QCOMPARE(state.mixture.Dichte[1], dichteVorher);

        // The count through the spin box's own text.
        QVERIFY(schreibe(anzahl, QStringLiteral("2")));
        QCOMPARE(state.mixture.Kompzahl, int16_t{2});
        QVERIFY(!feld("txtFormel", 3)->isVisible());
    }

    void molarMassCalculatorAndAtomTable() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik haupt(state, platform);
        haupt.show();
        // The calculator is opened through the main window, so the checks below see the main
        // window's record of its children.
        ui::frmCalcMolmasse* calc = haupt.showFrmCalcMolmasse();
        auto* formel = kind<QLineEdit>(calc, QStringLiteral("txtInputFormel"));
        auto* ergebnis = kind<QLineEdit>(calc, QStringLiteral("txtMolmasse"));

        QVERIFY(schreibe(formel, QStringLiteral("CH3-CH2-OH")));
        // The formula reaches the state as soon as it is written, before any button press.
        QCOMPARE(state.molcalc.MolFormel, std::string("CH3-CH2-OH"));
        QVERIFY(druecke(kind(calc, QStringLiteral("cmdCalcMolmasse"))));
        QTRY_COMPARE(ergebnis->text(), QStringLiteral(" 46.06844"));
        QVERIFY(schreibe(formel, QStringLiteral("Xx")));
        QVERIFY(druecke(kind(calc, QStringLiteral("cmdCalcMolmasse"))));
        // An unknown symbol shows its error text in the result field.
        QTRY_COMPARE(ergebnis->text(), QString::fromUtf8("Unzulässige Eingabe"));

        QVERIFY(druecke(kind(calc, QStringLiteral("cmdAtomtabelle"))));
        // The main window's accessor gives the table while it is open and null once it has closed.
        QTRY_VERIFY(haupt.atomtabelle() && haupt.atomtabelle()->isVisible());
        ui::frmAtomtabelle* atome = haupt.atomtabelle();
        QVERIFY(druecke(kind(atome, QStringLiteral("cmdClose"))));
        QTRY_VERIFY(!haupt.atomtabelle());

        QVERIFY(druecke(kind(calc, QStringLiteral("cmdClose"))));
        QTRY_VERIFY(!haupt.calcMolmasse());
    }

    void protocolSheet() {
        test::FakePlatform platform;
        shell::ProgramState state;
        shell::MDIForm_LoadState(state, platform);
        // The sheet deletes itself when closed.
        QPointer<ui::frmDruckblatt> blatt = new ui::frmDruckblatt(state, platform);
        blatt->show();
        auto* text = kind<QPlainTextEdit>(blatt, QStringLiteral("Text1"));

        // The text box's edits through the accessibility bus land in the protocol.
        QVERIFY(schreibe(text, QStringLiteral("Zeile 1\nZeile 2")));
        // A line feed typed into the sheet is stored in the protocol as CRLF.
        QCOMPARE(state.protocol.ProtText, std::string("Zeile 1\r\nZeile 2"));
        QAccessibleEditableTextInterface* e = zugang(text)->editableTextInterface();
        e->insertText(0, QStringLiteral(">"));
        QCOMPARE(state.protocol.ProtText, std::string(">Zeile 1\r\nZeile 2"));

        // A single queued cancel answer means the save dialog is the only visible effect.
        platform.fileAnswers.push_back(std::nullopt);  // cancel: the dialog is all that happens
        QVERIFY(druecke(kind(blatt, QStringLiteral("cmdFile"))));
        QTRY_COMPARE(platform.saveDialogs.size(), std::size_t{1});
        QVERIFY(druecke(kind(blatt, QStringLiteral("cmdPrint"))));
        // No printerAnswer is set, so the printer dialog cancels after being recorded.
        QTRY_COMPARE(platform.printerDialogs.size(), std::size_t{1});

        // Copying takes the selection, so all the text is selected first. The clipboard then holds
        // the protocol with its CRLF line ends.
        text->selectAll();
        QVERIFY(druecke(kind(blatt, QStringLiteral("cmdCtrlC"))));
        QTRY_VERIFY(platform.clipboard.has_value());
        QCOMPARE(*platform.clipboard, std::string(">Zeile 1\r\nZeile 2"));

        QVERIFY(druecke(kind(blatt, QStringLiteral("cmdClose"))));
        QTRY_VERIFY(!blatt);
    }

    // Menu, tool bar and exit of the main window through their accessible items.
    void mainWindow() {
        // The temporary folder serves as the program folder, so saves and the last-session file go
        // there and are removed with it.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        test::FakePlatform platform;
        platform.folder = ordner.path().toStdString();
        shell::ProgramState state;
        ui::MDITarvik haupt(state, platform);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));

        QVERIFY(aktion(menuEintrag(haupt.menuBar(), QStringLiteral("Einheitenumrechnung")),
                       QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(haupt.frmunits() && haupt.frmunits()->isVisible());

        auto* konz = kind<QMenu>(&haupt, QStringLiteral("mnuKonzentration"));
        // The item is looked up by the action's own text, so the test does not repeat the label.
        // Action 6 selects mode 5, opens the mixture window and writes the mode's heading into the
        // protocol.
        const QString modus5 = kind<QAction>(&haupt, QStringLiteral("mnuKonz_6"))->text();
        QVERIFY(aktion(menuEintrag(konz, modus5), QAccessibleActionInterface::pressAction()));
        QCOMPARE(state.mixture.KonzModus, int16_t{5});
        QTRY_VERIFY(haupt.molAndMasse() && haupt.molAndMasse()->isVisible());
        QVERIFY(QString::fromStdString(state.protocol.ProtText)
                    .contains(QStringLiteral("Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant. und Probevolumen")));

        auto* toolbar = kind<QToolBar>(&haupt, QStringLiteral("Toolbar1"));
        const std::string datei = ordner.filePath(QStringLiteral("Gespeichert.TVK")).toStdString();
        // The save dialog of toolbar action 6 takes this queued path and writes the file.
        platform.fileAnswers.push_back(datei);
        QVERIFY(druecke(toolbar->widgetForAction(kind<QAction>(&haupt, QStringLiteral("Toolbar1_6")))));
        QTRY_VERIFY(QFile::exists(QString::fromStdString(datei)));

        // The count is changed after saving, so its return to the saved 2 when action 5 loads the
        // file shows that the load took place.
        state.mixture.Kompzahl = 4;
        platform.fileAnswers.push_back(datei);
        QVERIFY(druecke(toolbar->widgetForAction(kind<QAction>(&haupt, QStringLiteral("Toolbar1_5")))));
        QTRY_COMPARE(state.mixture.Kompzahl, int16_t{2});

        // Exiting calls endProgram exactly once and leaves the last session in the program folder.
        QVERIFY(druecke(kind(&haupt, QStringLiteral("cmdExit"))));
        QTRY_COMPARE(platform.endCalls, 1);
        QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("TARVIKLASTSESSION.TVK"))));
    }
};

// QTEST_MAIN builds the QApplication the widgets need. The moc file included below supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(AccessibilityActionsTest)
#include "accessibility_actions_test.moc"
