#include "Screens.h"
#include "TimedStart.h"
#include "core/screens/StartUp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (int code = 0; kovrel::runHiddenMode(argc, argv, &code))
        return code;
    kovrel::prepareProgram(QStringLiteral("KovrelPlus"), QStringLiteral("5.0"));
    QApplication app(argc, argv);
    // The chain of modal screens decides when the program ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    kovrel::registerAllScreens();
    kovrel::registerAllCascades();
    kovrel::armTimedStart();
    return kovrel::Main();
}
