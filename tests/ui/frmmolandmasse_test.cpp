// The mixture window offscreen: layout for every mode and count, refilled rows, the remainder
// field, Enter navigation, "Unzulässige Eingabe", and the same results as the command line.
#include <QLabel>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include <array>
#include <memory>

#include "fakeplatform.h"
#include "mischfenster.h"
#include "mixture/mischungslauf.h"
#include "mixture/ui/frmmolandmasse.h"
#include "shell/programstate.h"
#include "widgets/fenster.h"
#include "app/mditarvik.h"

using namespace tarvik;
using tarvik::ui::frmMolAndMasse;
using tarvik::ui::twips;

// Each test reopens the window through oeffne on one shared program state: the state is loaded
// once in initTestCase, and init resets its mixture part before every test, so protocol text
// carries over from test to test.
class FrmMolAndMasseTest : public QObject {
    Q_OBJECT

private:
    // Collects the message boxes the window would show, so tests can count them and check their
    // titles and icons instead of clicking dialogs away.
    test::FakePlatform platform;
    shell::ProgramState state;
    // Declared after state and platform, so it is destroyed before the objects the window was
    // built on.
    std::unique_ptr<frmMolAndMasse> w;

    // Sets mode and component count in the state before the window is built, because the window
    // lays itself out from them: layout compares heights right after this call with no further
    // step.
    void oeffne(int16_t modus, int16_t kompzahl = 2) {
        // Destroys any previous window before the state is changed, so only one window works on
        // the shared state at a time.
        w.reset();
        state.mixture.KonzModus = modus;
        state.mixture.Kompzahl = kompzahl;
        w = std::make_unique<frmMolAndMasse>(state, platform);
        w->show();
        // Makes the window active so that setFocus in tippe can actually give a field focus;
        // without it, the hasFocus wait there would time out.
        QApplication::setActiveWindow(w.get());
    }
    // Looks up a control by object name: an index of 0 gives the bare name and any other index
    // gives name_index. For example, feld("txtFormel", 3) finds "txtFormel_3", while optProzent_0
    // must be passed as its full name.
    template <typename T = QLineEdit>
    T* feld(const char* name, int i = 0) const {
        const QString n = i ? QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i) : QString::fromLatin1(name);
        T* f = w->findChild<T*>(n);
        // A missing control ends the whole run with its name, rather than a null pointer failing
        // later in a less clear place.
        if (!f) qFatal("no control %s", qPrintable(n));
        return f;
    }
    // Focus into the field (which selects its text) and type, as the user does.
    void tippe(QLineEdit* f, const QString& text) {
        // Waits until the field has focus and all of its text is selected, so the typed keys
        // replace the old text. A field showing " 0" that gets "30" then reads "30", not " 030".
        f->setFocus();
        QTRY_VERIFY(f->hasFocus());
        QTRY_COMPARE(f->selectedText(), f->text());
        QTest::keyClicks(f, text);
    }
    // An invalid entry is marked by both colours together, white text on a red base; checking only
    // one of them could match an ordinary field.
    static bool istWeissAufRot(const QLineEdit* f) {
        return f->palette().color(QPalette::Text) == ui::Weiss && f->palette().color(QPalette::Base) == ui::Rot;
    }

private slots:
    void initTestCase() {
        // Test mode sends standard paths to a test location, so loading the state does not touch a
        // user's real files.
        QStandardPaths::setTestModeEnabled(true);
        shell::MDIForm_LoadState(state, platform);
    }

    // Only the mixture state and the message list are reset here; everything else in state,
    // including the protocol, keeps what earlier tests left.
    void init() {
        state.mixture = mixture::MixtureState{};
        platform.messages.clear();
    }

    // Builds 25 rows, five modes times counts from 2 to 6. Height and button top grow by 320 twips
    // per extra component in every mode, and the frame grows by 312. Mode 3 sits 600 twips above
    // modes 1 and 2, and modes 4 and 5 sit another 200 above it. Example: mode 4 with 3 components
    // expects height 7660, frame 2436 and button 6560.
    void layout_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("hoehe");      // window height, twips
        QTest::addColumn<int>("rahmen");     // height of the component table Frame1, twips
        QTest::addColumn<int>("knopf");      // top of cmdCalc, twips
        QTest::addColumn<bool>("zweite");    // the second result row is shown
        QTest::addColumn<bool>("rezeptur");  // sample volume and densities are asked
        QTest::addColumn<bool>("rest");      // the last given value is the computed remainder
        struct Erwartung {
            int modus;
            bool zweite, rezeptur, rest;
            // Indexed by count minus 2, so the entry for 6 components is at index 4.
            std::array<int, 5> hoehe, knopf;  // for 2..6 components
        };
        const Erwartung erwartet[] = {
            {1, false, false, true, {6540, 6860, 7180, 7500, 7820}, {5440, 5760, 6080, 6400, 6720}},
            {2, false, false, true, {6540, 6860, 7180, 7500, 7820}, {5440, 5760, 6080, 6400, 6720}},
            {3, true, false, false, {7140, 7460, 7780, 8100, 8420}, {6040, 6360, 6680, 7000, 7320}},
            {4, true, true, true, {7340, 7660, 7980, 8300, 8620}, {6240, 6560, 6880, 7200, 7520}},
            {5, true, true, true, {7340, 7660, 7980, 8300, 8620}, {6240, 6560, 6880, 7200, 7520}},
        };
        // Frame heights depend only on the count, not the mode, so one array serves all five
        // modes.
        const std::array<int, 5> rahmen{2124, 2436, 2748, 3060, 3372};
        for (const Erwartung& e : erwartet)
            for (int n = 2; n <= 6; ++n)
                QTest::addRow("Modus %d, %d Komponenten", e.modus, n)
                    << e.modus << n << e.hoehe[n - 2] << rahmen[n - 2] << e.knopf[n - 2] << e.zweite
                    << e.rezeptur << e.rest;
    }

    // All expected positions are in twips and are converted with twips() before comparing them
    // with pixel geometry.
    void layout() {
        QFETCH(int, modus);
        QFETCH(int, n);
        QFETCH(int, hoehe);
        QFETCH(int, rahmen);
        QFETCH(int, knopf);
        QFETCH(bool, zweite);
        QFETCH(bool, rezeptur);
        QFETCH(bool, rest);
        oeffne(static_cast<int16_t>(modus), static_cast<int16_t>(n));
        QCOMPARE(w->height(), twips(hoehe));
        QCOMPARE(feld<QWidget>("Frame1")->height(), twips(rahmen));
        QCOMPARE(feld<QPushButton>("cmdCalc")->y(), twips(knopf));
        // The loop runs to 6 on purpose, so hidden rows above the count are checked as well as
        // visible ones.
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(feld("txtFormel", i)->isVisible(), i <= n);
            QCOMPARE(feld("txtVorgabe", i)->isVisible(), i <= n);
            QCOMPARE(feld("txtResult2", i)->isVisible(), i <= n && zweite);
        }
        QCOMPARE(feld("txtVolumen")->isVisible(), rezeptur);
        QCOMPARE(feld<QLabel>("lblText6")->isVisible(), zweite);
        // Only the first density field is checked: it is enabled in the recipe modes, and
        // otherwise its base takes the window's button colour.
        QLineEdit* dichte = feld("txtDichte", 1);
        QCOMPARE(dichte->isEnabled(), rezeptur);
        QCOMPARE(dichte->palette().color(QPalette::Base),
                 rezeptur ? ui::Weiss : w->palette().color(QPalette::Button));
        // The field for the last row's given value is read-only on light yellow where the code
        // computes a remainder (modes 1, 2, 4 and 5), and white and editable in mode 3.
        QLineEdit* restfeld = feld("txtVorgabe", n);
        QCOMPARE(restfeld->isReadOnly(), rest);
        QCOMPARE(restfeld->palette().color(QPalette::Base), rest ? ui::Hellgelb : ui::Weiss);
        // Whatever the mode, the first given value stays editable and the first result stays
        // read-only.
        QVERIFY(!feld("txtVorgabe", 1)->isReadOnly());
        QVERIFY(feld("txtResult", 1)->isReadOnly());
    }

    // Mode 2 opens with the percent option chosen and drawn bold. Choosing the other option clears
    // ProzentModus, drops "(Prozent)" from the result caption and removes the bold.
    void beschriftungNachDemStart() {
        oeffne(2);
        QCOMPARE(w->windowTitle(), QStringLiteral("Umrechnungen, Einwaage-Rezepturen"));
        QCOMPARE(feld<QLabel>("ueberschrift")->text(), QStringLiteral("Vorgabe Massenanteile => Stoffmengenanteile"));
        QCOMPARE(feld<QLabel>("lblText4")->text(), QStringLiteral("Vorgabe Massenanteile (Prozent)"));
        QCOMPARE(feld<QLabel>("lblText5")->text(), QStringLiteral("berechn. Stoffmengenanteile (Prozent)"));
        QVERIFY(feld<QRadioButton>("optProzent_0")->isChecked());
        QVERIFY(feld<QRadioButton>("optProzent_0")->font().bold());
        feld<QRadioButton>("optProzent_1")->click();
        QVERIFY(!state.mixture.ProzentModus);
        QCOMPARE(feld<QLabel>("lblText5")->text(), QStringLiteral("berechn. Stoffmengenanteile"));
        QVERIFY(!feld<QRadioButton>("optProzent_0")->font().bold());
    }

    // Rows 3 and 4 are filled in the state before the window opens with only 2 rows, so growing
    // the count must refill them from the state. Density is shown as 1000 times the stored value:
    // 2.165 is shown as " 2165".
    void wachsenFuelltZeilenAusDemZustand() {
        state.mixture.Formel[3] = "NaCl";
        state.mixture.Molmasse[3] = 58.44f;
        state.mixture.Dichte[3] = 2.165f;
        state.mixture.Formel[4] = "KCl";
        state.mixture.Molmasse[4] = 74.55f;
        oeffne(4, 2);
        const int vorher = w->height();
        auto* zahl = feld<QSpinBox>("txtKompzahl");
        // Two steps up from 2 give 4, and the spin box writes the new count straight into the
        // state.
        zahl->stepBy(2);
        QCOMPARE(state.mixture.Kompzahl, int16_t{4});
        // Two extra rows in mode 4 make the window taller by twips(7980) minus twips(7340), the
        // table's 640 twips.
        QCOMPARE(w->height() - vorher, twips(7980) - twips(7340));
        QCOMPARE(feld("txtFormel", 3)->text(), QStringLiteral("NaCl"));
        QCOMPARE(feld("txtMolmasse", 3)->text(), QStringLiteral(" 58.44"));
        QCOMPARE(feld("txtDichte", 3)->text(), QStringLiteral(" 2165"));
        QCOMPARE(feld("txtFormel", 4)->text(), QStringLiteral("KCl"));
        QVERIFY(feld("txtFormel", 4)->isVisible());
        zahl->setValue(9);  // the spin box keeps the count within 2..6
        QCOMPARE(state.mixture.Kompzahl, int16_t{6});
    }

    // Three components in mode 2: given values 30 and 60 leave a remainder of 100 - 30 - 60 = 10.
    // Editing a given value afterwards resets the remainder to " 0" rather than recomputing it; a
    // recomputed value would be 100 - 2 - 60 = 38.
    void restfeldWirdZurueckgesetzt() {
        oeffne(2, 3);
        tippe(feld("txtFormel", 1), "A");
        tippe(feld("txtMolmasse", 1), "18");
        tippe(feld("txtFormel", 2), "B");
        tippe(feld("txtMolmasse", 2), "46");
        tippe(feld("txtFormel", 3), "C");
        tippe(feld("txtMolmasse", 3), "20");
        tippe(feld("txtVorgabe", 1), "30");
        tippe(feld("txtVorgabe", 2), "60");
        feld<QPushButton>("cmdCalc")->click();
        QCOMPARE(feld("txtVorgabe", 3)->text(), QStringLiteral(" 10"));
        tippe(feld("txtVorgabe", 1), "2");
        QCOMPARE(feld("txtVorgabe", 3)->text(), QStringLiteral(" 0"));
    }

    // Enter in formula row i moves focus to row i % 3 + 1, so 1 goes to 2, 2 goes to 3, and 3 goes
    // back to 1. Enter in a given value moves on without calculating, except in the last editable
    // given value (row 2, since row 3 holds the remainder), which calculates.
    void enterNavigiertUndRechnetImLetztenFeld() {
        oeffne(1, 3);
        QSignalSpy geaendert(w.get(), &frmMolAndMasse::protokollGeaendert);
        const char* formeln[] = {"", "H2O", "C2H5OH", "NaCl"};
        const char* massen[] = {"", "18", "46", "58.44"};
        for (int i = 1; i <= 3; ++i) {
            tippe(feld("txtFormel", i), formeln[i]);
            QTest::keyClick(feld("txtFormel", i), Qt::Key_Return);
            QTRY_VERIFY(feld("txtFormel", i % 3 + 1)->hasFocus());  // the last row goes back to row 1
            tippe(feld("txtMolmasse", i), massen[i]);
        }
        tippe(feld("txtVorgabe", 1), "20");
        QTest::keyClick(feld("txtVorgabe", 1), Qt::Key_Return);
        QTRY_VERIFY(feld("txtVorgabe", 2)->hasFocus());
        // Moving on from the first given value has not calculated, so no protocol change has been
        // signalled yet.
        QCOMPARE(geaendert.count(), 0);
        // Typed without tippe, because the Enter above has already moved focus here.
        QTest::keyClicks(feld("txtVorgabe", 2), "30");
        QTest::keyClick(feld("txtVorgabe", 2), Qt::Key_Return);
        // Enter in the last editable field calculates once and signals the protocol change once;
        // the remainder is 100 - 20 - 30 = 50.
        QCOMPARE(geaendert.count(), 1);
        QCOMPARE(feld("txtVorgabe", 3)->text(), QStringLiteral(" 50"));
        // Mode 1 turns mole fractions into mass fractions: 20·18 / (20·18 + 30·46 + 50·58.44) =
        // 360 / 4662, which is 7.722008 percent.
        QCOMPARE(feld("txtResult", 1)->text(), QStringLiteral(" 7.722008"));
        QVERIFY(platform.messages.empty());
    }

    // cmdCalcMM computes molar masses from the formulas. H2O gives 18.01528, while "Xq2" is
    // rejected: its field shows the text white on red and its stored molar mass becomes 0. A
    // calculation afterwards is refused with one critical message.
    void unzulaessigeEingabeWeissAufRotSpeichertNull() {
        oeffne(1);
        tippe(feld("txtFormel", 1), "H2O");
        tippe(feld("txtFormel", 2), "Xq2");
        tippe(feld("txtMolmasse", 2), "46");
        feld<QPushButton>("cmdCalcMM")->click();
        QCOMPARE(feld("txtMolmasse", 1)->text(), QStringLiteral(" 18.01528"));
        QCOMPARE(feld("txtMolmasse", 2)->text(), QString::fromUtf8("Unzulässige Eingabe"));
        QVERIFY(istWeissAufRot(feld("txtMolmasse", 2)));
        QVERIFY(!istWeissAufRot(feld("txtMolmasse", 1)));
        QCOMPARE(state.mixture.Molmasse[2], 0.0f);
        feld<QPushButton>("cmdCalc")->click();
        QCOMPARE(platform.messages.size(), std::size_t{1});
        QCOMPARE(platform.messages[0].icon, platform::Icon::Critical);
        QCOMPARE(platform.messages[0].title, std::string("Ausführung nicht möglich"));
    }

    // The key filter turns the comma into a point and drops the letter. The density typed as 998.2
    // is stored divided by 1000, as 0.9982.
    void tastenfilterUndDichte() {
        oeffne(4);
        tippe(feld("txtDichte", 1), "998,2a");
        QCOMPARE(feld("txtDichte", 1)->text(), QStringLiteral("998.2"));
        QCOMPARE(state.mixture.Dichte[1], 0.9982f);
    }

    // The print-sheet button asks for the protocol to be shown by a signal. IsFormLoaded is true
    // for a live window and false for null.
    void protokollZeigenUndIsFormLoaded() {
        oeffne(1);
        QSignalSpy zeigen(w.get(), &frmMolAndMasse::protokollZeigen);
        feld<QPushButton>("cmdDruckblatt")->click();
        QCOMPARE(zeigen.count(), 1);
        QVERIFY(frmMolAndMasse::IsFormLoaded(w.get()));
        QVERIFY(!frmMolAndMasse::IsFormLoaded(nullptr));
    }

    // The window and the command line run the same sequence: same fields, same protocol.
    void gleichWieDieKommandozeile() {
        // Builds the input the command line takes: mode 5, fractions rather than percent, a 250
        // sample volume and three substances. The last substance has no given value because it is
        // the remainder.
        mixture::MischungsEingabe e;
        e.KonzModus = 5;
        e.ProzentModus = false;
        e.Volumen = "250";
        e.Stoffe = {{"H2O", "18", "0", "0.2"}, {"C2H5OH", "46", "789", "0.3"}, {"C3H8O3", "92.09", "1261", ""}};
        // A separate state keeps the command-line run from changing the state the window is built
        // on.
        mixture::MixtureState cliState;
        const mixture::MischungsErgebnis cli = mixture::mischungRechnen(cliState, e);
        QVERIFY(cli.berechnet);

        oeffne(5);
        // Set in the same order a user would: fractions instead of percent, then three components,
        // matching the command-line input.
        feld<QRadioButton>("optProzent_1")->click();
        feld<QSpinBox>("txtKompzahl")->setValue(3);
        for (int i = 1; i <= 3; ++i) {
            const auto& s = e.Stoffe[static_cast<std::size_t>(i - 1)];
            tippe(feld("txtFormel", i), QString::fromStdString(s.Formel));
            tippe(feld("txtMolmasse", i), QString::fromStdString(s.Molmasse));
            tippe(feld("txtDichte", i), QString::fromStdString(s.Dichte));
            // The third given value is skipped: in mode 5 it is the read-only remainder.
            if (i < 3) tippe(feld("txtVorgabe", i), QString::fromStdString(s.Vorgabe));
        }
        tippe(feld("txtVolumen"), "250");
        // Remembers the protocol length, so that only the text this calculation adds is compared.
        const std::size_t vorher = state.protocol.ProtText.size();
        // Enter in the last editable given value runs the calculation. On these inputs it raises
        // exactly one warning.
        QTest::keyClick(feld("txtVorgabe", 2), Qt::Key_Return);
        QCOMPARE(platform.messages.size(), std::size_t{1});
        QCOMPARE(platform.messages[0].title, std::string("Warnung"));

        // Turns the window's fields and the newly added protocol text into output with
        // alsRechnerAusgabe and requires it to match the command line's output exactly.
        QCOMPARE(QString::fromStdString(alsRechnerAusgabe(w.get(), 3, state.protocol.ProtText.substr(vorher))),
                 QString::fromStdString(cli.Ausgabe));
    }

    // Opened from the menu: a reload per mode choice, the sub-window follows the layout pass.
    void imHauptfenster() {
        // Drops the standalone window, so the only mixture window is the one the main window
        // opens.
        w.reset();
        ui::MDITarvik haupt(state, platform);
        haupt.show();
        // Menu index 5 gives mode 4, because index 4 of the menu is a separator.
        haupt.mnuKonz_Click(5);
        QCOMPARE(state.mixture.KonzModus, int16_t{4});
        frmMolAndMasse* erstes = haupt.molAndMasse();
        QVERIFY(erstes);
        auto* sub = qobject_cast<QMdiSubWindow*>(erstes->parentWidget());
        QVERIFY(sub);
        QVERIFY(sub->height() >= erstes->height());
        // Records the sub-window's margin around the form. After growing to 6 components, the form
        // is twips(8620) high as in the layout table, and the same margin shows the sub-window was
        // resized with it.
        const int rand = sub->height() - erstes->height();
        erstes->findChild<QSpinBox*>(QStringLiteral("txtKompzahl"))->setValue(6);
        QCOMPARE(erstes->height(), twips(8620));
        QCOMPARE(sub->height() - erstes->height(), rand);
        // Opening a mode appends its title line to the protocol, so the protocol must end with
        // this line.
        const std::string titel = "Berechnung von Einwaage-Rezepturen, Vorgabe von Massenanteilen und Probevolumen\r\n";
        QVERIFY(state.protocol.ProtText.size() >= titel.size());
        QCOMPARE(state.protocol.ProtText.substr(state.protocol.ProtText.size() - titel.size()), titel);
        QPointer<frmMolAndMasse> alt(erstes);
        // Choosing another mode destroys the old form (the QPointer becomes null) and opens a new
        // one; the count of 6 survives in the state.
        haupt.mnuKonz_Click(1);
        QVERIFY(alt.isNull());
        QVERIFY(haupt.molAndMasse());
        QCOMPARE(state.mixture.Kompzahl, int16_t{6});
        QPointer<frmMolAndMasse> offen(haupt.molAndMasse());
        // Closing deletes the form later, hence the QTRY; the count in the state is left
        // untouched.
        offen->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        QTRY_VERIFY(offen.isNull());
        QCOMPARE(state.mixture.Kompzahl, int16_t{6});
    }

    void cleanupTestCase() { w.reset(); }
};

QTEST_MAIN(FrmMolAndMasseTest)
#include "frmmolandmasse_test.moc"
