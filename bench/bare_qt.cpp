// A bare Qt 6 Widgets program of the same shape as Tarvik's main window (MDI area, menu bar,
// tool bar, status bar), the yardstick for Tarvik's start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    window.setCentralWidget(new QMdiArea(&window));
    window.menuBar()->addAction(QStringLiteral("Menu"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Tool"));
    window.statusBar()->showMessage(QStringLiteral("Status"));
    window.resize(600, 640);
    window.show();
    return QApplication::exec();
}
