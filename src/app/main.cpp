// The desktop program: loading the main window is the start of the program.
#include <QApplication>
#include <QStyleFactory>

#include "platform/ui/qtplatform.h"
#include "shell/programstate.h"
#include "shell/ui/mditarvik.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    // Fusion honours the button face and field colours on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    tarvik::shell::ProgramState state;
    tarvik::platform::QtPlatform platform;
    tarvik::ui::MDITarvik window(state, platform);
    platform.setDialogParent(&window);
    window.show();
    return QApplication::exec();
}
