// Start-up to the main menu: the program (accepting its start and caution screens at once, see
// KOVREL_TIMED_START) beside a bare Qt Widgets program that opens the same databases, reads the
// same settings and shows one window, on a generated installation of 62 MB and of four times that.
// Both print what they read, which must agree. Prints the medians and one ratio line per size.

#include "core/Installation.h"
#include "core/NewInstallation.h"
#include "core/PasswordFile.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace kovrel;

namespace {

constexpr int kRuns = 9;

// A new installation whose working database holds pourings up to the size asked for.
void generate(const QString& folder, qint64 bytes)
{
    qputenv("KOVREL_HOME", QFile::encodeName(folder));
    QString error;
    if (!NewInstallation::create(&error))
        throw std::runtime_error(error.toStdString());
    const auto password = readPasswordFile(paths::passwordFile(), &error);
    if (!password)
        throw std::runtime_error(error.toStdString());
    Database db(QStringLiteral("generate"));
    if (!db.open(paths::installedDatabase(), *password, &error))
        throw std::runtime_error(error.toStdString());
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    qint64 from = 0;
    while (QFileInfo(paths::installedDatabase()).size() < bytes) {
        Transaction t(db);
        db.exec(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ? + 9999) "
                    "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                    "MemberName, Animal, Liters, Fat, Rate, Amount, City, SNF, CLR) "
                    "SELECT 1, date('2026-04-01', '+' || (i % 250) || ' days'), CASE i % 2 WHEN 0 THEN 'sakaL' ELSE "
                    "'saMQyaakaL' END, i, i % 2000 + 1, 'saBaasad ' || (i % 2000 + 1), CASE i % 3 WHEN 0 THEN 'mhOsa' "
                    "ELSE 'gaaya' END, 2.5 + (i % 70) / 10.0, 3.5 + (i % 40) / 10.0, 28.5 + (i % 90) / 10.0, "
                    "(2.5 + (i % 70) / 10.0) * (28.5 + (i % 90) / 10.0), 'gaava ' || (i % 17), 8.5, 28 FROM n"),
                {from, from});
        t.commit();
        from += 10000;
    }
    db.close();
}

struct Run {
    double screenMs = 0; // the first screen
    double ms = 0;       // the main menu
    QString seen;
};

// A private X display for both programs when the machine has Xvfb, so both pay what a user's
// display costs; else both draw off screen.
class Display {
public:
    Display()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        const int number = 90 + int(QCoreApplication::applicationPid() % 100);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        if (QFileInfo::exists(socket))
            m_name = QStringLiteral(":%1").arg(number);
    }
    ~Display()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

QString g_display;

Run launch(const QString& program, const QString& folder, int copiesExpected = -1)
{
    // Each start finds the display idle: one begun while the display server is still taking down
    // the last program's window waits for it (about 20 ms for the application object).
    QThread::msleep(200);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOVREL_HOME"), folder);
    if (g_display.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), g_display);
    }
    env.insert(QStringLiteral("KOVREL_TIMED_START"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    p.start(program, {});
    QByteArray out;
    Run run;
    while (!out.contains("menu ") || !out.endsWith('\n')) {
        if (!p.waitForReadyRead(60000))
            throw std::runtime_error(("no main menu from " + program + ": " + QString::fromUtf8(p.readAllStandardError()))
                                         .toStdString());
        out += p.readAllStandardOutput();
        if (run.screenMs == 0 && (out.startsWith("screen") || out.startsWith("menu ")))
            run.screenMs = double(timer.nsecsElapsed()) / 1e6;
    }
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    p.waitForFinished(120000);
    const QByteArray line = out.mid(out.indexOf("menu ")).trimmed();
    if (!line.startsWith("menu "))
        throw std::runtime_error(("unexpected output from " + program + ": " + QString::fromUtf8(line)).toStdString());
    run.seen = QString::fromUtf8(line.mid(5));
    // The program's copies would fill the disk over the runs. The menu does not wait for them, but the
    // program ends only once both start copies are made.
    QDir backups(QDir(folder).filePath(QStringLiteral("Backup")));
    const QStringList copies = backups.entryList({QStringLiteral("*.db")}, QDir::Files);
    if (copiesExpected >= 0 && copies.size() != copiesExpected)
        throw std::runtime_error(QStringLiteral("%1 start copies made, %2 expected").arg(copies.size()).arg(copiesExpected)
                                     .toStdString());
    for (const QString& f : backups.entryList(QDir::Files))
        backups.remove(f);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Ratios {
    double menu;
    double screen;
};

Ratios measure(const char* name, const QString& folder)
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString program = QDir(bin).filePath(QStringLiteral("KovrelPlus"));
    const QString bare = QDir(bin).filePath(QStringLiteral("bare_startup"));
    launch(program, folder, 2); // the page cache warmed for both
    launch(bare, folder, 0);
    std::vector<double> ours, theirs, ourScreen;
    for (int i = 0; i < kRuns; ++i) {
        // Which goes first alternates, so that neither side always follows the other.
        Run a, b;
        if (i % 2 == 0) {
            a = launch(program, folder, 2);
            b = launch(bare, folder, 0);
        } else {
            b = launch(bare, folder, 0);
            a = launch(program, folder, 2);
        }
        if (a.seen != b.seen)
            throw std::runtime_error(("start-up read " + a.seen + ", the bare program " + b.seen).toStdString());
        ours.push_back(a.ms);
        ourScreen.push_back(a.screenMs);
        theirs.push_back(b.ms);
    }
    const double mo = median(ours);
    const double ms = median(ourScreen);
    const double mb = median(theirs);
    std::printf("%s: database %.0f MB, %s; program to its start screen %.1f ms, to the main menu %.1f ms (the two "
                "checked start copies made in the background); bare program to its window %.1f ms; what both read agreed\n",
                name, double(QFileInfo(QDir(folder).filePath(QStringLiteral("FinalAccounts.db"))).size()) / 1e6,
                g_display.isEmpty() ? "off screen" : "private X display", ms, mo, mb);
    return {mo / mb, ms / mb};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        // On a RAM-backed folder where there is one, so that neither side waits for the disk (the
        // program's start copies are written meanwhile, and the previous run's are being deleted).
        const QString ram = QStringLiteral("/dev/shm");
        QTemporaryDir base(QFileInfo(ram).isDir() && QFileInfo(ram).isWritable()
                               ? QDir(ram).filePath(QStringLiteral("kovrel-startup-XXXXXX"))
                               : QDir(QDir::tempPath()).filePath(QStringLiteral("kovrel-startup-XXXXXX")));
        const QString small = QDir(base.path()).filePath(QStringLiteral("62MB"));
        const QString large = QDir(base.path()).filePath(QStringLiteral("4x"));
        generate(small, 62LL * 1000 * 1000);
        generate(large, 4 * 62LL * 1000 * 1000);
        Display display;
        g_display = display.name();
        const Ratios r1 = measure("startup", small);
        const Ratios r4 = measure("startup_4x", large);
        std::printf("ratio startup_screen %.2f\n", r1.screen);
        std::printf("ratio startup_screen_4x %.2f\n", r4.screen);
        std::printf("ratio startup %.2f\n", r1.menu);
        std::printf("ratio startup_4x %.2f\n", r4.menu);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
