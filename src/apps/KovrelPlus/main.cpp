#include "Screens.h"
#include "TimedStart.h"
#include "core/screens/StartUp.h"
#include "platform/ui/DesktopSession.h"
#include "rates/RateChartImport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char** argv)
{
    // The hidden mode in which the program reads one .xls file for the chart import: no installation, no
    // lock, no window; a damaged file can end only this child.
    if (argc == 3 && std::strcmp(argv[1], kovrel::rates::kXlsCellsArgument) == 0) {
        QCoreApplication app(argc, argv);
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return 1;
        return kovrel::rates::writeXlsCells(QString::fromLocal8Bit(argv[2]), out);
    }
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
    kovrel::registerAllCascades();
    kovrel::armTimedStart();
    return kovrel::Main();
}
