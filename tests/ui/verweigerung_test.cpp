// Impossible inputs refused by the windows: a temperature below absolute zero shows
// "Unzulässige Eingabe" in every result field, a negative mixture value or a formula with
// control characters is refused with its message and leaves the results, and a session whose
// sample volume is beyond its field's range is not loaded.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

#include "app/mditarvik.h"
#include "fakeplatform.h"
#include "mixture/ui/frmmolandmasse.h"
#include "shell/programstate.h"
#include "units/ui/frmunits.h"

using namespace tarvik;

namespace {

// Looks a control up by object name among all descendants of w, a line edit unless another type is
// given, and ends the run with qFatal when none exists, so a renamed control fails loudly instead
// of returning null to the caller.
template <class T = QLineEdit>
T* kind(QWidget* w, const QString& name) {
    T* f = w->findChild<T*>(name);
    if (!f) qFatal("no control %s", qPrintable(name));
    return f;
}

// Builds the indexed control name, for example n("txtResult", 1) gives "txtResult_1".
QString n(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

std::string sitzungMitVolumen(const std::string& volumen) {
    const std::string komp = "\r\n0\r\n0\r\n0\r\n0\r\n";
    return "06.12.26\r\n 2 \r\n" + volumen + "\r\n-1 \r\n 4 \r\nH2O\r\n18\r\n1" + komp + "C2H5OH\r\n46\r\n.8" + komp +
           "1\r\n \r\n";
}

}  // namespace

class VerweigerungTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's test mode points the standard paths at test locations, so nothing the windows save
    // lands in the user's own directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // art: "temperatur" (unit, value), "mischung" (mode, then field=text entries with the
    // component after a colon), "sitzung" (the volume line). meldung: the message box text,
    // empty where the window shows the refusal in its fields.
    void verweigert_data() {
        // Rows whose window shows the refusal in its result fields leave meldung empty, and the
        // temperature branch never reads it.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("meldung");
        // Shared prefix of every negative-value message; each row appends which value of which
        // component was refused.
        const QString negativ = QString::fromUtf8("Negative Werte sind nicht möglich:\r\n");
        QTest::newRow("-40 K") << "temperatur" << QStringList{"1", "-40"} << QString();
        QTest::newRow("-1 mK") << "temperatur" << QStringList{"2", "-1"} << QString();
        QTest::newRow("-273.16 °C") << "temperatur" << QStringList{"3", "-273.16"} << QString();
        QTest::newRow("-500 °F") << "temperatur" << QStringList{"4", "-500"} << QString();
        QTest::newRow("-219 °Ré") << "temperatur" << QStringList{"6", "-219"} << QString();
        QTest::newRow("negativer Anteil")
            << "mischung" << QStringList{"1", "txtMolmasse:1=18", "txtMolmasse:2=46", "txtVorgabe:1=-50"}
            << negativ + "die Vorgabe von Stoff (1) ist -50.";
        QTest::newRow("negative Einwaage")
            << "mischung"
            << QStringList{"3", "txtMolmasse:1=18", "txtMolmasse:2=46", "txtVorgabe:1=5", "txtVorgabe:2=-1"}
            << negativ + "die Vorgabe von Stoff (2) ist -1.";
        QTest::newRow("negative Molmasse")
            << "mischung" << QStringList{"2", "txtMolmasse:1=-18", "txtMolmasse:2=46", "txtVorgabe:1=50"}
            << negativ + "die Molmasse von Stoff (1) ist -18.";
        QTest::newRow("negative Dichten")
            << "mischung"
            << QStringList{"4", "txtMolmasse:1=18", "txtMolmasse:2=46", "txtDichte:1=-1000", "txtDichte:2=-800",
                           "txtVorgabe:1=50"}
            << negativ + "die Dichte von Stoff (1) ist -1000.";
        QTest::newRow("negatives Probevolumen")
            << "mischung"
            << QStringList{"5", "txtMolmasse:1=18", "txtMolmasse:2=46", "txtDichte:1=1000", "txtDichte:2=800",
                           "txtVorgabe:1=50", "txtVolumen:0=-100"}
            << negativ + "das Probevolumen ist -100.";
        QTest::newRow("Steuerzeichen in der Formel")
            << "mischung"
            << QStringList{"1", "txtFormel:1=H2\x1b[31mO\x07", "txtMolmasse:1=18", "txtMolmasse:2=46",
                           "txtVorgabe:1=50"}
            << QString::fromUtf8("\u201EH2\\x1B[31mO\\x07\u201C enthält Steuerzeichen (erwartet: die Summenformel der "
                                 "Komponente 1).");
        // All three volume rows expect the same text, so 1E+308, a finite double, is refused just
        // like 1E+39.
        const QString bereich = QString::fromUtf8(
            "Zeile 3: das Probevolumen liegt außerhalb des Bereichs von -3.402823E+38 bis 3.402823E+38.");
        QTest::newRow("Volumen 1E+39") << "sitzung" << QStringList{" 1E+39 "} << bereich;
        QTest::newRow("Volumen -1E+39") << "sitzung" << QStringList{"-1E+39 "} << bereich;
        QTest::newRow("Volumen 1E+308") << "sitzung" << QStringList{" 1E+308 "} << bereich;
    }

    void verweigert() {
        QFETCH(QString, art);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, meldung);
        // Fresh platform and state per row, so messages and protocol lines from one row cannot
        // count in the next.
        test::FakePlatform platform;
        shell::ProgramState state;
        if (art == QLatin1String("temperatur")) {
            // Set in the shared state before the window is constructed.
            state.units.AktGroesse = 5;
            ui::Frmunits w(state, platform);
            w.show();
            const int s = eingaben[0].toInt();
            kind<QRadioButton>(&w, QStringLiteral("optQuant%1").arg(s))->click();
            kind(&w, QStringLiteral("txtQuantInput"))->setText(eingaben[1]);
            kind<QPushButton>(&w, QStringLiteral("cmdUmrechnen"))->click();
            // Only the unit the value was typed in (s) is skipped, so for the °Ré row (s = 6)
            // units 1 to 5 must all show the refusal.
            for (int u = 1; u <= 6; ++u)
                if (u != s)
                    QCOMPARE(kind(&w, QStringLiteral("txtWert%1").arg(u))->text(), QString::fromUtf8("Unzulässige Eingabe"));
            // The refusal appears only in the fields; no message box may be raised.
            QVERIFY(platform.messages.empty());
        } else if (art == QLatin1String("mischung")) {
            state.mixture.KonzModus = static_cast<int16_t>(eingaben[0].toInt());
            ui::frmMolAndMasse w(state, platform);
            w.show();
            // Each entry is "field:index=text"; for "txtVorgabe:1=-50" the colon is at 10 and the
            // '=' at 12, so the index is "1", the control "txtVorgabe_1" and the text "-50". Index
            // 0, as in "txtVolumen:0=-100", names the control without a suffix.
            for (int k = 1; k < eingaben.size(); ++k) {
                const QString& e = eingaben[k];
                const int doppelpunkt = e.indexOf(QLatin1Char(':'));
                const int gleich = e.indexOf(QLatin1Char('='));
                const int i = e.mid(doppelpunkt + 1, gleich - doppelpunkt - 1).toInt();
                const QString name = e.left(doppelpunkt);
                // The QByteArray is kept in a variable so the pointer from constData stays valid
                // while n() uses it.
                const QByteArray feld = name.toLatin1();
                kind(&w, i ? n(feld.constData(), i) : name)->setText(e.mid(gleich + 1));
            }
            // Results are taken before the click so the comparison after it proves a refused
            // calculation left them as they were.
            QStringList vorher;
            for (int i = 1; i <= 2; ++i)
                vorher << kind(&w, n("txtResult", i))->text() << kind(&w, n("txtResult2", i))->text();
            // A refused calculation must not add anything to the protocol, so its length is
            // recorded first.
            const std::size_t protokoll = state.protocol.ProtText.size();
            kind<QPushButton>(&w, QStringLiteral("cmdCalc"))->click();
            // Exactly one message: the refusal, with no second box and no result.
            QCOMPARE(platform.messages.size(), std::size_t{1});
            QCOMPARE(platform.messages[0].title, std::string("Ausführung nicht möglich"));
            QCOMPARE(QString::fromStdString(platform.messages[0].text), meldung);
            QStringList nachher;
            for (int i = 1; i <= 2; ++i)
                nachher << kind(&w, n("txtResult", i))->text() << kind(&w, n("txtResult2", i))->text();
            QCOMPARE(nachher, vorher);
            QCOMPARE(state.protocol.ProtText.size(), protokoll);
        } else {
            // The directory and the session file inside it are removed when the branch ends.
            QTemporaryDir dir;
            const std::string path = dir.filePath(QStringLiteral("Versuch.TVK")).toStdString();
            // Binary mode keeps the CRLF line ends byte for byte; the temporary stream is flushed
            // and closed at the end of this statement, before LoadProject reads the file.
            std::ofstream(path, std::ios::binary) << sitzungMitVolumen(eingaben[0].toStdString());
            ui::MDITarvik w(state, platform);
            w.LoadProject(path);
            QCOMPARE(platform.messages.size(), std::size_t{1});
            QCOMPARE(platform.messages[0].title, std::string("Fehler bei Laden Projektfile"));
            QCOMPARE(QString::fromStdString(platform.messages[0].text), meldung);
            // The refused load must leave the volume in the state at 100.0 and open no mixture
            // window.
            QCOMPARE(state.mixture.Probevolumen, 100.0);
            for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
                QVERIFY(!qobject_cast<ui::frmMolAndMasse*>(s->widget()));
        }
    }
};

QTEST_MAIN(VerweigerungTest)
#include "verweigerung_test.moc"
