// A developer's tool: opens one collection report screen by name on the installation in $KOVREL_HOME (made new
// when missing), for screens that no menu entry reaches here: the search and the absent list open from the
// fat-only entry screens, the MIS screen only when the statistics entry is switched on.
//   show_reports_screen <screen name> [report type] [SMS switch ON or OFF]
#include "core/Clock.h"
#include "core/screens/CoreScreens.h"
#include "core/NewInstallation.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "reports/screens/ReportsScreens.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: show_reports_screen <screen name> [report type] [ON|OFF]\n");
        return 2;
    }
    kovrel::registerCoreScreens();
    kovrel::registerReportsScreens();
    QString error;
    if (kovrel::NewInstallation::needed() && !kovrel::NewInstallation::create(&error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    if (!kovrel::startup::run())
        return 1;
    kovrel::RunTimeState& rt = kovrel::runtime();
    if (!rt.gAppDate.isValid())
        rt.gAppDate = kovrel::Clock::today();
    kovrel::HandOver handOver;
    if (argc > 2)
        handOver.reportType = QString::fromLocal8Bit(argv[2]);
    if (argc > 3)
        rt.gSmsSwitch = QString::fromLocal8Bit(argv[3]);
    return kovrel::ScreenRegistry::openModal(QString::fromLocal8Bit(argv[1]), handOver) ==
                   kovrel::ScreenRegistry::Opened::Shown
               ? 0
               : 1;
}
