// SIGTERM and SIGHUP (what a logout, a shutdown or a closed terminal sends) as a Qt signal on the
// event loop, so the program can save its session and end as its close box does.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarvik::ui {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; there is one instance per process.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    // On the event loop, once per signal that arrived (SIGTERM or SIGHUP).
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarvik::ui
