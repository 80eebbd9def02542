/*
 * Gives each test its own installation folder, open database and fixed clock, and undoes them
 * afterwards. KOVREL_HOME is set first, as the installation is then created there and its password
 * file and database opened from it.
 */
#include "engine/EngineTest.h"

#include "core/Clock.h"
#include "core/Installation.h"
#include "core/NewInstallation.h"
#include "core/PasswordFile.h"

namespace kovrel::test {

void EngineTest::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    qputenv("KOVREL_HOME", QFile::encodeName(m_home.path()));
    Clock::setFixed(fixedNow());
    QString error;
    ASSERT_TRUE(NewInstallation::create(&error)) << error.toStdString();
    const auto password = readPasswordFile(paths::passwordFile(), &error);
    ASSERT_TRUE(password.has_value()) << error.toStdString();
    ASSERT_TRUE(m_db.open(paths::workingDatabase(), *password, &error)) << error.toStdString();
}

void EngineTest::TearDown()
{
    m_db.close();
    Clock::clearFixed();
    qunsetenv("KOVREL_HOME");
}

} // namespace kovrel::test
