// The built KovrelVer2 started as a user starts it: it makes its installation in its own folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

TEST(ProgramTest, TheProgramMakesItsInstallationInItsOwnFolder)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KovrelVer2"));
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    QTemporaryDir mainHome;
    QTemporaryDir ownHome;
    ASSERT_TRUE(mainHome.isValid() && ownHome.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOVREL_HOME"), mainHome.path());
    env.insert(QStringLiteral("KOVREL_VER2_HOME"), ownHome.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.start();
    ASSERT_TRUE(p.waitForStarted(10000));
    // The start screen waits for a key; the installation is made before it shows.
    const QString working = QDir(ownHome.path()).filePath(QStringLiteral("FinalAccounts.db"));
    for (int i = 0; i < 600 && !QFile::exists(working) && p.state() == QProcess::Running; ++i)
        QThread::msleep(50);
    // The lock is the last thing taken before the start screen; give the program a moment past it.
    QThread::msleep(500);
    const bool running = p.state() == QProcess::Running;
    p.kill();
    p.waitForFinished(10000);
    EXPECT_TRUE(running) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(working));
    EXPECT_TRUE(QFile::exists(QDir(ownHome.path()).filePath(QStringLiteral("PWD.TXT"))));
    EXPECT_FALSE(QFile::exists(QDir(ownHome.path()).filePath(QStringLiteral("ExtraInfo.db"))));
    // Nothing of it lands in the main program's folder.
    EXPECT_EQ(QDir(mainHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}
