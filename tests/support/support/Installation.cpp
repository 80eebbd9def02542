/*
 * Gives each test its own installation folder and resets the state that the process shares between
 * tests: the environment variable, run-time state, message service, backup service and clock.
 * SetUp prepares them before the test body and TearDown puts them back.
 */
#include "support/Installation.h"

#include "core/screens/AutoBackup.h"
#include "core/Clock.h"
#include "core/screens/CoreScreens.h"
#include "core/NewInstallation.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "platform/ui/MessageService.h"

#include <QDir>

namespace kovrel::test {

void InstallationTest::SetUp()
{
    // A failed assertion here keeps the test body from running, so nothing is done without a
    // folder.
    ASSERT_TRUE(m_home.isValid());
    qputenv("KOVREL_HOME", QFile::encodeName(m_home.path()));
    resetRunTime();
    registerCoreScreens();
    MessageService::reset();
    // Set after the reset, so that the reset cannot undo it.
    MessageService::setBatchMode(true);
    ScreenRegistry::clearOpened();
    ScreenRegistry::clearRefused();
    watchHandlerFailures();
    Clock::setFixed(fixedNow());
    BackupService::instance().reset();
}

void InstallationTest::TearDown()
{
    BackupService::instance().reset();
    resetRunTime();
    MessageService::reset();
    Clock::clearFixed();
    qunsetenv("KOVREL_HOME");
}

// A failed assertion leaves only this function; the calling test goes on unless it checks for the
// failure.
void InstallationTest::makeNewInstallation()
{
    QString error;
    ASSERT_TRUE(NewInstallation::create(&error)) << error.toStdString();
}

bool InstallationTest::startUp()
{
    return startup::run();
}

// Builds the path only; the file need not exist.
QString InstallationTest::file(const QString& name) const
{
    return QDir(m_home.path()).filePath(name);
}

} // namespace kovrel::test
