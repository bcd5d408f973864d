// The unit conversion window, driven offscreen through its controls.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "fakeplatform.h"
#include "shell/programstate.h"
#include "widgets/fenster.h"
#include "app/mditarvik.h"
#include "units/ui/frmunits.h"

using tarvik::ui::Frmunits;

namespace {

// Expected tooltip of the units that share the deg text. Its leading and trailing spaces are part
// of the text.
const QString DegTip = QString::fromUtf8(" deg = delta(°F) = delta(°R) = 5/9 K ");

// Each test builds its own state, fake platform and window. The quantity is set before
// construction because the window opens on it, and w is declared last so it is destroyed before
// state and platform.
struct Fenster {
    tarvik::shell::ProgramState state;
    tarvik::test::FakePlatform platform;
    std::unique_ptr<Frmunits> w;

    explicit Fenster(int16_t groesse = 1) {
        state.units.AktGroesse = groesse;
        w = std::make_unique<Frmunits>(state, platform);
        w->show();
        // Tests wait with qWaitForWindowActive after this, because keys sent before activation
        // would not reach the focused field.
        w->activateWindow();
    }
    template <class T>
    T* find(const QString& name) const {
        return w->findChild<T*>(name);
    }
    // Controls are numbered from 1 with no separator, so wert(3) finds "txtWert3". find returns
    // null if the name is absent; the helpers do not check for that.
    QLineEdit* input() const { return find<QLineEdit>(QStringLiteral("txtQuantInput")); }
    QLineEdit* wert(int i) const { return find<QLineEdit>(QStringLiteral("txtWert%1").arg(i)); }
    QRadioButton* opt(int i) const { return find<QRadioButton>(QStringLiteral("optQuant%1").arg(i)); }
    QLabel* label(int i) const { return find<QLabel>(QStringLiteral("lblQuant%1").arg(i)); }
    QComboBox* combo() const { return find<QComboBox>(QStringLiteral("cmbEinheiten")); }
    // Sends Alt plus the key to whatever widget has focus, as a user would, so the routing of the
    // key through the window is tested too.
    void alt(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
    // Counts the visible unit options among the 24 slots.
    int visibleRows() const {
        int n = 0;
        for (int i = 1; i <= 24; ++i) n += opt(i)->isVisible() ? 1 : 0;
        return n;
    }
};

}  // namespace

class FrmunitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Quantity 9 is combo index 8, since indexes run one below quantity numbers over 34 entries.
    // The source unit 1 has its result field and label hidden, because the input field stands in
    // that row.
    void opensOnTheSelectedQuantityWithFocusInTheInput() {
        Fenster f(9);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        QCOMPARE(f.w->windowTitle(), QStringLiteral(" Einheitenumrechnung "));
        QCOMPARE(f.combo()->count(), 34);
        QCOMPARE(f.combo()->itemText(0), QString::fromUtf8(" Länge       (SI-Basisgröße)"));
        QCOMPARE(f.combo()->itemText(33), QStringLiteral(" Vergleichstabelle molare Gaskonstanten"));
        QCOMPARE(f.combo()->currentIndex(), 8);
        QCOMPARE(f.visibleRows(), 24);
        QCOMPARE(f.input()->text(), QStringLiteral(" 0"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.input()));
        QVERIFY(!f.wert(1)->isVisible());
        QVERIFY(!f.label(1)->isVisible());
        QCOMPARE(f.opt(1)->text(), QStringLiteral("m^3"));
        QCOMPARE(f.wert(2)->text(), QStringLiteral(" 0"));
        QCOMPARE(f.label(24)->text(), QStringLiteral("bd ft, board foot, fbm"));
        QVERIFY(f.opt(1)->isChecked());
        QCOMPARE(f.opt(1)->toolTip(), QStringLiteral(" = Fm (Festmeter) = Rm (Raummeter) "));
        QCOMPARE(f.find<QPushButton>(QStringLiteral("cmdClose"))->text(), QString::fromUtf8("Schließen <Esc>"));
        QCOMPARE(f.find<QPushButton>(QStringLiteral("cmdUmrechnen"))->text(), QStringLiteral("Umrechnen <Enter>"));
        QVERIFY(!f.find<QFrame>(QStringLiteral("Frame1"))->isVisible());
    }

    // Combo index 4 selects quantity 5, which has 6units. Two Alt+Down presses move the source
    // unit from 1 to 3: the input follows to row 3, row 3's result hides and row 1's shows, and
    // the typed text is kept.
    void temperatureWalk() {
        Fenster f;
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.combo()->setCurrentIndex(4);
        QCOMPARE(f.state.units.AktGroesse, int16_t{5});
        QCOMPARE(f.visibleRows(), 6);
        QCOMPARE(f.opt(1)->text(), QStringLiteral("K (Kelvin)"));
        QCOMPARE(f.opt(6)->text(), QString::fromUtf8("°Reaumur"));
        QVERIFY(!f.wert(1)->isVisible());
        QCOMPARE(f.input()->y(), f.opt(1)->y());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.input()));
        f.input()->selectAll();
        QTest::keyClicks(f.input(), QStringLiteral("100"));
        f.alt(Qt::Key_Down);
        f.alt(Qt::Key_Down);
        QCOMPARE(f.w->AktEinheit(), int16_t{3});
        QCOMPARE(f.input()->y(), f.opt(3)->y());
        QVERIFY(f.opt(3)->isChecked());
        QVERIFY(!f.wert(3)->isVisible());
        QVERIFY(f.wert(1)->isVisible());
        QCOMPARE(f.input()->text(), QStringLiteral("100"));
        // Converting 100 of unit 3 fills every other row; row 1 becomes 373.15. Afterwards focus
        // stays in the input with its text selected, so the next typing replaces it.
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.wert(1)->text(), QStringLiteral(" 373.15"));
        QCOMPARE(f.wert(2)->text(), QStringLiteral(" 373150"));
        QCOMPARE(f.wert(4)->text(), QStringLiteral(" 212"));
        QCOMPARE(f.wert(5)->text(), QStringLiteral(" 671.67"));
        QCOMPARE(f.wert(6)->text(), QStringLiteral(" 80"));
        QCOMPARE(f.input()->text(), QStringLiteral("100"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.input()));
        QCOMPARE(f.input()->selectedText(), QStringLiteral("100"));
    }

    // Quantity 1 has all 24 units. Enter converts just as Return does, and 1 of unit 1 gives "
    // .001" in row 2, written without a leading zero.
    void altArrowsStopAtTheFirstAndLastOf24Units() {
        Fenster f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.input()));
        f.input()->setText(QStringLiteral("1"));
        QTest::keyClick(f.input(), Qt::Key_Enter);
        QCOMPARE(f.wert(2)->text(), QStringLiteral(" .001"));
        // Alt+Up on the first unit leaves the unit at 1 but still resets the results to " 0".
        f.alt(Qt::Key_Up);
        QCOMPARE(f.w->AktEinheit(), int16_t{1});
        QCOMPARE(f.wert(2)->text(), QStringLiteral(" 0"));
        // Clicking an option makes it the source unit, and the input moves to that row.
        QTest::mouseClick(f.opt(24), Qt::LeftButton, {}, QPoint(5, f.opt(24)->height() / 2));
        QCOMPARE(f.w->AktEinheit(), int16_t{24});
        QCOMPARE(f.input()->y(), f.opt(24)->y());
        QTest::keyClick(f.input(), Qt::Key_Return);
        QVERIFY(f.wert(1)->text() != QStringLiteral(" 0"));
        // At the last unit, Alt+Down stays at 24 but resets results, and it keeps focus and
        // selection in the input.
        f.alt(Qt::Key_Down);
        QCOMPARE(f.w->AktEinheit(), int16_t{24});
        QCOMPARE(f.wert(1)->text(), QStringLiteral(" 0"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.input()));
        QCOMPARE(f.input()->selectedText(), QStringLiteral("1"));
        f.alt(Qt::Key_Up);
        QCOMPARE(f.w->AktEinheit(), int16_t{23});
        // The window sees the keys before the quantity list, which would open on Alt+Down.
        f.combo()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.combo()));
        // With focus on the combo, Alt+Up still moves the unit, from 23 to 22. Focus returns to
        // the input and the quantity is not changed.
        f.alt(Qt::Key_Up);
        QCOMPARE(f.w->AktEinheit(), int16_t{22});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.input()));
        QCOMPARE(f.state.units.AktGroesse, int16_t{1});
        f.alt(Qt::Key_Down);
        QCOMPARE(f.w->AktEinheit(), int16_t{23});
        // Other modifiers leave the source unit alone.
        QTest::keyClick(f.input(), Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(f.input(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(f.w->AktEinheit(), int16_t{23});
    }

    // Unit 1 of quantity 3 converts 60 to 1 in row 5. Choosing row 5 as the source keeps the input
    // text but resets every other result to " 0" until the next conversion.
    void anotherSourceUnitKeepsTheValueAndResetsResults() {
        Fenster f(3);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.input()->setText(QStringLiteral("60"));
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.wert(5)->text(), QStringLiteral(" 1"));
        QTest::mouseClick(f.opt(5), Qt::LeftButton, {}, QPoint(5, f.opt(5)->height() / 2));
        QCOMPARE(f.w->AktEinheit(), int16_t{5});
        QCOMPARE(f.input()->text(), QStringLiteral("60"));
        for (int u = 1; u <= 8; ++u)
            if (u != 5) QCOMPARE(f.wert(u)->text(), QStringLiteral(" 0"));
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.wert(6)->text(), QStringLiteral(" 1"));  // 60 min are 1 h
    }

    // Quantity 34 converts nothing: no unit rows and no input field, only Frame1 with a
    // fixed-pitch text of 14 lines, so its columns line up. Convert is disabled and focus goes to
    // the close button.
    void gasConstantsShowTheFramedComparisonText() {
        Fenster f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.combo()->setCurrentIndex(33);
        QCOMPARE(f.state.units.AktGroesse, int16_t{34});
        QCOMPARE(f.visibleRows(), 0);
        for (int i = 1; i <= 24; ++i) QVERIFY(!f.wert(i)->isVisible() && !f.label(i)->isVisible());
        QVERIFY(!f.input()->isVisible());
        QVERIFY(!f.find<QLabel>(QStringLiteral("Label1"))->isVisible());
        QVERIFY(!f.find<QLabel>(QStringLiteral("Label2"))->isVisible());
        QVERIFY(f.find<QFrame>(QStringLiteral("Frame1"))->isVisible());
        auto* lblR = f.find<QLabel>(QStringLiteral("lblR"));
        QVERIFY(lblR->isVisible());
        QVERIFY(QFontInfo(lblR->font()).fixedPitch());
        QVERIFY(lblR->text().startsWith(QStringLiteral("  8.3144626     Pa m^3/(mol K)\n   8.3144626     J/(mol K)\n")));
        QVERIFY(lblR->text().endsWith(QStringLiteral("\n   1.9859        BTU/(lbmol GrdF)")));
        QCOMPARE(lblR->text().count(QLatin1Char('\n')), 13);
        auto* close = f.find<QPushButton>(QStringLiteral("cmdClose"));
        QVERIFY(!f.find<QPushButton>(QStringLiteral("cmdUmrechnen"))->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
        // Alt arrows change nothing here: no row appears and focus stays on the close button.
        f.alt(Qt::Key_Down);
        f.alt(Qt::Key_Up);
        QCOMPARE(f.visibleRows(), 0);
        QVERIFY(!f.input()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
        // Back to a converting quantity: everything returns.
        f.combo()->setCurrentIndex(2);
        QCOMPARE(f.visibleRows(), 8);
        QVERIFY(f.input()->isVisible());
        QVERIFY(!f.find<QFrame>(QStringLiteral("Frame1"))->isVisible());
        QVERIFY(f.find<QPushButton>(QStringLiteral("cmdUmrechnen"))->isEnabled());
    }

    // Each quantity sets its own tooltips, and switching clears those the new quantity does not
    // set. Option 8 had the deg text under quantity 22 and is empty after switching to quantity
    // 16.
    void tooltipsOfTheUnits() {
        Fenster f(1);
        f.combo()->setCurrentIndex(21);  // quantity 22: three names repeated, all with " deg"
        for (int i = 7; i <= 16; ++i) QCOMPARE(f.opt(i)->toolTip(), DegTip);
        for (int i = 1; i <= 6; ++i) QCOMPARE(f.opt(i)->toolTip(), QString());
        QCOMPARE(f.opt(17)->toolTip(), QString());
        f.combo()->setCurrentIndex(15);  // quantity 16: the CHU text replaces the " deg" text
        QCOMPARE(f.opt(4)->toolTip(), DegTip);
        QCOMPARE(f.opt(5)->toolTip(), QString::fromUtf8(" Centigrade Heat Unit (1 CHU = 1 CTU erwärmt 1 lb Wasser von 14,5 auf 15,5 °C) "));
        QCOMPARE(f.opt(7)->toolTip().left(20), QStringLiteral(" (m^3)NB entspricht "));
        QCOMPARE(f.opt(8)->toolTip(), QString());  // cleared from quantity 22
        f.combo()->setCurrentIndex(23);
        QCOMPARE(f.opt(6)->toolTip(),
                 QStringLiteral(" \"Standard-cm^3 pro Minute\" (Volumen bei Normaldruck und Messtemperatur) "));
    }

    // The input filter turns a comma into a point and drops letters, spaces, + and /, but keeps E
    // and e for exponents.
    void typingIsFiltered() {
        Fenster f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.input()->clear();
        QTest::keyClicks(f.input(), QStringLiteral("2,5"));
        QCOMPARE(f.input()->text(), QStringLiteral("2.5"));
        f.input()->clear();
        QTest::keyClicks(f.input(), QStringLiteral("abc xyz+/"));
        QCOMPARE(f.input()->text(), QString());
        // A trailing e is kept as typed and does not stop conversion: "1E3e" converts as 1000 m,
        // giving 1 in row 2.
        QTest::keyClicks(f.input(), QStringLiteral("1E3e"));
        QCOMPARE(f.input()->text(), QStringLiteral("1E3e"));
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.wert(2)->text(), QStringLiteral(" 1"));  // 1E3 m are 1 km
    }

    // Alt+Down first makes unit 2 the source, so 5 gives 5000 in row 1. A resize then resets the
    // source to unit 1 and all results to " 0", while input text and quantity stay.
    void resizeResetsUnitAndResults() {
        Fenster f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.input()->setText(QStringLiteral("5"));
        f.alt(Qt::Key_Down);
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.wert(1)->text(), QStringLiteral(" 5000"));
        f.w->resize(f.w->width() + 30, f.w->height() + 10);
        QCOMPARE(f.w->AktEinheit(), int16_t{1});
        QVERIFY(f.opt(1)->isChecked());
        QVERIFY(!f.wert(1)->isVisible());
        for (int u = 2; u <= 24; ++u) QCOMPARE(f.wert(u)->text(), QStringLiteral(" 0"));
        QCOMPARE(f.input()->text(), QStringLiteral("5"));
        QCOMPARE(f.combo()->currentIndex(), 0);
    }

    // Any quantity outside 1 to 34 falls back to the first, both in the window and in the state,
    // which is written back to 1.
    void quantityOutsideTheTableFallsBackToTheFirst() {
        for (const int16_t bad : {int16_t{0}, int16_t{35}, int16_t{-4}, int16_t{32767}}) {
            Fenster f(bad);
            QCOMPARE(f.state.units.AktGroesse, int16_t{1});
            QCOMPARE(f.combo()->currentIndex(), 0);
            QCOMPARE(f.visibleRows(), 24);
        }
    }

    // The state is changed behind the open window, yet conversion follows the quantity on screen:
    // 60 of the first unit gives 1 in the "min" row.
    void convertsTheQuantityItShows() {
        Fenster f(3);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.state.units.AktGroesse = 1;  // as a session loaded while the window is open
        f.input()->setText(QStringLiteral("60"));
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.wert(5)->text(), QStringLiteral(" 1"));
        QCOMPARE(f.label(5)->text(), QStringLiteral("min"));
    }

    // Esc hides the window, and the quantity chosen last (index 12, which is quantity 13) stays in
    // the state.
    void escClosesAndTheQuantityStays() {
        Fenster f(7);
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.combo()->setCurrentIndex(12);
        QTest::keyClick(f.input(), Qt::Key_Escape);
        QTRY_VERIFY(!f.w->isVisible());
        QCOMPARE(f.state.units.AktGroesse, int16_t{13});
    }

    // Opened from the main window, the form sits in an MDI sub-window at 20, 40 twips with its own
    // size and shows quantity 5's 6 units. Asking again returns the same window instead of a
    // second one.
    void mainWindowOpensItAsChild() {
        tarvik::shell::ProgramState state;
        tarvik::test::FakePlatform platform;
        tarvik::ui::MDITarvik main(state, platform);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        state.units.AktGroesse = 5;
        Frmunits* w = main.showFrmunits();
        QVERIFY(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(sub);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(sub->windowTitle(), QStringLiteral(" Einheitenumrechnung "));
        QTRY_COMPARE(w->size(), w->sizeHint());  // the sub-window opens at the window's own size
        QCOMPARE(sub->pos(), QPoint(tarvik::ui::twips(20), tarvik::ui::twips(40)));
        auto* opt6 = w->findChild<QRadioButton*>(QStringLiteral("optQuant6"));
        QTRY_VERIFY(opt6->isVisible());
        QVERIFY(!w->findChild<QRadioButton*>(QStringLiteral("optQuant7"))->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->findChild<QLineEdit*>(QStringLiteral("txtQuantInput"))));
        QCOMPARE(main.showFrmunits(), w);
    }
};

QTEST_MAIN(FrmunitsTest)
#include "frmunits_test.moc"
