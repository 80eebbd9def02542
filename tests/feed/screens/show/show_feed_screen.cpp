// A developer's tool: opens one feed screen by name on the installation in $KOVREL_HOME (made new when
// missing), for the older entry screens and the vendor list that no menu entry reaches.
#include "core/Clock.h"
#include "core/screens/CoreScreens.h"
#include "core/NewInstallation.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "feed/screens/FeedScreens.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: show_feed_screen <screen name>\n");
        return 2;
    }
    kovrel::registerCoreScreens();
    kovrel::registerFeedScreens();
    QString error;
    if (kovrel::NewInstallation::needed() && !kovrel::NewInstallation::create(&error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    if (!kovrel::startup::run())
        return 1;
    if (!kovrel::runtime().gAppDate.isValid())
        kovrel::runtime().gAppDate = kovrel::Clock::today();
    return kovrel::ScreenRegistry::openModal(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
