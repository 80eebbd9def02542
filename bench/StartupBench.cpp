// Start-up to the main menu: the program (accepting its start and caution screens at once, see
// KOVREL_TIMED_START) beside two bare Qt Widgets programs that open the same databases and read the same
// settings: one shows one window, the other the same windows in the same order (start, caution, menu,
// date), each passed the same way. Measured on a new installation and on one with a year's file (2,000
// members, a year of pourings and journal, the shared generator). All print what they read, which must
// agree. Prints `ratio startup_screen` (the program's first screen against the one window) and
// `ratio startup_same_windows` (to the main menu against the same windows) for the year's file, and the
// same with `_new` for the new installation.

#include "Society.h"

#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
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

// A new installation; with a year, its working database holds members, a year of their pourings and
// their journal.
void generate(const QString& folder, bool year)
{
    qputenv("KOVREL_HOME", QFile::encodeName(folder));
    QString error;
    if (!NewInstallation::create(&error))
        throw std::runtime_error(error.toStdString());
    if (!year)
        return;
    const auto password = readPasswordFile(paths::passwordFile(), &error);
    if (!password)
        throw std::runtime_error(error.toStdString());
    Database db(QStringLiteral("generate"));
    if (!db.open(paths::installedDatabase(), *password, &error))
        throw std::runtime_error(error.toStdString());
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    runtime().gCompanyId = 1;
    bench::addMembers(db, 1, bench::kMembers);
    bench::postJournal(db);
    bench::addPourings(db, 1, bench::kMembers, bench::kYearStart, bench::kYearDays);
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
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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

Run launch(const QString& program, const QString& folder, int copiesExpected = -1, const QStringList& arguments = {})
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
    p.start(program, arguments);
    QByteArray out;
    Run run;
    while (!out.contains("menu ") || !out.endsWith('\n')) {
        if (!p.waitForReadyRead(60000))
            throw std::runtime_error(
                ("no main menu from " + program + ": " + QString::fromUtf8(p.readAllStandardError())).toStdString());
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
        throw std::runtime_error(
            QStringLiteral("%1 start copies made, %2 expected").arg(copies.size()).arg(copiesExpected).toStdString());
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
    double screen; // the first screen against one window
    double same;   // the main menu against the same windows
};

Ratios measure(const char* name, const QString& folder)
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString program = QDir(bin).filePath(QStringLiteral("KovrelPlus"));
    const QString bare = QDir(bin).filePath(QStringLiteral("bare_startup"));
    const QStringList same{QStringLiteral("--same-windows")};
    launch(program, folder, 2); // the page cache warmed for all
    launch(bare, folder, 0);
    launch(bare, folder, 0, same);
    std::vector<double> ours, ourScreen, one, windows;
    for (int i = 0; i < kRuns; ++i) {
        // Which goes first turns, so that no side always follows another.
        Run a, b, c;
        for (int k = 0; k < 3; ++k)
            switch ((i + k) % 3) {
            case 0:
                a = launch(program, folder, 2);
                break;
            case 1:
                b = launch(bare, folder, 0);
                break;
            default:
                c = launch(bare, folder, 0, same);
            }
        if (a.seen != b.seen || a.seen != c.seen)
            throw std::runtime_error(
                ("start-up read " + a.seen + ", the bare programs " + b.seen + " and " + c.seen).toStdString());
        ours.push_back(a.ms);
        ourScreen.push_back(a.screenMs);
        one.push_back(b.ms);
        windows.push_back(c.ms);
    }
    const double mo = median(ours), ms = median(ourScreen), m1 = median(one), mw = median(windows);
    std::printf("%s: database %.0f MB, %s; program to its start screen %.1f ms, to the main menu %.1f ms (the two "
                "checked start copies made in the background); bare program to its one window %.1f ms, through the "
                "same windows to the date window %.1f ms; what all read agreed\n",
                name, double(QFileInfo(paths::installedDatabase()).size()) / 1e6,
                g_display.isEmpty() ? "off screen" : "private X display", ms, mo, m1, mw);
    std::fflush(stdout);
    return {ms / m1, mo / mw};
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
        const QString fresh = QDir(base.path()).filePath(QStringLiteral("new"));
        const QString year = QDir(base.path()).filePath(QStringLiteral("year"));
        generate(fresh, false);
        generate(year, true);
        Display display;
        g_display = display.name();
        qputenv("KOVREL_HOME", QFile::encodeName(fresh));
        const Ratios n = measure("startup_new", fresh);
        qputenv("KOVREL_HOME", QFile::encodeName(year));
        const Ratios y = measure("startup", year);
        std::printf("ratio startup_screen %.2f\n", y.screen);
        std::printf("ratio startup_screen_new %.2f\n", n.screen);
        std::printf("ratio startup_same_windows %.2f\n", y.same);
        std::printf("ratio startup_same_windows_new %.2f\n", n.same);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
