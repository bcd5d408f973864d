// Screen-reader names: walks the accessibility tree of every window and fails on any visible
// input, result field, button, option or list without a name; checks the names that follow
// the chosen quantity, unit, mixture mode, percent option and component count.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include "fakeplatform.h"
#include "mixture/ui/frmmolandmasse.h"
#include "molcalc/ui/frmatomtabelle.h"
#include "molcalc/ui/frmcalcmolmasse.h"
#include "protocol/ui/frmdruckblatt.h"
#include "shell/programstate.h"
#include "app/mditarvik.h"
#include "units/groessen.h"
#include "units/ui/frmunits.h"

using namespace tarvik;

namespace {

// Controls a user reads, types into or presses. Qt gives read-only line edits the role
// EditableText too, and buttons the role Button (= PushButton); the class test catches any
// control that a style or a later Qt reports under another role.
bool istBedienelement(QAccessibleInterface* a) {
    // A role in this list marks a control at once. Only interfaces with some other role fall
    // through to the class test, so a line edit, button, spin box, combo box or text edit reported
    // under any other role still counts.
    switch (a->role()) {
        case QAccessible::EditableText:
        case QAccessible::PushButton:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem: return true;
        default: break;
    }
    // object() can be null for an interface without a QObject behind it. qobject_cast on null
    // yields null, so such an interface is not a control.
    const QObject* o = a->object();
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractButton*>(o) ||
           qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

// Builds the failure text for one nameless control, for example "cmdExit (QPushButton, Rolle
// 0x2b)" for a role value of 43. Without an object it reads "? (, Rolle ...)".
QString beschreibe(QAccessibleInterface* a) {
    const QObject* o = a->object();
    const QString klasse = o ? QString::fromLatin1(o->metaObject()->className()) : QString();
    // The first arg call fills both %1 and %2. The role then fills %3 as an unpadded base-16
    // number.
    return QStringLiteral("%1 (%2, Rolle 0x%3)")
        .arg(o ? o->objectName() : QStringLiteral("?"), klasse)
        .arg(static_cast<int>(a->role()), 0, 16);
}

// Walks down from `a` through child(i). Menu items are checked also while their menu is closed
// (closed menus are invisible), everything else only when visible.
void sammleNamenlose(QAccessibleInterface* a, QStringList& namenlos, int& geprueft, int tiefe = 0) {
    // A null child ends its branch. The depth limit of 40 bounds the recursion should the tree run
    // deeper or loop back on itself.
    if (!a || tiefe > 40) return;
    if (istBedienelement(a) && (!a->state().invisible || a->role() == QAccessible::MenuItem)) {
        // Every checked control is counted, named or not, so the caller can tell an empty result
        // from a walk that reached nothing.
        ++geprueft;
        // Because of trimmed(), a name made only of blanks counts as no name.
        if (a->text(QAccessible::Name).trimmed().isEmpty()) namenlos << beschreibe(a);
    }
    // Children of every node are visited, including those of invisible or non-control nodes, so
    // controls inside containers and subwindows are reached.
    for (int i = 0; i < a->childCount(); ++i) sammleNamenlose(a->child(i), namenlos, geprueft, tiefe + 1);
}

// The nameless controls of a window, by objectName, class and role; empty when there is none.
QString namenloseIn(QObject* fenster, int* geprueft = nullptr) {
    QStringList namenlos;
    int n = 0;
    // If the window has no accessible interface, the null ends the walk at once with zero checked.
    sammleNamenlose(QAccessible::queryAccessibleInterface(fenster), namenlos, n);
    // The count is written only when the caller passes a pointer.
    if (geprueft) *geprueft = n;
    // Joined with ", " so that one QCOMPARE against an empty string prints every offender; an
    // empty list joins to an empty string.
    return namenlos.join(QStringLiteral(", "));
}

// Each call looks the interface up again, so a name the window has changed since the last call is
// read fresh.
QString name(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }
// Description is where these tests expect tooltips and hints such as "Taste Esc" to appear.
QString beschreibung(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description); }

// findChild searches all descendants by objectName. On no match, qFatal ends the whole run and
// prints the name, so later calls never get a null widget.
template <typename T = QWidget>
T* kind(QObject* fenster, const QString& objectName) {
    T* w = fenster->findChild<T*>(objectName);
    if (!w) qFatal("no control %s", qPrintable(objectName));
    return w;
}
// Overloads that take the objectName as a C string, for the lookups by fixed names below.
QString name(QObject* fenster, const char* control) { return name(kind(fenster, QString::fromLatin1(control))); }
QString beschreibung(QObject* fenster, const char* control) {
    return beschreibung(kind(fenster, QString::fromLatin1(control)));
}

}  // namespace

// Each test builds its own FakePlatform, ProgramState and MDITarvik, so no window or state carries
// over from one test to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // With test mode on, QStandardPaths points to test locations, so settings the program reads or
    // writes stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyWindowOpenAtOnce() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);  // sets the start values, so the count comes after
        // 6 is the top of the "2...6" range in txtKompzahl's name, so the mixture window opened
        // below shows its most component rows.
        state.mixture.Kompzahl = 6;
        w.show();
        w.showFrmunits();
        w.showFrmCalcMolmasse();
        // Menu entry 5 is one of the modes that show txtVolumen (menu >= 5 in the mixture test).
        w.mnuKonz_Click(5);
        w.showFrmLoesung();
        // The atom table and the protocol sheet are windows of their own, so their pointers are
        // kept and each is walked separately below.
        ui::frmAtomtabelle* atome = w.showFrmAtomtabelle();
        ui::frmDruckblatt* blatt = w.showFrmDruckblatt();

        int geprueft = 0;
        QCOMPARE(namenloseIn(&w, &geprueft), QString());
        QVERIFY2(geprueft > 100, qPrintable(QString::number(geprueft)));  // the walk reached the MDI windows
        QCOMPARE(namenloseIn(atome), QString());
        QCOMPARE(namenloseIn(blatt), QString());

        auto* exit = kind<QPushButton>(&w, QStringLiteral("cmdExit"));
        QCOMPARE(name(exit), QStringLiteral("Programm beenden"));
        QCOMPARE(beschreibung(exit), QStringLiteral("Taste Esc"));
        // QToolBar creates a button for each action. widgetForAction returns that button, and its
        // name is what gets spoken.
        auto* toolbar = kind<QToolBar>(&w, QStringLiteral("Toolbar1"));
        QCOMPARE(name(toolbar->widgetForAction(kind<QAction>(&w, QStringLiteral("Toolbar1_3")))),
                 QStringLiteral("letzte Sitzung laden"));
        QCOMPARE(name(toolbar->widgetForAction(kind<QAction>(&w, QStringLiteral("Toolbar1_6")))),
                 QStringLiteral("aktuelle Sitzung speichern unter..."));

        // calcMolmasse() returns the calculator opened above.
        ui::frmCalcMolmasse* calc = w.calcMolmasse();
        QCOMPARE(name(calc, "txtInputFormel"), QStringLiteral("Formel-Eingabe"));
        // The calculator's help text is offered as the description of its input field.
        QCOMPARE(beschreibung(calc, "txtInputFormel"), ui::frmCalcMolmasse::hilfeText());
        QCOMPARE(name(calc, "txtMolmasse"), QStringLiteral("Molmasse in kg/kmol"));
        QCOMPARE(name(calc, "cmdClose"), QString::fromUtf8("Schließen"));
        QCOMPARE(beschreibung(calc, "cmdClose"), QStringLiteral("Taste Esc"));

        // Both windows call their text box Text1; the spoken name tells them apart.
        QCOMPARE(name(atome, "Text1"), QStringLiteral("Atomtabelle"));
        QCOMPARE(name(blatt, "Text1"), QStringLiteral("Ergebnis-Protokoll (editierbar)"));
        // A tooltip that explains more reaches the screen reader as the description.
        auto* ctrlC = kind<QPushButton>(blatt, QStringLiteral("cmdCtrlC"));
        QCOMPARE(beschreibung(ctrlC), ctrlC->toolTip());
        // The check for a non-empty tooltip keeps the comparison above from passing on two empty
        // strings.
        QVERIFY(!ctrlC->toolTip().isEmpty());
    }

    // The unit window's names carry units, so they must change with the chosen quantity and the
    // chosen input option.
    void unitsWindowNamesFollowTheQuantity() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.show();
        ui::Frmunits* f = w.showFrmunits();
        auto* combo = kind<QComboBox>(f, QStringLiteral("cmbEinheiten"));
        // On Linux Qt reports a combo box's current item as its name; other platforms take this.
        QCOMPARE(combo->accessibleName(), QString::fromUtf8("Physikalische Größe"));

        // txtQuantInput names the unit of the selected input option. Clicking optQuant3 below
        // changes it from m to cm.
        QCOMPARE(name(f, "txtWert2"), QStringLiteral("Ergebnis in km"));
        QCOMPARE(name(f, "optQuant2"), QStringLiteral("Vorgabe in km"));
        QCOMPARE(name(f, "txtQuantInput"), QStringLiteral("Vorgabewert in m"));
        // Padding blanks of the unit list are not spoken.
        QCOMPARE(name(f, "txtWert8"), QStringLiteral("Ergebnis in f = fm (Femtometer)"));
        // The tooltip that explains a unit is the option's description.
        QCOMPARE(beschreibung(f, "optQuant11"),
                 kind(f, QStringLiteral("optQuant11"))->toolTip());

        kind<QRadioButton>(f, QStringLiteral("optQuant3"))->click();
        QCOMPARE(name(f, "txtQuantInput"), QStringLiteral("Vorgabewert in cm"));

        // Quantities are numbered from 1 and combo indexes from 0, so index q-1 must set
        // AktGroesse to q; index 0 gives quantity 1.
        for (int q = 1; q <= units::QuantityCount; ++q) {
            combo->setCurrentIndex(q - 1);
            QCOMPARE(state.units.AktGroesse, int16_t(q));
            // Each quantity relabels the window, so the nameless check runs once per quantity.
            QCOMPARE(namenloseIn(f), QString());
            // The gas constant quantity is left out of the per-unit comparison but is still
            // checked for nameless controls above.
            if (q == units::GasConstantQuantity) continue;
            // Each result field names the unit its visible label shows.
            for (int u = 2; u <= units::unitCount(q); ++u) {
                // simplified() trims the label and collapses its inner blanks, the same padding
                // the spoken names leave out.
                const QString label = kind<QLabel>(f, QStringLiteral("lblQuant%1").arg(u))->text().simplified();
                QCOMPARE(name(kind(f, QStringLiteral("txtWert%1").arg(u))), QStringLiteral("Ergebnis in ") + label);
                QCOMPARE(name(kind(f, QStringLiteral("optQuant%1").arg(u))), QStringLiteral("Vorgabe in ") + label);
            }
        }
    }

    // Row tags "4 ..." and "5 ..." go with menu entries 5 and 6. Menu entry 4 has no row.
    void mixtureWindowInEveryModeAndOption_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<bool>("prozent");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("ergebnis2");  // empty: the second result row is hidden
        QTest::addColumn<bool>("rest");          // the last given field is the remainder

        const QString mol = QStringLiteral("berechnete Stoffmengenanteile");
        const QString masse = QStringLiteral("berechnete Massenanteile");
        const QString p = QStringLiteral(" (Prozent)");
        const QString massen = QStringLiteral("berechnete Massen m(i) /g");
        const QString volumina = QStringLiteral("berechnete Volumina V(i) / cm^3");
        // In percent mode the given and result names get " (Prozent)". Three names keep the same
        // wording in both modes: the mass input of menu 3 and the mass and volume results of menus
        // 5 and 6.
        QTest::newRow("1 Prozent") << 1 << true << QStringLiteral("Vorgabe Stoffmengenanteile (Prozent)") << masse + p
                                   << QString() << true;
        QTest::newRow("1 Anteile") << 1 << false << QStringLiteral("Vorgabe Stoffmengenanteile") << masse << QString()
                                   << true;
        QTest::newRow("2 Prozent") << 2 << true << QStringLiteral("Vorgabe Massenanteile (Prozent)") << mol + p
                                   << QString() << true;
        QTest::newRow("2 Anteile") << 2 << false << QStringLiteral("Vorgabe Massenanteile") << mol << QString() << true;
        // Menu 3 is the only mode with a second result row and the only one without a remainder
        // field.
        QTest::newRow("3 Prozent") << 3 << true << QStringLiteral("Vorgabe Einwaage-Massen m(i) /g") << masse + p
                                   << mol + p << false;
        QTest::newRow("3 Anteile") << 3 << false << QStringLiteral("Vorgabe Einwaage-Massen m(i) /g") << masse << mol
                                   << false;
        QTest::newRow("4 Prozent") << 5 << true << QStringLiteral("Vorgabe Massenanteile (Prozent)") << massen
                                   << volumina << true;
        QTest::newRow("4 Anteile") << 5 << false << QStringLiteral("Vorgabe Massenanteile") << massen << volumina
                                   << true;
        QTest::newRow("5 Prozent") << 6 << true << QStringLiteral("Vorgabe Stoffmengenanteile (Prozent)") << massen
                                   << volumina << true;
        QTest::newRow("5 Anteile") << 6 << false << QStringLiteral("Vorgabe Stoffmengenanteile") << massen << volumina
                                   << true;
    }

    // For each data row, opens the mixture window in that menu mode with six components and checks
    // the names of the first and the last component.
    void mixtureWindowInEveryModeAndOption() {
        QFETCH(int, menu);
        QFETCH(bool, prozent);
        QFETCH(QString, vorgabe);
        QFETCH(QString, ergebnis);
        QFETCH(QString, ergebnis2);
        QFETCH(bool, rest);

        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        // The count and the percent option are set after the main window is built and before the
        // mixture window opens, so the window starts with them.
        state.mixture.Kompzahl = 6;
        state.mixture.ProzentModus = prozent;
        w.show();
        w.mnuKonz_Click(static_cast<int16_t>(menu));
        ui::frmMolAndMasse* f = w.molAndMasse();
        QVERIFY(f);
        QCOMPARE(namenloseIn(f), QString());

        QCOMPARE(name(f, "txtFormel_1"), QStringLiteral("Formel Komponente 1"));
        QCOMPARE(name(f, "txtMolmasse_6"), QStringLiteral("Molmasse in kg/kmol Komponente 6"));
        QCOMPARE(name(f, "txtDichte_3"), QStringLiteral("Dichte in kg/m^3 Komponente 3"));
        QCOMPARE(name(f, "txtKompzahl"), QStringLiteral("Anzahl der Komponenten (2...6)"));
        QCOMPARE(name(f, "optProzent_0"), QStringLiteral("Rechnen mit Prozenten (0...100)"));
        // Components 1 and 6 are the first and the last of the six.
        for (int i : {1, 6}) {
            const QString k = QStringLiteral(" Komponente %1").arg(i);
            QCOMPARE(name(kind(f, QStringLiteral("txtVorgabe_%1").arg(i))), vorgabe + k);
            QCOMPARE(name(kind(f, QStringLiteral("txtResult_%1").arg(i))), ergebnis + k);
            QWidget* zweite = kind(f, QStringLiteral("txtResult2_%1").arg(i));
            // A hidden second result row gets no name check. Its visibility alone must match
            // whether ergebnis2 is empty.
            QCOMPARE(zweite->isVisible(), !ergebnis2.isEmpty());
            if (zweite->isVisible()) QCOMPARE(name(zweite), ergebnis2 + k);
        }
        // Only the last given field carries a description, and only in modes with a remainder.
        // With six components, component 5 never has one.
        QCOMPARE(beschreibung(f, "txtVorgabe_6").isEmpty(), !rest);
        QCOMPARE(beschreibung(f, "txtVorgabe_5"), QString());
        // Menus 5 and 6 add the volume field, with its name and its hint as description.
        if (menu >= 5) {
            QCOMPARE(name(f, "txtVolumen"), QString::fromUtf8("gewünschtes Probe-Volumen in cm^3"));
            QCOMPARE(beschreibung(f, "txtVolumen"),
                     QStringLiteral("(V = 100 => Volumen-% der Mischung)"));
        }
    }

    // Names and the remainder description are not fixed when the window opens. They must follow a
    // click on the percent option and a change of the count.
    void mixtureNamesFollowTheOptionAndTheCount() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        state.mixture.Kompzahl = 6;
        state.mixture.ProzentModus = true;
        w.show();
        w.mnuKonz_Click(2);
        ui::frmMolAndMasse* f = w.molAndMasse();
        QCOMPARE(name(f, "txtVorgabe_2"), QStringLiteral("Vorgabe Massenanteile (Prozent) Komponente 2"));

        // optProzent_1 switches percent off, so the given and result names lose " (Prozent)".
        kind<QRadioButton>(f, QStringLiteral("optProzent_1"))->click();
        QCOMPARE(name(f, "txtVorgabe_2"), QStringLiteral("Vorgabe Massenanteile Komponente 2"));
        QCOMPARE(name(f, "txtResult_2"), QStringLiteral("berechnete Stoffmengenanteile Komponente 2"));

        // The remainder moves with the count, and so does its description.
        kind<QSpinBox>(f, QStringLiteral("txtKompzahl"))->setValue(3);
        // With three components, component 3 becomes the remainder, and component 6 loses the
        // description it had as the last of six.
        QCOMPARE(beschreibung(f, "txtVorgabe_3"), QStringLiteral("wird als Rest berechnet"));
        QCOMPARE(beschreibung(f, "txtVorgabe_6"), QString());
        // After the count drops, the window must still have no nameless visible control.
        QCOMPARE(namenloseIn(f), QString());
    }
};

// QTEST_MAIN supplies main(): it creates the application object that widgets and accessibility
// need, then runs each private slot as a test.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
