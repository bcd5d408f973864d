// The protocol sheet: text box and ProtText, layout, printing, the protocol file and the
// spreadsheet copy; one print job through the real Qt printing path into a PDF.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

#include <memory>

#include "fakeplatform.h"
#include "mixture/ui/frmmolandmasse.h"
#include "platform/ui/qtplatform.h"
#include "protocol/druckblatt.h"
#include "protocol/ui/frmdruckblatt.h"
#include "mixture/modi.h"
#include "protocol/protokoll.h"
#include "widgets/fenster.h"
#include "app/mditarvik.h"

using tarvik::platform::Icon;
using tarvik::test::FakePlatform;
using tarvik::ui::frmDruckblatt;
using tarvik::ui::twips;

namespace {

// The text ProtText holds right after MDIForm_LoadState with the fake platform. Tests that type at
// the end compare against it plus their input.
const std::string Kopf = "\r\n        Tarvik-Protokoll vom  06.12.26\r\n        ";

// ProtText uses CRLF line breaks and the text box uses LF; this converts one to the other for
// comparison.
QString withLf(const std::string& s) { return QString::fromStdString(s).replace(QStringLiteral("\r\n"), "\n"); }

// The text box's text with LF line breaks and its non-breaking blanks kept.
QString boxText(QPlainTextEdit* box) {
    // toRawText keeps U+00A0, which toPlainText would turn into an ordinary blank. Blocks come
    // back separated by U+2029, which is made LF here.
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened yields "<missing>", so a byte comparison fails with a readable
    // value.
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Marks `part` (first occurrence, LF line breaks) in the text box.
void mark(QPlainTextEdit* box, const QString& part) {
    // Positions in toPlainText match cursor positions, since each LF stands for one block boundary
    // one position wide.
    const int start = box->toPlainText().indexOf(part);
    QVERIFY2(start >= 0, qPrintable(part));
    QTextCursor c = box->textCursor();
    c.setPosition(start);
    // The anchor stays at start, so the selection covers exactly the given part.
    c.setPosition(start + static_cast<int>(part.size()), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
}

// The widget that Tab moves to from `w`.
QWidget* nextTabStop(QWidget* w) {
    // Follows the focus chain, skipping widgets that take no Tab focus or are hidden in the
    // window. If no other widget qualifies, it comes back to w.
    QWidget* next = w->nextInFocusChain();
    while (next != w && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(w->window())))
        next = next->nextInFocusChain();
    return next;
}

// One word as pdftotext places it; yMin is its top edge and grows down the page.
struct Word {
    double yMin;
    QString text;
};

// Words of each page of a PDF, top to bottom, from pdftotext's bounding-box output.
QList<QList<Word>> pdfWords(const QString& pdf) {
    QList<QList<Word>> pages;
    QProcess p;
    // "-" sends pdftotext's output to stdout instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // After a 60-second timeout or a non-zero exit the list is empty, which the page count check
    // then reports.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return pages;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The alternation matches either a page start, which opens a new list, or a word, capturing
    // its yMin and its text.
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page |<word xMin="[^"]*" yMin="([^"]*)"[^>]*>([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Words seen before any page start are dropped.
        if (m.captured(0) == QLatin1String("<page ")) pages.append(QList<Word>());
        else if (!pages.isEmpty()) pages.last().append({m.captured(1).toDouble(), m.captured(2)});
    }
    return pages;
}

}  // namespace

// init() gives each test a fresh temporary folder, a reset state and platform, and a newly opened
// sheet; cleanup() deletes the sheet.
class FrmDruckblattTest : public QObject {
    Q_OBJECT

private:
    // Recreated in init(), so each test writes into an empty folder and the previous QTemporaryDir
    // removes its own.
    std::unique_ptr<QTemporaryDir> dir_;
    // Shared by the sheet and the checks; init() resets it by assignment before each test.
    tarvik::shell::ProgramState state_;
    FakePlatform platform_;
    // QPointer turns null once the sheet is deleted, for example after Esc, so cleanup() then
    // deletes nothing.
    QPointer<frmDruckblatt> form_;

    QPlainTextEdit* text1() { return form_->findChild<QPlainTextEdit*>(QStringLiteral("Text1")); }
    QPushButton* button(const char* name) { return form_->findChild<QPushButton*>(QLatin1String(name)); }
    QString folder() const { return dir_->path(); }

    // The sheet has no parent; it is deleted in cleanup() or by the tests that replace it.
    void open() {
        form_ = new frmDruckblatt(state_, platform_);
        form_->show();
        // Waiting until the window is exposed gives it its real size and position before any
        // geometry is compared.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The platform's folder is set before the state is loaded, and the state is loaded before the
    // sheet opens, so the sheet shows the loaded ProtText.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        state_ = {};
        platform_ = FakePlatform{};
        platform_.folder = folder().toStdString();
        tarvik::shell::MDIForm_LoadState(state_, platform_);
        open();
    }

    void cleanup() { delete form_; }

    void controlsAndCaptions() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Ergebnis-Tabelle (editierbar)"));
        QVERIFY(form_->isWindow());
        QPlainTextEdit* box = text1();
        QVERIFY(box);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(button("cmdClose")->text(), QString::fromUtf8("Schließen <Esc>"));
        QCOMPARE(button("cmdPrint")->text(), QStringLiteral("Liste drucken"));
        QCOMPARE(button("cmdFile")->text(), QStringLiteral("File schreiben (.TXT)"));
        QCOMPARE(button("cmdCtrlC")->text(), QStringLiteral("=> Clipboard Excel-formatiert"));
        QCOMPARE(button("cmdCtrlC")->toolTip(),
                 QString::fromUtf8(" für Excel-Export: kopiert MARKIERTEN Tabellenteil in Clibboard "
                                   "(mit <Strg><C> unformatiert) "));
        // All four buttons share one size, given in twips.
        for (const char* name : {"cmdClose", "cmdPrint", "cmdFile", "cmdCtrlC"})
            QCOMPARE(button(name)->size(), QSize(twips(1660), twips(512)));
        // The print and copy buttons are light green; the close and file buttons are not.
        QCOMPARE(button("cmdPrint")->palette().color(QPalette::Button), tarvik::ui::Hellgruen);
        QCOMPARE(button("cmdCtrlC")->palette().color(QPalette::Button), tarvik::ui::Hellgruen);
        QVERIFY(button("cmdClose")->palette().color(QPalette::Button) != tarvik::ui::Hellgruen);
        QVERIFY(button("cmdFile")->palette().color(QPalette::Button) != tarvik::ui::Hellgruen);

        // Tab order differs from the order on screen.
        QCOMPARE(nextTabStop(box), button("cmdPrint"));
        QCOMPARE(nextTabStop(button("cmdPrint")), button("cmdClose"));
        QCOMPARE(nextTabStop(button("cmdClose")), button("cmdFile"));
        QCOMPARE(nextTabStop(button("cmdFile")), button("cmdCtrlC"));
        QCOMPARE(nextTabStop(button("cmdCtrlC")), box);
        // On screen the order runs Close, Print, File, CtrlC, while Tab visits Print before Close.
        QVERIFY(button("cmdClose")->x() < button("cmdPrint")->x());
        QVERIFY(button("cmdPrint")->x() < button("cmdFile")->x());
        QVERIFY(button("cmdFile")->x() < button("cmdCtrlC")->x());
    }

    void showsProtTextWithCaretAtStart() {
        QCOMPARE(text1()->toPlainText(), withLf(state_.protocol.ProtText));
        // After opening, the caret is at position 0, not at the end of the text.
        QCOMPARE(text1()->textCursor().position(), 0);
        // twips(10000) is the outer frame width, not the inner width.
        QCOMPARE(form_->frameGeometry().width(), twips(10000));
    }

    void layoutFollowsTheWindow_data() {
        // All in twips. The outer size is asked for; the window gets whole pixels of 15 twips.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("closeLeft");
        QTest::addColumn<int>("printLeft");
        QTest::addColumn<int>("fileLeft");
        QTest::addColumn<int>("ctrlCLeft");
        QTest::addColumn<int>("buttonTop");
        QTest::addColumn<int>("left");  // from the left edge of the 12000-twip offscreen screen
        // In these rows textWidth is width minus 100 (rounded to pixels in "start"), neighbouring
        // buttons from cmdPrint on stand 1700 apart, and buttonTop is textHeight plus 170.
        QTest::newRow("wide") << 12000 << 7000 << 11900 << 5735 << 2600 << 4300 << 6000 << 7700 << 5905 << -460;
        QTest::newRow("start") << 10000 << 5412 << 9905 << 4145 << 1602 << 3302 << 5002 << 6702 << 4315 << 1535;
        // The buttons keep 150 from the left edge; cmdPrint alone is held back from the right.
        QTest::newRow("narrow") << 3000 << 4000 << 2900 << 2735 << 150 << 1190 << 2890 << 4590 << 2905 << 8540;
        // In "tiny", textHeight stops at 0 while buttonTop goes negative. In every row, left is
        // 12000 minus width minus about 460; for narrow that is 12000 - 3000 - 460 = 8540.
        QTest::newRow("tiny") << 600 << 900 << 500 << 0 << 150 << -1210 << 490 << 2190 << -200 << 10940;
    }

    void layoutFollowsTheWindow() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, textWidth);
        QFETCH(int, textHeight);
        QFETCH(int, closeLeft);
        QFETCH(int, printLeft);
        QFETCH(int, fileLeft);
        QFETCH(int, ctrlCLeft);
        QFETCH(int, buttonTop);
        QFETCH(int, left);
        // A marking is set before the resize so the check below can see that the reload drops it.
        mark(text1(), QStringLiteral("Tarvik"));
        // resize() sets the inner size, so the frame's extra size is taken off to make the outer
        // size the one asked for.
        const QSize frame = form_->frameGeometry().size() - form_->size();
        form_->resize(QSize(twips(width), twips(height)) - frame);
        // QTRY waits because the window system applies the new geometry through the event loop.
        QTRY_COMPARE(form_->frameGeometry().size(), QSize(twips(width), twips(height)));
        QCOMPARE(text1()->geometry(), QRect(0, 0, twips(textWidth), twips(textHeight)));
        QCOMPARE(button("cmdClose")->pos(), QPoint(twips(closeLeft), twips(buttonTop)));
        QCOMPARE(button("cmdPrint")->pos(), QPoint(twips(printLeft), twips(buttonTop)));
        QCOMPARE(button("cmdFile")->pos(), QPoint(twips(fileLeft), twips(buttonTop)));
        QCOMPARE(button("cmdCtrlC")->pos(), QPoint(twips(ctrlCLeft), twips(buttonTop)));
        // Top right of the screen.
        const QRect screen = form_->screen()->geometry();
        // The offscreen screen is 12000 twips wide, which is the base for the left column.
        QCOMPARE(screen.width(), twips(12000));
        // The window's top edge sits on the screen's top edge.
        QCOMPARE(form_->frameGeometry().topLeft(), QPoint(screen.x() + twips(left), screen.y()));
        // The text is reloaded: marking gone, caret at the start.
        QVERIFY(!text1()->textCursor().hasSelection());
        QCOMPARE(text1()->textCursor().position(), 0);
    }

    // Typing into the box writes to ProtText at once, with LF line breaks stored as CRLF.
    void editsGoIntoProtText() {
        QPlainTextEdit* box = text1();
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("Probe "));
        // The ä is sent as a key event that carries text only, with no key code.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("ä"), Qt::NoModifier);
        QCOMPARE(state_.protocol.ProtText, Kopf + "Probe ä");
        // Return becomes "\r\n" in ProtText.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("x"));
        QCOMPARE(state_.protocol.ProtText, Kopf + "Probe ä\r\nx");
        // A non-breaking blank stays one.
        box->insertPlainText(QString(QChar(0x00A0)));
        QCOMPARE(state_.protocol.ProtText, Kopf + "Probe ä\r\nx\u00A0");

        // A later append continues after the edited text and shows after the refresh.
        tarvik::protocol::SchreibProtModus(state_.protocol, tarvik::mixture::modus(2).protokollTitel);
        const std::string expected =
            Kopf + "Probe ä\r\nx\u00A0\r\n        Umrechnung von Massenanteilen in Stoffmengenanteile\r\n";
        QCOMPARE(state_.protocol.ProtText, expected);
        // refreshText reloads the box from ProtText, and the check after it shows the reload
        // writes nothing changed back.
        form_->refreshText();
        QCOMPARE(boxText(box), withLf(expected));
        QCOMPARE(state_.protocol.ProtText, expected);

        // Deleting everything empties the protocol.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(state_.protocol.ProtText, std::string());
    }

    void mixtureRefreshReachesTheOpenSheet() {
        // The sheet from init() is deleted first so that only the main window's sheet exists.
        // form_ turns null, so cleanup() deletes nothing more.
        delete form_;
        tarvik::ui::MDITarvik main(state_, platform_);
        main.show();
        // Menu entry 1 opens the mixture window whose signal is emitted below.
        main.mnuKonz_Click(1);
        frmDruckblatt* sheet = main.showFrmDruckblatt();
        auto* box = sheet->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        QCOMPARE(box->toPlainText(), withLf(state_.protocol.ProtText));
        int changes = 0;
        connect(box, &QPlainTextEdit::textChanged, this, [&changes] { ++changes; });
        // ProtText changes without going through the box; only the signal below tells the sheet.
        state_.protocol.ProtText += state_.protocol.NeueZeile + "  H2O | 0.5";
        const std::string expected = state_.protocol.ProtText;
        // The mixture window's protokollGeaendert must make the open sheet reload its text.
        emit main.molAndMasse()->protokollGeaendert();
        QCOMPARE(box->toPlainText(), withLf(expected));
        QCOMPARE(state_.protocol.ProtText, expected);
        QCOMPARE(changes, 1);  // one update, no exchange back and forth
    }

    // Marked text becomes spreadsheet text: '|' and ';' become tabs, '-' becomes a blank, '.'
    // becomes ',' only with DezimalKomma, and LF becomes CRLF. For example, "0.25|0.75" gives
    // "0,25\t0,75".
    void exportToClipboard_data() {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("dezimalKomma");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("comma") << "a 0.25|0.75 b" << "0.25|0.75" << true << "0,25\t0,75";
        QTest::newRow("point") << "a 0.25|0.75 b" << "0.25|0.75" << false << "0.25\t0.75";
        QTest::newRow("ruler") << "x\r\n--------\r\ny" << "--------" << true << "        ";
        QTest::newRow("minus and hyphen") << "Stoffmengen- | -1.5" << "Stoffmengen- | -1.5" << false
                                         << "Stoffmengen  \t  1.5";
        QTest::newRow("semicolon") << "x;y" << "x;y" << true << "x\ty";
        QTest::newRow("header") << "  Stoffm.-anteil |" << "Stoffm.-anteil" << true << "Stoffm, anteil";
        // The marking starts after the first line's leading blanks but keeps those of the second,
        // and the clipboard keeps them as marked.
        QTest::newRow("lines") << "  a|b\r\n  0.5|1.5\r\n" << "a|b\n  0.5|1.5\n" << true
                               << "a\tb\r\n  0,5\t1,5\r\n";
    }

    void exportToClipboard() {
        QFETCH(QString, protocol);
        QFETCH(QString, marked);
        QFETCH(bool, dezimalKomma);
        QFETCH(QString, clipboard);
        state_.protocol.ProtText = protocol.toStdString();
        state_.shell.DezimalKomma = dezimalKomma;
        // The box is reloaded from the new ProtText before marking, because mark() searches the
        // box text.
        form_->refreshText();
        mark(text1(), marked);
        QTest::mouseClick(button("cmdCtrlC"), Qt::LeftButton);
        QVERIFY(platform_.clipboard.has_value());
        QCOMPARE(QString::fromStdString(*platform_.clipboard), clipboard);
        QCOMPARE(platform_.clipboardClears, 2);
        QCOMPARE(platform_.messages.size(), size_t{1});
        QCOMPARE(platform_.messages[0].icon, Icon::Information);
        QCOMPARE(platform_.messages[0].title, std::string("in Zwischenablage kopieren"));
        QCOMPARE(platform_.messages[0].text,
                 std::string("Der markierte Text befindet sich nun Excel-formatiert in der Zwischenablage."));
        // Nothing of the protocol changes, and the marking stays.
        QCOMPARE(state_.protocol.ProtText, protocol.toStdString());
        QCOMPARE(text1()->toPlainText(), withLf(protocol.toStdString()));
        // selectedText separates lines with U+2029, which is turned into LF to match the marking
        // as given.
        QCOMPARE(text1()->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'), marked);
    }

    // Without a marking nothing is copied, and the earlier clipboard content "alt" is cleared as
    // well.
    void exportWithoutMarkingIsRefused() {
        platform_.clipboard = "alt";
        QTest::mouseClick(button("cmdCtrlC"), Qt::LeftButton);
        QVERIFY(!platform_.clipboard.has_value());
        QCOMPARE(platform_.messages.size(), size_t{1});
        QCOMPARE(platform_.messages[0].icon, Icon::Critical);
        QCOMPARE(platform_.messages[0].title, std::string("Ausführung nicht möglich"));
        QCOMPARE(platform_.messages[0].text, std::string("Noch keine Markierung vorgenommen! (Ziehen mit der Maus)"));
    }

    void landscapeHint_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("components");
        QTest::addColumn<bool>("hint");
        // Six components need landscape, except in the recipe modes 4 and 5.
        QTest::newRow("mode 0, 5 components") << 0 << 5 << false;
        QTest::newRow("mode 0, 6 components") << 0 << 6 << true;
        QTest::newRow("mode 1, 5 components") << 1 << 5 << false;
        QTest::newRow("mode 1, 6 components") << 1 << 6 << true;
        QTest::newRow("mode 2, 5 components") << 2 << 5 << false;
        QTest::newRow("mode 2, 6 components") << 2 << 6 << true;
        QTest::newRow("mode 3, 5 components") << 3 << 5 << false;
        QTest::newRow("mode 3, 6 components") << 3 << 6 << true;
        QTest::newRow("mode 4, 5 components") << 4 << 5 << false;
        QTest::newRow("mode 4, 6 components") << 4 << 6 << false;
        QTest::newRow("mode 5, 5 components") << 5 << 5 << false;
        QTest::newRow("mode 5, 6 components") << 5 << 6 << false;
    }

    void landscapeHint() {
        QFETCH(int, mode);
        QFETCH(int, components);
        QFETCH(bool, hint);
        state_.mixture.KonzModus = static_cast<int16_t>(mode);
        state_.mixture.Kompzahl = static_cast<int16_t>(components);
        platform_.printerAnswer.reset();  // cancel: quietly nothing
        QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);
        // Exactly one warning appears when hinted, none otherwise.
        QCOMPARE(platform_.messages.size(), size_t{hint ? 1u : 0u});
        if (hint) {
            QCOMPARE(platform_.messages[0].icon, Icon::Warning);
            QCOMPARE(platform_.messages[0].title, std::string("Hinweis"));
            QCOMPARE(platform_.messages[0].text,
                     std::string("Im folgenden Fenster \"Druckereinstellung\" bitte Querformat wählen"));
        }
        // The dialog comes after the hint, with landscape preselected when hinted.
        QCOMPARE(platform_.printerDialogs, std::vector<bool>{hint});
        // With the dialog cancelled, nothing reaches the printer.
        QVERIFY(platform_.printed.empty());
    }

    // 3 copies at 10 lines per page: each copy is 7 empty lines plus 5 text lines, 12 in all. That
    // gives a page of 7 blanks with "1" to "3", then a page with "4" and "5", six pages in one
    // job.
    void printsEveryCopyWithItsMargin() {
        state_.protocol.ProtText = "1\r\n2\r\n3\r\n4\r\n5";
        platform_.printerAnswer = tarvik::platform::PrinterChoice{3, false};
        platform_.linesPerPage = 10;
        QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);
        // All copies go into a single printed job.
        QCOMPARE(platform_.printed.size(), size_t{1});
        const auto& pages = platform_.printed[0];
        QCOMPARE(pages.size(), size_t{6});
        for (std::size_t copy = 0; copy < 3; ++copy) {
            QCOMPARE(pages[2 * copy], (std::vector<std::string>{"", "", "", "", "", "", "", "1", "2", "3"}));
            QCOMPARE(pages[2 * copy + 1], (std::vector<std::string>{"4", "5"}));
        }
        QVERIFY(platform_.messages.empty());
    }

    void printingFailureIsReported() {
        platform_.printerAnswer = tarvik::platform::PrinterChoice{1, false};
        // The fake reports this text as the print error, and the sheet shows it unchanged as the
        // message.
        platform_.printError = "Der Drucker ist nicht bereit.";
        QTest::mouseClick(button("cmdPrint"), Qt::LeftButton);
        QCOMPARE(platform_.messages.size(), size_t{1});
        QCOMPARE(platform_.messages[0].icon, Icon::Critical);
        QCOMPARE(platform_.messages[0].title, std::string("Fehler beim Drucken"));
        QCOMPARE(platform_.messages[0].text, std::string("Der Drucker ist nicht bereit."));
    }

    void savesWithTheOfferedName() {
        // Appended straight to ProtText; the saved file ends with one CRLF more than ProtText.
        state_.protocol.ProtText += "Masse ä | 0.5";
        const QString path = folder() + "/Prot1.TXT";
        // Queued answers for the fake's save dialog; when none is left, the dialog counts as
        // cancelled.
        platform_.fileAnswers.push_back(path.toStdString());
        QTest::mouseClick(button("cmdFile"), Qt::LeftButton);
        QCOMPARE(platform_.saveDialogs.size(), size_t{1});
        const auto& o = platform_.saveDialogs[0];
        QCOMPARE(o.title, std::string("Protokoll speichern unter ..."));
        QCOMPARE(o.filter, std::string("Text (*.TXT)|*.TXT"));
        QCOMPARE(o.defaultExt, std::string("TXT"));
        QCOMPARE(o.initialDir, folder().toStdString());
        QCOMPARE(o.fileName, std::string("Prot1.TXT"));
        QVERIFY(o.overwritePrompt);
        QVERIFY(o.pathMustExist);
        // The ä of ProtText is written as the single byte 0xE4, and one CRLF is added at the end.
        QCOMPARE(fileBytes(path), QByteArray("\r\n        Tarvik-Protokoll vom  06.12.26\r\n        Masse \xE4 | 0.5\r\n"));
        QVERIFY(platform_.messages.empty());
        // Only the file name is kept for the next save, not its folder.
        QCOMPARE(state_.shell.ProtDatei, std::string("Prot1.TXT"));
        // No file with the suffix ".tmp~" is left beside the saved one.
        QVERIFY(!QFile::exists(path + ".tmp~"));
    }

    void anotherFolderThenTheSameNameIsOffered() {
        QVERIFY(QDir(folder()).mkdir(QStringLiteral("Messungen")));
        const QString path = folder() + "/Messungen/a.txt";
        platform_.fileAnswers.push_back(path.toStdString());
        QTest::mouseClick(button("cmdFile"), Qt::LeftButton);
        // The saved content is ProtText plus a closing CRLF.
        QCOMPARE(fileBytes(path), QByteArray::fromStdString(state_.protocol.ProtText + "\r\n"));
        QCOMPARE(state_.shell.ProtDatei, std::string("a.txt"));
        // The next save offers a.txt in the program folder; cancelling writes nothing.
        QTest::mouseClick(button("cmdFile"), Qt::LeftButton);
        QCOMPARE(platform_.saveDialogs.size(), size_t{2});
        QCOMPARE(platform_.saveDialogs[1].fileName, std::string("a.txt"));
        QCOMPARE(platform_.saveDialogs[1].initialDir, folder().toStdString());
        QVERIFY(!QFile::exists(folder() + "/a.txt"));
        QVERIFY(platform_.messages.empty());
    }

    void writeFailureIsReportedAndKeepsTheOldFile() {
        const QString path = folder() + "/Prot1.TXT";
        writeBytes(path, "alter Stand\r\n");
        // A file size limit makes the write fail half-way, also for root.
        struct rlimit before {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // SIGXFSZ's default action ends the process when a write passes the limit. With the signal
        // ignored, the write fails instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        // 4 bytes is far below the length of the text being written.
        small.rlim_cur = 4;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        platform_.fileAnswers.push_back(path.toStdString());
        QTest::mouseClick(button("cmdFile"), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        // Hidden files are included: the failed write leaves no other file in the folder.
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Prot1.TXT")});
        QCOMPARE(platform_.messages.size(), size_t{1});
        QCOMPARE(platform_.messages[0].icon, Icon::Critical);
        QCOMPARE(platform_.messages[0].title, std::string("Fehler beim Abspeichern des Protokolls"));
        // The message names the path that could not be written.
        QVERIFY(platform_.messages[0].text.find(path.toStdString()) != std::string::npos);
        // The old content survives the failed write unchanged.
        QCOMPARE(fileBytes(path), QByteArray("alter Stand\r\n"));
    }

    void escClosesAndKeepsTheText() {
        text1()->setFocus();
        text1()->moveCursor(QTextCursor::End);
        QTest::keyClicks(text1(), QStringLiteral("neu"));
        QTest::keyClick(text1(), Qt::Key_Escape);
        // Esc closes and deletes the sheet, so the QPointer turns null.
        QTRY_VERIFY(form_.isNull());
        QCOMPARE(state_.protocol.ProtText, Kopf + "neu");
        // A new sheet shows ProtText as it was when the old one closed.
        open();
        QCOMPARE(text1()->toPlainText(), withLf(Kopf + "neu"));
    }

    // The real printing path: QtPlatform with its printer set to write a PDF instead of
    // showing the dialog. Checks pages and where each page's first line sits.
    void printsAMultiPageProtocolToPdf() {
        // If pdftotext is not installed, the test fails rather than being skipped.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: run scripts/bootstrap (poppler-utils)");
        // The fake-platform sheet from init() is removed, so the sheet that prints through
        // QtPlatform is the only one.
        delete form_;
        tarvik::platform::QtPlatform qt;
        const QString pdf = folder() + "/prot.pdf";
        // The 3 matches the choice {3, false} used for perPage below and the 3 * pagesPerCopy page
        // count.
        qt.printToPdfWithoutDialog(pdf.toStdString(), 3);
        constexpr int Lines = 150;
        std::string text;
        for (int i = 1; i <= Lines; ++i) {
            if (i > 1) text += "\r\n";
            text += "Zeile " + QString::number(i).rightJustified(3, '0').toStdString();
            // Far wider than the page: cut at the edge, not wrapped onto a further line.
            if (i == 20) text += " " + std::string(400, 'X');
        }
        state_.protocol.ProtText = text;
        state_.mixture.KonzModus = 4;  // no landscape hint, whose message box would wait
        // The new sheet has no parent; form_ takes it, so cleanup() deletes it.
        auto* sheet = new frmDruckblatt(state_, qt);
        form_ = sheet;
        sheet->show();
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);

        // Lines per page are asked of the same platform, with the same choice and font as the
        // print, so the count matches the PDF.
        const int perPage = qt.printLinesPerPage({3, false}, tarvik::protocol::PrintFont, 10);
        QVERIFY2(perPage > 40 && perPage < 100, qPrintable(QString::number(perPage)));
        // Rounded-up division of the 150 lines plus the 7 leading empty lines; at 60 lines per
        // page, (157 + 59) / 60 = 3 pages per copy.
        const int pagesPerCopy = (Lines + 7 + perPage - 1) / perPage;
        // With at least 3 pages per copy, pages 0 and 1 both belong to the first copy, and page 1
        // is a continuation page.
        QVERIFY(pagesPerCopy >= 3);

        const QList<QList<Word>> pages = pdfWords(pdf);
        QCOMPARE(pages.size(), 3 * pagesPerCopy);
        auto firstLine = [&](int page) {
            // A page's first line is its first two words, "Zeile" and the number; a page with
            // fewer than two words gives an empty string.
            return pages[page].size() >= 2 ? pages[page][0].text + ' ' + pages[page][1].text : QString();
        };
        // Page 1 is a continuation page, so it starts with text instead of empty lines.
        const double lineSpacing = pages[1][2].yMin - pages[1][0].yMin;  // "Zeile n" then "Zeile n+1"
        QVERIFY(lineSpacing > 10 && lineSpacing < 13);
        const double top = pages[1][0].yMin;
        for (int page = 0; page < pages.size(); ++page) {
            const int inCopy = page % pagesPerCopy;
            // Copy starts carry the 7 empty lines, continuations start at the top.
            const int firstNumber = inCopy == 0 ? 1 : inCopy * perPage - 7 + 1;
            QCOMPARE(firstLine(page), QStringLiteral("Zeile %1").arg(firstNumber, 3, 10, QLatin1Char('0')));
            const double expectedY = top + (inCopy == 0 ? 7 * lineSpacing : 0.0);
            // A tolerance of half a point absorbs rounding in pdftotext's coordinates.
            QVERIFY2(qAbs(pages[page][0].yMin - expectedY) < 0.5,
                     qPrintable(QStringLiteral("page %1: %2 instead of %3")
                                    .arg(page + 1).arg(pages[page][0].yMin).arg(expectedY)));
        }
        // The long line took one line only.
        double y20 = -1, y21 = -1;
        for (const Word& w : pages[0]) {
            if (w.text == QLatin1String("020")) y20 = w.yMin;
            if (w.text == QLatin1String("021")) y21 = w.yMin;
        }
        QVERIFY(y20 > 0 && y21 > 0);
        QVERIFY(qAbs(y21 - y20 - lineSpacing) < 0.5);
    }

    // A print that cannot start must be reported through the platform's message.
    void printingFailureOfTheRealPrinterIsReported() {
        delete form_;
        tarvik::platform::QtPlatform qt;
        // Printing into a folder that does not exist cannot start.
        qt.printToPdfWithoutDialog((folder() + "/fehlt/prot.pdf").toStdString(), 1);
        // The platform's messages are recorded; its printer is the real one.
        struct Forward : FakePlatform {
            // Not owned; it points to the QtPlatform of this test.
            tarvik::platform::QtPlatform* qt;
            // Printer calls go to the real QtPlatform, while message boxes stay with FakePlatform,
            // which records them instead of showing them.
            std::optional<tarvik::platform::PrinterChoice> printerDialog(bool l) override { return qt->printerDialog(l); }
            int printLinesPerPage(const tarvik::platform::PrinterChoice& c, const std::string& f, int p) override {
                return qt->printLinesPerPage(c, f, p);
            }
            std::string printPages(const tarvik::platform::PrinterChoice& c, const std::string& f, int p,
                                   const std::vector<std::vector<std::string>>& pages) override {
                return qt->printPages(c, f, p, pages);
            }
        } both;
        both.qt = &qt;
        // printProtocol is called directly, without a sheet, with the forwarding platform.
        tarvik::protocol::printProtocol(state_.protocol.ProtText, false, 2, both);
        QCOMPARE(both.messages.size(), size_t{1});
        QCOMPARE(both.messages[0].title, std::string("Fehler beim Drucken"));
        // The text is whatever QtPlatform reports; only that it is not empty is checked.
        QVERIFY(!both.messages[0].text.empty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(FrmDruckblattTest)
#include "frmdruckblatt_test.moc"
