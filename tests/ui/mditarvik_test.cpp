// Main window: start-up state, menu, mode choice, tool bar, exit.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "fakeplatform.h"
#include "mixture/ui/frmmolandmasse.h"
#include "platform/ui/qtplatform.h"
#include "widgets/fenster.h"
#include "app/mditarvik.h"

using namespace tarvik;

// Most tests build their own main window on a fresh fake platform and state;
// sessionFileFromOutside and outsideNamesThatAreNoSessionFile also use temporary folders.
class MDITarvikTest : public QObject {
    Q_OBJECT

private:
    // Protocol text a fresh main window starts with. Tests compare against it to see whether
    // anything was appended.
    const QString header = QStringLiteral("\r\n        Tarvik-Protokoll vom  06.12.26\r\n        ");

    // Counts only sub-windows whose widget is a mixture form, ignoring any other child.
    int mixtureWindows(ui::MDITarvik& w) {
        int n = 0;
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (qobject_cast<ui::frmMolAndMasse*>(s->widget())) ++n;
        return n;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A fresh window is 9000 by 9600 twips, has no child windows, holds only the header in its
    // protocol and shows no message. Its status notice is preceded by 50 spaces.
    void startUpState() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Tarvik - Hilfsprogramm für das Chemielabor / Einheitenumrechnung"));
        QCOMPARE(w.size(), QSize(ui::twips(9000), ui::twips(9600)));
        QCOMPARE(QString::fromStdString(state.protocol.ProtText), header);
        QCOMPARE(state.shell.LetzteSitzung, std::string("/tmp/TARVIKLASTSESSION.TVK"));
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        auto* notice = w.findChild<QLabel*>(QStringLiteral("StatusBar1Text"));
        QVERIFY(notice);
        QCOMPARE(notice->text(), QString(50, QLatin1Char(' ')) +
                                     QString::fromUtf8("NEU: Export des Ergebnis-Protokolls zu MS-Excel möglich (über Clipboard)"));
        QVERIFY(platform.messages.empty());
    }

    // The concentration menu has six actions, with a separator at index 3; this is why menu index
    // 4 is no mode.
    void menuCaptions() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        QStringList top;
        for (QAction* a : w.menuBar()->actions()) top << a->text();
        QCOMPARE(top, (QStringList{QStringLiteral("Einheitenumrechnung"), QStringLiteral("Mischungen"),
                                   QString::fromUtf8("Lösungen"), QStringLiteral(" Molmasse-Rechner"),
                                   QStringLiteral(" ? ")}));
        auto* konz = w.findChild<QMenu*>(QStringLiteral("mnuKonzentration"));
        QVERIFY(konz);
        const QList<QAction*> items = konz->actions();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[0]->text(), QStringLiteral("Vorgabe Stoffmengenanteile => Massenanteile"));
        QCOMPARE(items[1]->text(), QStringLiteral("Vorgabe Massenanteile          => Stoffmengenanteile"));
        QCOMPARE(items[2]->text(), QStringLiteral("Vorgabe Einwaage                =>  Stoffmengen- und Massenanteile"));
        QVERIFY(items[3]->isSeparator());
        QCOMPARE(items[4]->text(), QStringLiteral("Vorgabe Massenanteile und Probevolumen           => Einwaage-Rezeptur"));
        QCOMPARE(items[5]->text(), QStringLiteral("Vorgabe Stoffmengenanteile und Probevolumen   => Einwaage-Rezeptur"));
    }

    // Toolbar actions are named Toolbar1_1 to Toolbar1_6. Buttons 1, 2 and 4 are disabled, and
    // tooltips are checked for 3, 5 and 6.
    void toolbarHoverTexts() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        auto tip = [&](int p) { return w.findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(p))->toolTip(); };
        QCOMPARE(tip(3), QStringLiteral(" letzte Sitzung  laden  "));
        QCOMPARE(tip(5), QStringLiteral(" eine gespeicherte Sitzung  laden "));
        QCOMPARE(tip(6), QStringLiteral(" aktuelle Sitzung speichern unter... "));
        for (int p : {1, 2, 4}) QVERIFY(!w.findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(p))->isEnabled());
    }

    // Menu indexes 1 to 3 are modes 1 to 3, and indexes 5 and 6 are modes 4 and 5, because the
    // separator takes index 4.
    void modeIndexMapping_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("modus");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("5 gives 4") << 5 << 4;
        QTest::newRow("6 gives 5") << 6 << 5;
    }

    // Every valid index opens exactly one mixture window and appends something to the protocol.
    void modeIndexMapping() {
        QFETCH(int, index);
        QFETCH(int, modus);
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.mnuKonz_Click(static_cast<int16_t>(index));
        QCOMPARE(int(state.mixture.KonzModus), modus);
        QCOMPARE(mixtureWindows(w), 1);
        QVERIFY(QString::fromStdString(state.protocol.ProtText).size() > header.size());
    }

    // Index 0 is ignored: no mode, no window and no protocol text.
    void modeIndexZeroDoesNothing() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.mnuKonz_Click(0);
        QCOMPARE(int(state.mixture.KonzModus), 0);
        QCOMPARE(mixtureWindows(w), 0);
        QCOMPARE(QString::fromStdString(state.protocol.ProtText), header);
    }

    // Choosing the same mode twice destroys the first form and builds a new one, so one window
    // remains while its title is appended twice.
    void sameModeTwiceRebuildsAndAppendsTwice() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        auto* konz = w.findChild<QMenu*>(QStringLiteral("mnuKonzentration"));
        konz->actions()[0]->trigger();
        QPointer<ui::frmMolAndMasse> first = w.molAndMasse();
        konz->actions()[0]->trigger();
        QVERIFY(first.isNull());
        QCOMPARE(mixtureWindows(w), 1);
        const QString title = QStringLiteral("\r\n        Umrechnung von Stoffmengenanteilen in Massenanteile\r\n");
        QCOMPARE(QString::fromStdString(state.protocol.ProtText), header + title + title);
    }

    void exitSequence_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close";
        QTest::newRow("cmdExit") << "button";
        QTest::newRow("Esc") << "esc";
    }

    void exitSequence() {
        QFETCH(QString, how);
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* exit = w.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        QCOMPARE(exit->text(), QStringLiteral("Exit <Esc>"));
        if (how == "close") w.close();
        else if (how == "button") QTest::mouseClick(exit, Qt::LeftButton);
        else QTest::keyClick(&w, Qt::Key_Escape);
        // endCalls counts calls to the fake's program end; each way of leaving must make exactly
        // one.
        QCOMPARE(platform.endCalls, 1);
        QVERIFY(!w.isVisible());
    }

    // The exit button keeps 90 twips between its right edge and the window's, also when the window
    // shrinks below its start width. QTRY allows for the layout running after the resize.
    void exitButtonKeepsItsDistanceFromTheRightEdge() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.show();
        auto* exit = w.findChild<QPushButton*>(QStringLiteral("cmdExit"));
        for (int width : {ui::twips(9000), ui::twips(12000), ui::twips(7000)}) {
            w.resize(width, w.height());
            QTRY_COMPARE(exit->x() + exit->width() + ui::twips(90), w.width());
        }
    }

    void decimalCommaFromTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("comma");
        QTest::newRow("German") << "de_DE" << true;
        QTest::newRow("English") << "en_US" << false;
    }

    // DezimalKomma is set while the main window is built, so the default locale is restored only
    // after construction. With German the number is written with a comma, giving true; with
    // English, false.
    void decimalCommaFromTheLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, comma);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        test::FakePlatform platform;
        // The fake answers what the real platform makes of the number under this locale.
        platform.numberText = tarvik::platform::QtPlatform().localeNumberText(0.75);
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        QLocale::setDefault(before);
        QCOMPARE(state.shell.DezimalKomma, comma);
    }

    // Closing writes the last session into the platform folder as 21 CRLF-ended lines, starting
    // with the values of a fresh state.
    void exitWritesTheLastSession() {
        QTemporaryDir dir;
        test::FakePlatform platform;
        platform.folder = dir.path().toStdString();
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.close();
        QFile f(dir.filePath(QStringLiteral("TARVIKLASTSESSION.TVK")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("06.12.26\r\n 2 \r\n 100 \r\n-1 \r\n 0 \r\n"));
        QCOMPARE(bytes.count("\r\n"), 21);
        QCOMPARE(platform.endCalls, 1);
    }

    // With the folder missing, both saves fail and report in that order, session first and
    // protocol second; the program still ends exactly once.
    void exitStillEndsWhenTheSessionCannotBeWritten() {
        test::FakePlatform platform;
        platform.folder = "/nonexistent-tarvik-folder";
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.close();
        // The session's failure first, as always; then the protocol's copy, which fails there too.
        QCOMPARE(platform.messages.size(), size_t(2));
        QCOMPARE(platform.messages[0].title, std::string("Fehler beim Abspeichern der Sitzungs-Datei"));
        QCOMPARE(platform.messages[1].title, std::string("Fehler beim Abspeichern des Protokolls"));
        QCOMPARE(platform.messages[1].text,
                 std::string("Datei oder Ordner nicht gefunden: /nonexistent-tarvik-folder/TARVIKLASTPROTOKOLL.TXT"));
        QCOMPARE(platform.endCalls, 1);
    }

    // A stray Esc ends the program; the protocol, no part of a session, is kept beside it.
    void exitKeepsTheProtocolBesideTheSession() {
        // The protocol is written as single-byte Latin-1 text followed by one more CRLF. The
        // literal is split after the two escaped bytes, because otherwise e would be read as part
        // of the hex escape.
        QTemporaryDir dir;
        test::FakePlatform platform;
        platform.folder = dir.path().toStdString();
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.mnuKonz_Click(1);
        state.protocol.ProtText += "Größe\r\n";
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(platform.endCalls, 1);
        QVERIFY(platform.messages.empty());
        QFile f(dir.filePath(QStringLiteral("TARVIKLASTPROTOKOLL.TXT")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray expected = header.toLatin1() +
                                    "\r\n        Umrechnung von Stoffmengenanteilen in Massenanteile\r\nGr\xF6\xDF" "e\r\n\r\n";
        QCOMPARE(f.readAll(), expected);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("TARVIKLASTSESSION.TVK"))));
        // Exactly two files remain in the folder, the protocol and the session, so nothing else is
        // left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left
    }

    // Button 3 on a last-session file that is no session: refused at once with a short message,
    // and a FIFO is never opened (which would freeze the window until some writer came).
    void lastSessionThatIsNoSessionIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("FIFO") << "fifo" << "Keine gewöhnliche Datei, sondern eine Pipe (FIFO): %1";
        QTest::newRow("device") << "device" << "Keine gewöhnliche Datei, sondern ein Gerät: %1";
        // A 2 << 20 line is 2097152 bytes, far over the 262144-byte limit named in the message.
        QTest::newRow("2 MB line") << "bigline" << "Die Datei ist größer als 262144 Bytes: %1";
        // The bad field's control character is shown escaped, and the 20000 nines are cut after 36
        // and followed by "..." inside the quotes.
        QTest::newRow("long bad field") << "badfield"
                                        << "Zeile 3: \u201E\\x1B[2J" + QString(36, QLatin1Char('9')) +
                                               "...\u201C ist keine Zahl (erwartet: das Probevolumen).";
    }

    void lastSessionThatIsNoSessionIsRefusedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QTemporaryDir dir;
        test::FakePlatform platform;
        platform.folder = dir.path().toStdString();
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        // The path in local 8-bit encoding, for the POSIX calls below.
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("TARVIKLASTSESSION.TVK")));
        auto write = [&](const QByteArray& bytes) {
            QFile f(QString::fromLocal8Bit(path));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (kind == "fifo") QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        // A symlink to /dev/zero, so following the link reaches a device rather than a regular
        // file.
        if (kind == "device") QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        if (kind == "bigline") write("06.12.26\r\n 2 \r\n" + QByteArray(2 << 20, '9') + "\r\n");
        if (kind == "badfield") write("06.12.26\r\n 2 \r\n\x1B[2J" + QByteArray(20000, '9') + "\r\n");

        // A writer that would get through only if the window had opened the FIFO for reading:
        // it then records that and lets the window go on.
        std::atomic<bool> fertig{false}, geoeffnet{false};
        // On a FIFO, a nonblocking open for writing succeeds only while some reader has it open. A
        // success therefore shows that the window opened the file for reading.
        std::thread wache([&] {
            while (kind == "fifo" && !fertig) {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    geoeffnet = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        // The trigger runs the load synchronously, so the watcher can be stopped as soon as it
        // returns.
        w.findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
        fertig = true;
        wache.join();
        QVERIFY(!geoeffnet);
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(platform.messages[0].title, std::string("Fehler bei Laden Projektfile"));
        QCOMPARE(QString::fromStdString(platform.messages[0].text),
                 text.contains(QLatin1String("%1")) ? text.arg(QString::fromLocal8Bit(path)) : text);
        QCOMPARE(mixtureWindows(w), 0);
    }

    // With no last session file yet, loading shows one message with no icon and opens no window.
    void lastSessionOnFirstRunShowsTheLoadError() {
        QTemporaryDir dir;
        test::FakePlatform platform;
        platform.folder = dir.path().toStdString();
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.findChild<QAction*>(QStringLiteral("Toolbar1_3"))->trigger();
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(platform.messages[0].title, std::string("Fehler bei Laden Projektfile"));
        QCOMPARE(platform.messages[0].icon, platform::Icon::None);
        QCOMPARE(mixtureWindows(w), 0);
    }

    void savedModeReopensOnLoad_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("title");
        QTest::newRow("mode 5") << 5 << QStringLiteral("Berechnung von Einwaage-Rezepturen, Vorgabe von Stoffmengenant. und Probevolumen");
        QTest::newRow("mode 4") << 4 << QStringLiteral("Berechnung von Einwaage-Rezepturen, Vorgabe von Massenanteilen und Probevolumen");
        QTest::newRow("mode 0") << 0 << QString();
    }

    // Saves through button 6 with the fake answering the path, to which .TVK is appended. The mode
    // is then cleared and the file is loaded through button 5.
    void savedModeReopensOnLoad() {
        QFETCH(int, modus);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("probe")).toStdString();
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        state.mixture.KonzModus = static_cast<int16_t>(modus);
        platform.fileAnswers = {path};
        w.findChild<QAction*>(QStringLiteral("Toolbar1_6"))->trigger();
        QVERIFY(QFile::exists(QString::fromStdString(path + ".TVK")));
        QCOMPARE(platform.saveDialogs.size(), size_t(1));

        state.mixture.KonzModus = 0;
        const QString before = QString::fromStdString(state.protocol.ProtText);
        platform.fileAnswers = {path + ".TVK"};
        w.findChild<QAction*>(QStringLiteral("Toolbar1_5"))->trigger();
        QVERIFY(platform.messages.empty());
        QCOMPARE(int(state.mixture.KonzModus), modus);
        // A saved mode reopens its window and appends its title with an 8-space indent. Mode 0
        // opens nothing and leaves the protocol unchanged.
        QCOMPARE(mixtureWindows(w), modus ? 1 : 0);
        QCOMPARE(QString::fromStdString(state.protocol.ProtText),
                 modus ? before + QStringLiteral("\r\n        ") + title + QStringLiteral("\r\n") : before);
    }

    // A session file from outside: the program's argument (the desktop entry's %f) or a file
    // dropped on the main window. Loaded as button 5 loads it; a refused file changes nothing.
    void sessionFileFromOutside_data() {
        QTest::addColumn<bool>("ablegen");
        QTest::addColumn<QByteArray>("inhalt");  // empty: no such file
        QTest::addColumn<QString>("meldung");    // empty: loaded
        QFile fixture(QStringLiteral(TARVIK_FIXTURES "/lf-mode5.TVK"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray gut = fixture.readAll();
        QByteArray neun = gut;
        neun.replace(" 3 \n", " 9 \n");
        const QString zuViele = QString::fromUtf8(
            "Zeile 2: die Anzahl der Komponenten muss eine ganze Zahl von 2 bis 6 sein (gelesen: 9).");
        QTest::newRow("Aufruf") << false << gut << QString();
        QTest::newRow("Ablegen") << true << gut << QString();
        QTest::newRow("Aufruf, abgelehnt") << false << neun << zuViele;
        QTest::newRow("Ablegen, abgelehnt") << true << neun << zuViele;
        QTest::newRow("Aufruf, fehlt") << false << QByteArray() << QStringLiteral("Datei oder Ordner nicht gefunden: ");
    }

    void sessionFileFromOutside() {
        QFETCH(bool, ablegen);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Probe.TVK"));
        if (!inhalt.isEmpty()) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        // The program folder is separate from the session file's folder, so the last-session file
        // written at exit cannot be confused with the named file.
        QTemporaryDir programmOrdner;
        test::FakePlatform platform;
        platform.folder = programmOrdner.path().toStdString();
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.show();
        // Snapshot of the protocol; a refused file must leave it exactly as it was.
        const std::string protokoll = state.protocol.ProtText;

        if (ablegen) {
            QMimeData daten;
            daten.setUrls({QUrl::fromLocalFile(pfad)});
            // Dropped on the empty MDI area, the event goes up to the main window.
            QWidget* ziel = w.mdiArea()->viewport();
            // Centre of the viewport, where a user would drop the file.
            const QPointF mitte = QRectF(ziel->rect()).center();
            QDragEnterEvent enter(mitte.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ziel, &enter);
            // The enter event must be accepted; without that, a real drag would never deliver the
            // drop.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ziel, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            // The same path the program's command-line argument takes.
            w.openArguments({pfad});
        }

        if (meldung.isEmpty()) {
            // QTRY allows the load to finish after the call or event has returned. The values
            // checked after this come from the fixture file.
            QTRY_COMPARE(mixtureWindows(w), 1);
            QVERIFY(platform.messages.empty());
            QCOMPARE(state.mixture.Kompzahl, int16_t{3});
            QCOMPARE(state.mixture.KonzModus, int16_t{5});
            QCOMPARE(state.mixture.Probevolumen, 12.5);
            QCOMPARE(state.mixture.Formel[3], std::string("NaCl, fest"));
            QCOMPARE(state.units.AktGroesse, int16_t{22});
            QCOMPARE(state.molcalc.MolFormel, std::string("CH3-CH2-OH"));
            // The save dialog of button 6 now offers this file and its folder.
            QCOMPARE(QString::fromStdString(state.shell.ProjektDatei), pfad);
            QCOMPARE(QString::fromStdString(state.shell.ProjektPfad), dir.path() + QLatin1Char('/'));
            QVERIFY(QString::fromStdString(state.protocol.ProtText)
                        .endsWith(QStringLiteral("Vorgabe von Stoffmengenant. und Probevolumen\r\n")));
        } else {
            QTRY_COMPARE(platform.messages.size(), size_t(1));
            QCOMPARE(platform.messages[0].title, std::string("Fehler bei Laden Projektfile"));
            QVERIFY2(QString::fromStdString(platform.messages[0].text).startsWith(meldung),
                     platform.messages[0].text.c_str());
            QCOMPARE(mixtureWindows(w), 0);
            // A refused file leaves every part of the state at its default, so nothing is applied
            // partly.
            QCOMPARE(state.mixture.Kompzahl, int16_t{2});
            QCOMPARE(state.mixture.KonzModus, int16_t{0});
            QCOMPARE(state.units.AktGroesse, int16_t{1});
            QCOMPARE(state.molcalc.MolFormel, std::string());
            QCOMPARE(state.protocol.ProtText, protokoll);
        }

        // The named file is only read; the end of the program writes the last session as always.
        w.close();
        // Exit still ends once and writes the last session into the program folder, and the named
        // file is unchanged byte for byte.
        QCOMPARE(platform.endCalls, 1);
        QVERIFY(QFile::exists(programmOrdner.filePath(QStringLiteral("TARVIKLASTSESSION.TVK"))));
        QFile f(pfad);
        if (inhalt.isEmpty()) {
            QVERIFY(!f.exists());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), inhalt);
        }
    }

    void outsideNamesThatAreNoSessionFile() {
        QTemporaryDir dir;
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.show();

        // A relative name is taken from the current folder.
        QFile::copy(QStringLiteral(TARVIK_FIXTURES "/lf-mode5.TVK"), dir.filePath(QStringLiteral("rel.tvk")));
        // The current folder is restored right after the call, because tests share the process.
        const QString vorher = QDir::currentPath();
        QDir::setCurrent(dir.path());
        w.openArguments({QStringLiteral("rel.tvk")});
        QDir::setCurrent(vorher);
        QVERIFY(platform.messages.empty());
        QCOMPARE(QString::fromStdString(state.shell.ProjektDatei), dir.filePath(QStringLiteral("rel.tvk")));
        QCOMPARE(state.mixture.KonzModus, int16_t{5});

        // Two names: nothing is loaded.
        state.mixture.KonzModus = 0;
        // Two names load nothing and give one message.
        w.openArguments({dir.filePath(QStringLiteral("rel.tvk")), dir.filePath(QStringLiteral("rel.tvk"))});
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(platform.messages[0].title, std::string("Fehler bei Laden Projektfile"));
        QCOMPARE(state.mixture.KonzModus, int16_t{0});

        // A folder named *.TVK is refused with a message, not read.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.TVK")));
        w.openArguments({dir.filePath(QStringLiteral("ordner.TVK"))});
        QCOMPARE(platform.messages.size(), size_t(2));
        QVERIFY(QString::fromStdString(platform.messages[1].text).startsWith(QStringLiteral("Der Pfad ist ein Ordner")));

        // Dropped on a formula field, the file is loaded, not typed in as text.
        state.mixture.KonzModus = 0;
        w.mnuKonz_Click(1);
        QLineEdit* formel = w.molAndMasse()->findChild<QLineEdit*>(QStringLiteral("txtFormel_1"));
        QVERIFY(formel);
        const QString vorherFormel = formel->text();
        {
            QMimeData daten;
            daten.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("rel.tvk")))});
            daten.setText(dir.filePath(QStringLiteral("rel.tvk")));
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(formel, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(formel, &drop);
            // The file's path must not land in the field as text, although the data carries it as
            // text too.
            QCOMPARE(formel->text(), vorherFormel);
        }
        // The load from the drop may come later, hence QTRY, and it adds no message.
        QTRY_COMPARE(state.mixture.KonzModus, int16_t{5});
        QCOMPARE(platform.messages.size(), size_t(2));

        // Only a single local *.TVK file is taken from a drag.
        auto nimmt = [&](const QList<QUrl>& urls) {
            QMimeData daten;
            daten.setUrls(urls);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            // The event is ignored before sending, so isAccepted reports only whether the window
            // accepted it.
            enter.ignore();
            QApplication::sendEvent(w.mdiArea()->viewport(), &enter);
            return enter.isAccepted();
        };
        // Accepted only when a single local file ends in .TVK. Another extension, two files or a
        // non-local address are all refused.
        QVERIFY(nimmt({QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.TVK")))}));
        QVERIFY(!nimmt({QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.txt")))}));
        QVERIFY(!nimmt({QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.TVK"))),
                        QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.TVK")))}));
        QVERIFY(!nimmt({QUrl(QStringLiteral("https://example.org/a.TVK"))}));
    }

    // No answer is queued in the fake, so the save dialog comes back empty. Project file and path
    // keep their start values, and no message appears.
    void cancelledSaveDialogChangesNothing() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.findChild<QAction*>(QStringLiteral("Toolbar1_6"))->trigger();
        QCOMPARE(platform.saveDialogs.size(), size_t(1));
        QCOMPARE(platform.saveDialogs[0].title, std::string("Projekt speichern unter ..."));
        QCOMPARE(state.shell.ProjektDatei, std::string());
        QCOMPARE(state.shell.ProjektPfad, std::string("/tmp"));
        QVERIFY(platform.messages.empty());
    }

    void aboutBox() {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik w(state, platform);
        w.findChild<QAction*>(QStringLiteral("mnuInfo"))->trigger();
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(platform.messages[0].icon, platform::Icon::Information);
        // The about text is split at CRLF into 10 lines, with empty lines at positions 0, 3, 6 and
        // 8.
        const QStringList lines = QString::fromStdString(platform.messages[0].text).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QString());
        QCOMPARE(lines[3], QString());
        QCOMPARE(lines[6], QString());
        QCOMPARE(lines[7], QStringLiteral("Windows-Version 1.1.24"));
        QCOMPARE(lines[8], QString());
    }
};

QTEST_MAIN(MDITarvikTest)
#include "mditarvik_test.moc"
