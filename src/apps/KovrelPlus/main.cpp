#include "Screens.h"
#include "core/StartUp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KovrelPlus"));
    QApplication::setApplicationName(QStringLiteral("KovrelPlus"));
    QApplication::setApplicationVersion(QStringLiteral("5.0"));
    // The chain of modal screens decides when the program ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    kovrel::registerAllScreens();
    return kovrel::Main();
}
