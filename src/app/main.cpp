// The desktop program: loading the main window is the start of the program.
#include <QApplication>
#include <QSessionManager>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include "platform/ui/qtplatform.h"
#include "shell/programstate.h"
#include "widgets/fenster.h"
#include "app/endsignals.h"
#include "app/mditarvik.h"

namespace {

// Fusion, with the menu bar reachable from the keyboard: Alt alone selects it, the arrow
// keys walk the menus and Enter chooses, as users of desktop programs expect.
class TarvikStyle : public QProxyStyle {
public:
    TarvikStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvik.png")));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvik"));
    // Fusion honours the button face and field colours on every platform.
    QApplication::setStyle(new TarvikStyle);
    QApplication::setFont(tarvik::ui::windowFont());

    tarvik::shell::ProgramState state;
#ifdef TARVIK_PACKAGED
    state.shell.SitzungImNutzerordner = true;
#endif
    tarvik::platform::QtPlatform platform;
    tarvik::ui::MDITarvik window(state, platform);
    platform.setDialogParent(&window);
    // The end of the desktop session ends the program as its close box does: the last session
    // is saved. A second signal while a save error is still shown ends it at once.
    tarvik::ui::EndSignals endSignals;
    QObject::connect(&endSignals, &tarvik::ui::EndSignals::received, &window, [&window, &platform] {
        window.ProgrammBeenden();
        platform.endProgram();
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.ProgrammBeenden(); });
    window.show();
    // A session file named on the command line (the desktop's "open with") is loaded once the
    // start-up is complete and the window is up.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, arguments] { window.openArguments(arguments); });
    return QApplication::exec();
}
