// The solutions window, driven by the keyboard through the main window: the menu, typing,
// Enter, the result and the answer, refusals, the protocol block, and the last inputs kept
// in the settings folder across a close.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mditarvik.h"
#include "fakeplatform.h"
#include "loesung/fenster.h"
#include "loesung/ui/frmloesung.h"
#include "widgets/fenster.h"

using namespace tarvik;

// Each slot builds its own Setup, so every test starts with a new main window, an empty protocol
// and its own temporary settings folder, and no state carries over from the test before.
class FrmLoesungTest : public QObject {
    Q_OBJECT

private:
    // The members are constructed in the order they are declared. The settings folder, the
    // platform and the program state therefore exist before main is built from state and platform,
    // and they are destroyed after it.
    struct Setup {
        QTemporaryDir config;
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik main{state, platform};

        Setup() {
            // The settings folder is pointed at the temporary directory before any test opens the
            // solutions window. Whatever the window saves then lands in config, where the tests
            // look for loesungen.txt, and it is removed along with the directory.
            platform.configFolder = config.path().toStdString();
            // The window must be shown and active, because QTest key events only take effect in
            // the focused widget of the active window.
            main.show();
            main.activateWindow();
        }
        // It is null while the solutions window is closed. The lookups below dereference it, so
        // they are only valid between opening and Esc.
        ui::frmLoesung* form() const { return main.loesung(); }
        // The lookup is by object name among all of the form's descendants, so the test depends on
        // the widgets' objectName values and not on their layout.
        QLineEdit* feld(const char* name) const { return form()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
        QComboBox* liste(const char* name) const { return form()->findChild<QComboBox*>(QString::fromLatin1(name)); }
        QLabel* label(const char* name) const { return form()->findChild<QLabel*>(QString::fromLatin1(name)); }
        QWidget* fokus() const { return QApplication::focusWidget(); }
        // The keys go to whatever widget has focus at that moment. After oeffneUeberMenue that is
        // txtAnsetzen_Formel, which is why a test can type "NaCl" straight away.
        void tippe(const QString& text) const { QTest::keyClicks(fokus(), text); }
        // Into the field in place of its text, as after a click and typing.
        void schreibe(const char* name, const QString& text) const {
            QLineEdit* f = feld(name);
            f->setFocus();
            f->selectAll();
            QTest::keyClicks(f, text);
        }
        // The focus is read again before each press. With Key_Tab and mal = 6, each press
        // therefore moves on from the widget the previous Tab focused.
        void taste(Qt::Key key, int mal = 1) const {
            for (int i = 0; i < mal; ++i) QTest::keyClick(fokus(), key);
        }
        // This skips the menu and calls the main window directly. It still waits for activation so
        // that later key events are not lost.
        void oeffne() {
            QVERIFY(QTest::qWaitForWindowActive(&main));
            main.showFrmLoesung();
        }
        // Alt selects the menu bar; "Lösungen" is the third item, after "Mischungen".
        void oeffneUeberMenue() {
            QVERIFY(QTest::qWaitForWindowActive(&main));
            QTest::keyClick(&main, Qt::Key_Alt);
            // Depending on the style, Alt either focuses the menu bar or only marks an action as
            // active. Either state is accepted, and QTRY keeps polling until one of them appears.
            QTRY_VERIFY(fokus() == main.menuBar() || main.menuBar()->activeAction());
            QTest::keyClick(main.menuBar(), Qt::Key_Right);
            QTest::keyClick(main.menuBar(), Qt::Key_Right);
            QTest::keyClick(main.menuBar(), Qt::Key_Return);
            QTRY_VERIFY(form() != nullptr);
            // The window must open with its first field focused, because the tests type the
            // formula without setting the focus themselves.
            QTRY_VERIFY(fokus() == feld("txtAnsetzen_Formel"));
        }
    };

    // The Base colour is the field's background: ui::Hellgelb marks a calculated result and
    // ui::Weiss marks an entered value.
    static QColor grund(QLineEdit* f) { return f->palette().color(QPalette::Base); }

private slots:
    // Test mode gives QStandardPaths separate test locations for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void menuOpensItAfterTheMixtures() {
        Setup s;
        QStringList oben;
        for (QAction* a : s.main.menuBar()->actions()) oben << a->text();
        // The menu order is checked before the menu is used, because oeffneUeberMenue counts on
        // the position right after "Mischungen".
        QCOMPARE(oben.indexOf(QString::fromUtf8("Lösungen")), oben.indexOf(QStringLiteral("Mischungen")) + 1);
        s.oeffneUeberMenue();
        QCOMPARE(s.form()->windowTitle(), QString::fromUtf8("Lösungen"));
        // Shown again, not a second one.
        QCOMPARE(s.main.showFrmLoesung(), s.form());
    }

    // The expected mass traces as m = c · V · M = 0.15 mol/L · 0.25 L · 58.44277 g/mol = 2.191604
    // g. The typed 250 is therefore read in the volume list's starting unit as 0.25 L.
    void keyboardOnlyAnsetzenEnterResultAndEsc() {
        Setup s;
        s.oeffneUeberMenue();
        s.tippe(QStringLiteral("NaCl"));
        QCOMPARE(s.label("lblStoffAnsetzen")->text(), QStringLiteral("M = 58.44277 g/mol, Hill-Formel ClNa"));
        s.taste(Qt::Key_Tab, 6);  // M, its unit, Gehalt, m, its unit, c
        QCOMPARE(s.fokus(), s.feld("txtAnsetzen_c"));
        s.tippe(QStringLiteral("0,15"));  // the decimal comma becomes a point
        s.taste(Qt::Key_Tab, 2);
        QCOMPARE(s.fokus(), s.feld("txtAnsetzen_V"));
        s.tippe(QStringLiteral("250"));
        // The protocol length is taken just before Enter, so that substr below holds only the
        // block that this calculation appended.
        const std::size_t protokollVorher = s.state.protocol.ProtText.size();
        s.taste(Qt::Key_Return);

        QCOMPARE(s.feld("txtAnsetzen_c")->text(), QStringLiteral("0.15"));
        // Calculated values are shown with a leading space, which is why the expected texts begin
        // with " ".
        QCOMPARE(s.feld("txtAnsetzen_m")->text(), QStringLiteral(" 2.191604"));
        QCOMPARE(s.liste("cmbAnsetzen_m")->currentText(), QStringLiteral("g"));
        QCOMPARE(grund(s.feld("txtAnsetzen_m")), ui::Hellgelb);
        QCOMPARE(s.label("lblAntwortAnsetzen")->text(), QStringLiteral("m = 2.191604 g"));
        QVERIFY(s.platform.messages.empty());
        const QString block = QString::fromStdString(s.state.protocol.ProtText.substr(protokollVorher));
        QVERIFY2(block.contains(QString::fromUtf8("Lösung ansetzen: m = c · V · M")), qPrintable(block));
        QVERIFY2(block.contains(QStringLiteral("Stoff = NaCl")), qPrintable(block));
        QVERIFY2(block.contains(QStringLiteral("Masse m         | 2.191604    |g")), qPrintable(block));

        // Enter on a unit list calculates its section too: the mass again, now for 0.3 mol/L.
        s.schreibe("txtAnsetzen_c", QStringLiteral("0.3"));
        s.taste(Qt::Key_Tab);
        QCOMPARE(s.fokus(), s.liste("cmbAnsetzen_c"));
        s.taste(Qt::Key_Enter);
        // The value doubles along with c: 0.3 · 0.25 · 58.44277 = 4.383208 g.
        QCOMPARE(s.feld("txtAnsetzen_m")->text(), QStringLiteral(" 4.383208"));
        QVERIFY(s.platform.messages.empty());

        s.taste(Qt::Key_Escape);
        // The check polls because the form is only reported as gone once closing has finished.
        QTRY_VERIFY(s.main.loesung() == nullptr);
    }

    void verduennenAndStammFromTheirSections() {
        Setup s;
        s.oeffneUeberMenue();
        s.schreibe("txtVerduennen_c1", QStringLiteral("1"));
        s.schreibe("txtVerduennen_c2", QStringLiteral("0,1"));
        s.schreibe("txtVerduennen_V2", QStringLiteral("500"));
        // Enter in the dilution section solves c1 · V1 = c2 · V2 for the empty V1. With 1 · V1 =
        // 0.1 · 500, V1 = 50 mL, and the solvent to add is 500 − 50 = 450 mL.
        s.taste(Qt::Key_Return);
        QCOMPARE(s.feld("txtVerduennen_V1")->text(), QStringLiteral(" 50"));
        QCOMPARE(s.label("lblAntwortVerduennen")->text(), QString::fromUtf8("V1 = 50 mL\nLösungsmittel = 450 mL"));
        // The other sections were not touched.
        QCOMPARE(s.feld("txtAnsetzen_m")->text(), QString());

        s.schreibe("txtStamm_Formel", QStringLiteral("HCl"));
        // Three Tabs move from the formula field to the mass fraction.
        s.taste(Qt::Key_Tab, 3);
        QCOMPARE(s.fokus(), s.feld("txtStamm_w"));
        s.tippe(QStringLiteral("37"));
        s.taste(Qt::Key_Tab);
        s.tippe(QStringLiteral("1,19"));
        s.taste(Qt::Key_Return);
        // The stock concentration traces as 0.37 · 1190 g/L / 36.46 g/mol ≈ 12.07594 mol/L, taking
        // w = 37 % and the density 1,19 as 1190 g/L.
        QCOMPARE(s.feld("txtStamm_cStamm")->text(), QStringLiteral(" 12.07594"));
        QVERIFY(s.feld("txtStamm_cStamm")->isReadOnly());
        QCOMPARE(s.label("lblAntwortStamm")->text(), QStringLiteral("c(Stamm) = 12.07594 mol/L"));
        QVERIFY(s.platform.messages.empty());
    }

    void refusalShowsTheMessageAndNoResult_data() {
        // Each entry is written as "objectName=text" and is split at the '=' before it is typed
        // into the field.
        QTest::addColumn<QStringList>("eingaben");  // field=text
        QTest::addColumn<QString>("ergebnisfeld");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("fokus");
        // Here c2 is greater than c1. The message names the field that causes the problem, and
        // focus is expected on that field.
        QTest::newRow("Aufkonzentrieren") << QStringList{"txtVerduennen_c1=0.1", "txtVerduennen_V1=50", "txtVerduennen_c2=1"}
                                          << "txtVerduennen_V2"
                                          << QString::fromUtf8("Konzentration c2: höher als die Ausgangskonzentration; "
                                                               "durch Verdünnen wird eine Lösung nicht konzentrierter.")
                                          << "txtVerduennen_c2";
        // Only the formula and V are given, so both c and m are empty. Since exactly one quantity
        // may be left open, focus goes to the first missing field, m.
        QTest::newRow("zwei leer") << QStringList{"txtAnsetzen_Formel=NaCl", "txtAnsetzen_V=250"}
                                   << "txtAnsetzen_m"
                                   << QString::fromUtf8("Masse m fehlt, und noch eine weitere Größe: genau eine Größe "
                                                        "bleibt leer und wird berechnet.")
                                   << "txtAnsetzen_m";
        // A second decimal point makes w unreadable. The message quotes the text unchanged.
        QTest::newRow("keine Zahl") << QStringList{"txtStamm_Formel=HCl", "txtStamm_w=3.7.1", "txtStamm_Dichte=1.19"}
                                    << "txtStamm_cStamm"
                                    << QString::fromUtf8("Massenanteil w: \"3.7.1\" ist keine Zahl (eine Zahl wie 0,1 "
                                                         "oder 2.5e-3, ohne Tausendertrennung).")
                                    << "txtStamm_w";
    }

    void refusalShowsTheMessageAndNoResult() {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, ergebnisfeld);
        QFETCH(QString, meldung);
        QFETCH(QString, fokus);
        Setup s;
        s.oeffneUeberMenue();
        for (const QString& eingabe : eingaben) {
            const QStringList teile = eingabe.split(QLatin1Char('='));
            // The temporary behind qPrintable lives until the end of this statement, which is long
            // enough for schreibe to look the field up.
            s.schreibe(qPrintable(teile[0]), teile[1]);
        }
        // The protocol is copied as a whole, so the comparison below proves that a refusal appends
        // nothing to it.
        const std::string protokoll = s.state.protocol.ProtText;
        s.taste(Qt::Key_Return);
        // Every refusal must produce exactly one Critical message, leave the result field empty,
        // move focus to the offending field and leave the protocol unchanged.
        QCOMPARE(s.platform.messages.size(), std::size_t{1});
        QCOMPARE(s.platform.messages[0].icon, platform::Icon::Critical);
        QCOMPARE(QString::fromStdString(s.platform.messages[0].title), QString::fromUtf8("Ausführung nicht möglich"));
        QCOMPARE(QString::fromStdString(s.platform.messages[0].text), meldung);
        QCOMPARE(s.feld(qPrintable(ergebnisfeld))->text(), QString());
        QCOMPARE(s.fokus(), s.feld(qPrintable(fokus)));
        QCOMPARE(s.state.protocol.ProtText, protokoll);
    }

    void lastInputsComeBackAndTheSessionStaysAsItWas() {
        Setup s;
        QTemporaryDir sitzungen;
        const std::string vorher = (sitzungen.path() + QStringLiteral("/vorher.TVK")).toStdString();
        const std::string nachher = (sitzungen.path() + QStringLiteral("/nachher.TVK")).toStdString();
        // The project is saved before the window is first used and again at the end. Identical
        // bytes prove that the window's last inputs are kept only in the settings folder and never
        // in the project file.
        s.main.SaveProject(vorher);

        s.oeffneUeberMenue();
        s.tippe(QStringLiteral("NaCl"));
        s.schreibe("txtAnsetzen_c", QStringLiteral("0.15"));
        s.schreibe("txtAnsetzen_V", QStringLiteral("0.25"));
        s.liste("cmbAnsetzen_V")->setFocus();
        s.taste(Qt::Key_Up);  // L
        s.taste(Qt::Key_Return);
        QCOMPARE(s.feld("txtAnsetzen_m")->text(), QStringLiteral(" 2.191604"));
        // Typed, not calculated: kept when the window closes.
        s.schreibe("txtVerduennen_c1", QStringLiteral("2"));
        s.taste(Qt::Key_Escape);
        QTRY_VERIFY(s.main.loesung() == nullptr);
        // Closing the window writes loesungen.txt into the settings folder set up in Setup.
        QVERIFY(QFile::exists(s.config.filePath(QStringLiteral("loesungen.txt"))));

        s.main.showFrmLoesung();
        QCOMPARE(s.feld("txtAnsetzen_Formel")->text(), QStringLiteral("NaCl"));
        QCOMPARE(s.label("lblStoffAnsetzen")->text(), QStringLiteral("M = 58.44277 g/mol, Hill-Formel ClNa"));
        QCOMPARE(s.feld("txtAnsetzen_c")->text(), QStringLiteral("0.15"));
        QCOMPARE(s.feld("txtAnsetzen_V")->text(), QStringLiteral("0.25"));
        QCOMPARE(s.liste("cmbAnsetzen_V")->currentText(), QStringLiteral("L"));
        QCOMPARE(s.feld("txtAnsetzen_m")->text(), QStringLiteral(" 2.191604"));
        QCOMPARE(grund(s.feld("txtAnsetzen_m")), ui::Hellgelb);
        QCOMPARE(s.feld("txtVerduennen_c1")->text(), QStringLiteral("2"));
        // The mass is still the calculated one: a new volume gives a new mass.
        s.schreibe("txtAnsetzen_V", QStringLiteral("0.5"));
        s.taste(Qt::Key_Return);
        QCOMPARE(s.feld("txtAnsetzen_m")->text(), QStringLiteral(" 4.383208"));
        // Typing over the result makes it an input again.
        s.schreibe("txtAnsetzen_m", QStringLiteral("1"));
        QCOMPARE(grund(s.feld("txtAnsetzen_m")), ui::Weiss);

        s.main.SaveProject(nachher);
        QFile a(QString::fromStdString(vorher)), b(QString::fromStdString(nachher));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // The files are compared byte for byte, so any trace of the window in the project data
        // would make the test fail.
        QCOMPARE(b.readAll(), a.readAll());
        QVERIFY(s.platform.messages.empty());
    }

    void badSettingsFileGivesTheFreshWindow() {
        Setup s;
        QFile f(s.config.filePath(QStringLiteral("loesungen.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Entries that are rejected leave their field in its fresh state, with c empty in mol/L
        // and V empty. The formula entry is still taken over, and no message is shown.
        f.write("Tarvik L\xc3\xb6sungen 1\nansetzen.c\t99\t5\nansetzen.V\t0\t7\x01\nansetzen.Formel\t-1\tH2O\n");
        f.close();
        s.oeffne();
        QCOMPARE(s.feld("txtAnsetzen_c")->text(), QString());
        QCOMPARE(s.liste("cmbAnsetzen_c")->currentText(), QStringLiteral("mol/L"));
        QCOMPARE(s.feld("txtAnsetzen_V")->text(), QString());
        QCOMPARE(s.feld("txtAnsetzen_Formel")->text(), QStringLiteral("H2O"));
        QVERIFY(s.platform.messages.empty());
    }

    void aFailedSaveIsReportedOnce() {
        Setup s;
        // A file where the folder should be: nothing can be written into it.
        QFile f(s.config.filePath(QStringLiteral("datei")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The folder is switched after Setup but before the window opens, so every save the window
        // attempts fails.
        s.platform.configFolder = f.fileName().toStdString();
        s.oeffne();
        s.schreibe("txtVerduennen_c1", QStringLiteral("1"));
        s.schreibe("txtVerduennen_V1", QStringLiteral("10"));
        s.schreibe("txtVerduennen_c2", QStringLiteral("0.5"));
        s.taste(Qt::Key_Return);
        // Both Enters calculate, but only one warning is allowed, so a repeated failure to save is
        // not reported again.
        s.taste(Qt::Key_Return);
        // V2 traces as 1 · 10 / 0.5 = 20 mL. The result is shown even though the save failed.
        QCOMPARE(s.feld("txtVerduennen_V2")->text(), QStringLiteral(" 20"));
        QCOMPARE(s.platform.messages.size(), std::size_t{1});
        QCOMPARE(s.platform.messages[0].icon, platform::Icon::Warning);
        QVERIFY(QString::fromStdString(s.platform.messages[0].text)
                    .startsWith(QString::fromUtf8("Die letzten Eingaben der Lösungen wurden nicht gespeichert: ")));
    }
};

QTEST_MAIN(FrmLoesungTest)
#include "frmloesung_test.moc"
