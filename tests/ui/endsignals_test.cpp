// SIGTERM and SIGHUP reach the event loop as EndSignals::received, once per signal, and the
// signal handler itself does nothing else.
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

#include "app/endsignals.h"

class EndSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void eachSignalArrivesOnTheEventLoop() {
        tarvik::ui::EndSignals signale;
        QSignalSpy spy(&signale, &tarvik::ui::EndSignals::received);
        QVERIFY(std::raise(SIGTERM) == 0);
        QCOMPARE(spy.count(), 0);  // nothing runs inside the handler
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), SIGTERM);
        QVERIFY(std::raise(SIGHUP) == 0);
        QVERIFY(std::raise(SIGTERM) == 0);
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(spy.at(1).at(0).toInt(), SIGHUP);
        QCOMPARE(spy.at(2).at(0).toInt(), SIGTERM);
    }
};

QTEST_MAIN(EndSignalsTest)
#include "endsignals_test.moc"
