#include "Screens.h"
#include "core/screens/StartUp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (int code = 0; kovrel::runHiddenMode(argc, argv, &code))
        return code;
    // Before anything reads the installation folder: the previous edition keeps its own.
    kovrel::setEdition(kovrel::Edition::KovrelVer2);
    kovrel::prepareProgram(QStringLiteral("KovrelVer2"), QStringLiteral("2.0"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The same screens as KovrelPlus: its menu opens them by name, in their older form where they have one.
    kovrel::registerAllScreens();
    kovrel::registerAllCascades();
    return kovrel::Main();
}
