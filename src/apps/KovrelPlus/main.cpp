#include "Screens.h"
#include "TimedStart.h"
#include "core/StartUp.h"
#include "platform/ui/DesktopSession.h"

#include <QApplication>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char** argv)
{
    kovrel::skipSessionBusAutolaunch();
#ifdef Q_OS_UNIX
    // Everything the program writes (databases, journals, copies, settings) is for its owner only.
    umask(077);
#endif
    // The names come first: they place the installation folder, which is locked and whose database
    // passwords are checked while the application object and the screens are being set up.
    QApplication::setOrganizationName(QStringLiteral("KovrelPlus"));
    QApplication::setApplicationName(QStringLiteral("KovrelPlus"));
    QApplication::setApplicationVersion(QStringLiteral("5.0"));
    kovrel::startup::beginInBackground();
    QApplication app(argc, argv);
    // The chain of modal screens decides when the program ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    kovrel::registerAllScreens();
    kovrel::armTimedStart();
    return kovrel::Main();
}
