// The program starts without the libraries of its optional features: they are loaded from modules
// beside it when a feature is first used, so the dynamic section must not name them.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LinkedLibrariesTest, TheProgramNamesNoLibraryOfALateLoadedFeature)
{
#ifndef __ELF__
    GTEST_SKIP() << "not an ELF platform";
#else
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        GTEST_SKIP() << "readelf is not installed";
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KovrelPlus"));
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();

    QProcess p;
    p.start(readelf, {QStringLiteral("-d"), program});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList needed;
    static const QRegularExpression line(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    for (auto it = line.globalMatch(QString::fromLocal8Bit(p.readAllStandardOutput())); it.hasNext();)
        needed << it.next().captured(1);
    ASSERT_FALSE(needed.isEmpty());
    // The list was read right: the program does name the Qt it starts with.
    EXPECT_TRUE(std::any_of(needed.cbegin(), needed.cend(), [](const QString& name) {
        return name.startsWith(QLatin1String("libQt6Widgets."));
    })) << needed.join(' ').toStdString();

    for (const char* late : {"libQt6Network.", "libQt6SerialPort.", "libQt6PrintSupport.", "libxlsxwriter.", "libzip.",
                             "libfreexl.", "libudev.", "libminizip.", "libbz2.", "libproxy.", "libgssapi", "libkrb5"}) {
        for (const QString& name : std::as_const(needed))
            EXPECT_FALSE(name.startsWith(QLatin1String(late))) << name.toStdString();
    }
#endif
}

} // namespace
