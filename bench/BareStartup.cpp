// The bare side of the start-up benchmark: a plain Qt Widgets program that opens the same two
// databases, reads the same rows and settings as start-up does, shows one window, prints what it
// read in the same form as the program, and ends.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QSqlDatabase openFile(const QString& name, const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (!db.open())
        std::exit(2);
    return db;
}

class Shown : public QWidget {
public:
    QString seen;

protected:
    void showEvent(QShowEvent*) override
    {
        std::printf("menu %s\n", seen.toUtf8().constData());
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir home(qEnvironmentVariable("KOVREL_HOME"));
    QFile pwd(home.filePath(QStringLiteral("PWD.TXT")));
    if (!pwd.open(QIODevice::ReadOnly))
        return 2;
    pwd.readAll();

    QSqlDatabase db = openFile(QStringLiteral("main"), home.filePath(QStringLiteral("FinalAccounts.db")));
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    q.exec(QStringLiteral("SELECT * FROM CompanySelected"));
    int companyId = 0;
    QString year;
    if (q.next()) {
        companyId = q.value(QStringLiteral("CompanyId")).toInt();
        year = q.value(QStringLiteral("AccountingYear")).toString();
    }
    q.prepare(QStringLiteral("SELECT * FROM AutoSettings WHERE CompanyId = ?"));
    q.addBindValue(companyId);
    q.exec();
    q.next();
    const QStringList sections{QStringLiteral("Master"),       QStringLiteral("Account Voucher"),
                               QStringLiteral("Stock Voucher"), QStringLiteral("Account Report"),
                               QStringLiteral("Stock Report"),  QStringLiteral("Statistical Report"),
                               QStringLiteral("Utilities")};
    QList<int> rights(sections.size(), 0);
    q.exec(QStringLiteral("SELECT * FROM MenuAccessTable"));
    while (q.next()) {
        const qsizetype at = sections.indexOf(q.value(QStringLiteral("MenuName")).toString());
        if (at >= 0)
            rights[at] = q.value(QStringLiteral("AccessYesNo")).toInt();
    }
    int rightsSum = 0;
    for (int r : rights)
        rightsSum += r;

    QSettings settings(home.filePath(QStringLiteral("KovrelPlus.ini")), QSettings::IniFormat);
    const QString role = settings.value(QStringLiteral("Station/InstallRole"), QStringLiteral("SERVER")).toString();
    for (const char* key : {"Sms/Switch", "Sms/Greeting", "Society/Name", "MemberSettings/ShowTransportThresholds",
                            "ExtraInfo/Password"})
        settings.value(QString::fromLatin1(key));

    QSqlDatabase extra = openFile(QStringLiteral("extra"), home.filePath(QStringLiteral("ExtraInfo.db")));
    QSqlQuery e(extra);
    e.exec(QStringLiteral("SELECT * FROM ExtraSetting"));
    QString tempServer = QStringLiteral("NA");
    QString ftp;
    if (e.next()) {
        ftp = e.value(QStringLiteral("FtpServerFolder")).toString();
        tempServer = e.value(QStringLiteral("TempServerPath")).toString();
    }

    Shown window;
    window.seen = QStringLiteral("%1|%2|%3|%4|%5|%6").arg(companyId).arg(year).arg(rightsSum).arg(role, tempServer, ftp);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
