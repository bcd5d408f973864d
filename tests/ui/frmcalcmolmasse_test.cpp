// Molar mass calculator and atom table windows, driven through the main window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "fakeplatform.h"
#include "molcalc/atomtabelle.h"
#include "molcalc/ui/frmatomtabelle.h"
#include "molcalc/ui/frmcalcmolmasse.h"
#include "widgets/fenster.h"
#include "app/mditarvik.h"

using namespace tarvik;

// Opens the molar mass calculator only through the main window, the same way a user would.
class FrmCalcMolmasseTest : public QObject {
    Q_OBJECT

private:
    // Members are built in declaration order, so platform and state exist before main is built
    // from them.
    struct Setup {
        test::FakePlatform platform;
        shell::ProgramState state;
        ui::MDITarvik main{state, platform};
        // Null until open(); input() and result() need it set and search the form again on each
        // call.
        ui::frmCalcMolmasse* form = nullptr;
        QLineEdit* input() { return form->findChild<QLineEdit*>(QStringLiteral("txtInputFormel")); }
        QLineEdit* result() { return form->findChild<QLineEdit*>(QStringLiteral("txtMolmasse")); }
        // The main window must be active before the calculator opens so that the calculator can
        // take keyboard focus, as the focus check requires.
        void open() {
            main.show();
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            form = main.showFrmCalcMolmasse();
        }
    };

    static QColor textColor(QLineEdit* e) { return e->palette().color(QPalette::Text); }
    static QColor baseColor(QLineEdit* e) { return e->palette().color(QPalette::Base); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void loadShowsHelpAndPlaceholder() {
        Setup s;
        s.open();
        QCOMPARE(s.form->windowTitle(), QStringLiteral("Molmasse-Rechner"));
        // "< >" is the placeholder shown until a calculation runs, and again after reopening.
        QCOMPARE(s.result()->text(), QStringLiteral("< >"));
        QVERIFY(s.result()->isReadOnly());
        QCOMPARE(s.input()->text(), QString());
        QCOMPARE(s.form->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QString::fromUtf8("Akzeptiert werden alle Atomsymbole des Periodensystems.\n"
                                   "Groß- und Kleinschreibung strikt beachten! (z. B.: Br, Cl, H, nicht BR, CL oder h)\n\n"
                                   "Beispiel: Für Ethanol Eingabe C2H6O oder C2H5OH oder CH3-CH2-OH"));
        // QTRY is used because focus arrives through the event loop after the window is shown.
        QTRY_VERIFY(s.input()->hasFocus());
    }

    void opensWithItsWholeClientArea() {
        Setup s;
        s.open();
        QTRY_COMPARE(s.form->size(), QSize(ui::twips(6264), ui::twips(3768)));
        // The position checked is that of the form's parent widget, the frame the form sits in.
        QCOMPARE(s.form->parentWidget()->pos(), QPoint(ui::twips(400), ui::twips(300)));
    }

    void enterCalculatesAndReopenShowsTheNormalisedFormula() {
        Setup s;
        s.open();
        QTest::keyClicks(s.input(), QStringLiteral("CH3-CH2-OH"));
        // MolFormel follows each keystroke exactly as typed, hyphens included.
        QCOMPARE(s.state.molcalc.MolFormel, std::string("CH3-CH2-OH"));
        QTest::keyClick(s.input(), Qt::Key_Return);
        QCOMPARE(s.result()->text(), QStringLiteral(" 46.06844"));
        QCOMPARE(textColor(s.result()), ui::Schwarz);
        QCOMPARE(baseColor(s.result()), ui::Hellgelb);
        QCOMPARE(s.input()->text(), QStringLiteral("CH3-CH2-OH"));
        // Calculating stores the formula without hyphens, while the input box keeps what was
        // typed.
        QCOMPARE(s.state.molcalc.MolFormel, std::string("CH3CH2OH"));
        // After calculating, the whole input is selected, so the next typing replaces it.
        QTRY_COMPARE(s.input()->selectedText(), s.input()->text());

        QTest::keyClick(s.input(), Qt::Key_Escape);
        // Escape closes the calculator, and its accessor returns null once the window is gone.
        QTRY_VERIFY(s.main.calcMolmasse() == nullptr);
        s.form = s.main.showFrmCalcMolmasse();
        // Reopening fills the input from the stored hyphen-free formula but resets the result to
        // the placeholder.
        QCOMPARE(s.input()->text(), QStringLiteral("CH3CH2OH"));
        QCOMPARE(s.result()->text(), QStringLiteral("< >"));
    }

    void rejectedFormulaIsWhiteOnRedUntilCorrected() {
        Setup s;
        s.open();
        QTest::keyClicks(s.input(), QStringLiteral("BR"));
        // Key_Enter, the keypad key, starts the calculation just as Return does.
        QTest::keyClick(s.input(), Qt::Key_Enter);
        QCOMPARE(s.result()->text(), QString::fromUtf8("Unzulässige Eingabe"));
        QCOMPARE(textColor(s.result()), ui::Weiss);
        QCOMPARE(baseColor(s.result()), ui::Rot);
        // The colours return to black on light yellow with the next valid calculation, here
        // started by the button.
        s.input()->setText(QStringLiteral("Br"));
        QTest::mouseClick(s.form->findChild<QPushButton*>(QStringLiteral("cmdCalcMolmasse")), Qt::LeftButton);
        QCOMPARE(s.result()->text(), QStringLiteral(" 79.904"));
        QCOMPARE(textColor(s.result()), ui::Schwarz);
        QCOMPARE(baseColor(s.result()), ui::Hellgelb);
    }

    void emptyFormulaShowsZero() {
        Setup s;
        s.open();
        QTest::keyClick(s.input(), Qt::Key_Return);
        // An empty formula is calculated rather than refused, giving 0 with the same leading blank
        // as other results.
        QCOMPARE(s.result()->text(), QStringLiteral(" 0"));
    }

    void oneAtomTableOnly() {
        Setup s;
        s.open();
        auto* button = s.form->findChild<QPushButton*>(QStringLiteral("cmdAtomtabelle"));
        QTest::mouseClick(button, Qt::LeftButton);
        // The second click must not open a second table: only one frmAtomtabelle may be among the
        // top-level widgets.
        QTest::mouseClick(button, Qt::LeftButton);
        int tables = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ui::frmAtomtabelle*>(w)) ++tables;
        QCOMPARE(tables, 1);
        ui::frmAtomtabelle* table = s.main.atomtabelle();
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->windowTitle(), QStringLiteral("Molmassen der Atome in kg/kmol (IUPAC 2007)"));
        QString expected = QString::fromStdString(molcalc::atomTabellenText());
        // The table text uses CRLF breaks while QPlainTextEdit holds LF, so the expected text is
        // converted first.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(table->text()->toPlainText(), expected);
        QVERIFY(table->text()->isReadOnly());
        QCOMPARE(table->text()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(table->text()->font().fixedPitch());

        // Narrower than the text: the lines stay unwrapped, the button stays centred.
        table->resize(ui::twips(6000), table->height());
        auto* close = table->findChild<QPushButton*>(QStringLiteral("cmdClose"));
        // The button is centred using integer halves: a 400-pixel window with a 100-pixel button
        // puts it at x = 200 - 50 = 150.
        QTRY_COMPARE(close->x(), table->width() / 2 - close->width() / 2);
        // The text box is twips(100) narrower than the window in total.
        QCOMPARE(table->text()->width(), table->width() - ui::twips(100));
        // The document holds 32 blocks, one per line of the table text.
        QCOMPARE(table->text()->document()->blockCount(), 32);

        QTest::keyClick(table->text(), Qt::Key_Escape);
        // Escape in the text box closes the table and clears the main window's pointer to it.
        QTRY_VERIFY(s.main.atomtabelle() == nullptr);
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(FrmCalcMolmasseTest)
#include "frmcalcmolmasse_test.moc"
