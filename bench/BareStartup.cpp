// The bare side of the start-up benchmark: a plain Qt Widgets program that opens the same two
// databases, reads the same rows and settings as start-up does, shows one window, prints what it
// read in the same form as the program, and ends. With --same-windows it shows the windows the program
// shows on its way to the main menu, in the same order, each left the way the timed program leaves it:
// the start window (its Start button pressed once it shows), the caution window (Accept), the main menu
// built with its lists and, from the menu, the date window; it ends when the date window shows.
// Both databases are protected by their passwords as the program's are: each file's stored salt and key
// checked against its password by PBKDF2-SHA256, on a thread of its own beside the reads, as start-up does.

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QWidget>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <future>

namespace {

QSqlDatabase openFile(const QString& name, const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (!db.open())
        std::exit(2);
    QSqlQuery pragmas(db);
    pragmas.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    pragmas.exec(QStringLiteral("PRAGMA synchronous=EXTRA"));
    return db;
}

// The password file's text: one character a line, each moved up by the key on its last line.
QString passwordOf(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || lines.last().isEmpty())
        std::exit(2);
    const int key = static_cast<unsigned char>(lines.last().at(0));
    QString password;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        password += QChar(static_cast<unsigned char>(lines[i].at(0)) - key);
    return password;
}

// Whether the password derives the key the file keeps.
bool passwordMatches(const QString& path, const QString& password)
{
    sqlite3* db = nullptr;
    bool same = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Salt, KeyHash, Iterations FROM DatabaseSecurity", -1, &q, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW) {
            const QByteArray salt = QByteArray::fromHex(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
            const QByteArray stored = QByteArray::fromHex(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
            const int iterations = sqlite3_column_int(q, 2);
            const QByteArray secret = password.toUtf8();
            QByteArray key(stored.size(), '\0');
            same = !stored.isEmpty() && iterations > 0 &&
                   PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), int(key.size()),
                                     reinterpret_cast<unsigned char*>(key.data())) == 1 &&
                   CRYPTO_memcmp(key.constData(), stored.constData(), size_t(key.size())) == 0;
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return same;
}

void printSeen(const QString& seen)
{
    std::printf("menu %s\n", seen.toUtf8().constData());
    std::fflush(stdout);
    std::_Exit(0);
}

// A dialog whose button is pressed as soon as it shows.
class Passed : public QDialog {
public:
    QPushButton* button = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        QTimer::singleShot(0, button, &QPushButton::click);
    }
};

// The last window: what was read is printed once it shows.
class DateWindow : public QDialog {
public:
    QString seen;

protected:
    void showEvent(QShowEvent*) override { printSeen(seen); }
};

void startWindow(const QString& backupFolder)
{
    Passed w;
    w.setWindowTitle(QStringLiteral("About KovrelPlus"));
    auto* layout = new QVBoxLayout(&w);
    auto* title = new QLabel(QStringLiteral("KovrelPlus"), &w);
    QFont big = title->font();
    big.setPointSize(24);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    for (const QString& line :
         {QStringLiteral("Milk collection and accounts for co-operative societies"),
          QStringLiteral("Present automatic backup path:"), backupFolder, QStringLiteral("Version 5.0")})
        layout->addWidget(new QLabel(line, &w));
    auto* buttons = new QHBoxLayout;
    w.button = new QPushButton(QStringLiteral("Start"), &w);
    buttons->addWidget(w.button);
    buttons->addWidget(new QPushButton(QStringLiteral("E&xit"), &w));
    buttons->addWidget(new QPushButton(QStringLiteral("System &Backup"), &w));
    layout->addLayout(buttons);
    QObject::connect(w.button, &QPushButton::clicked, &w, &QDialog::accept);
    w.button->setFocus();
    w.exec();
}

void cautionWindow()
{
    Passed w;
    w.setWindowTitle(QStringLiteral(" Caution !"));
    auto* text = new QLabel(
        QStringLiteral("It is necessary that You should take BACKUP of Company Data frequently on ReWritable CD "
                       "(Recommended)\nWe have given the facility to take the backup on Hard Disk / Floppy and CD "
                       "also ( with the help of CD Writer)\nWe (Developer) will not take any responsibility for the "
                       "loss of data."),
        &w);
    text->setWordWrap(true);
    w.button = new QPushButton(QStringLiteral("&Accept"), &w);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(w.button);
    buttons->addWidget(new QPushButton(QStringLiteral("&Reject"), &w));
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(text);
    layout->addLayout(buttons);
    w.setMinimumWidth(533);
    QObject::connect(w.button, &QPushButton::clicked, &w, &QDialog::accept);
    w.button->setFocus();
    w.exec();
}

// The main menu: its title, date and lists; the date window opens from it as it is built.
class MenuWindow : public QDialog {
public:
    MenuWindow(const QString& company, const QString& seen)
    {
        setWindowTitle(QStringLiteral("Main Menu"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(company, this));
        layout->addWidget(new QLabel(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), this));
        auto* lists = new QHBoxLayout;
        auto* main = new QListWidget(this);
        const QStringList sections{QStringLiteral("Master"),        QStringLiteral("Account Voucher"),
                                   QStringLiteral("Stock Voucher"), QStringLiteral("Account Report"),
                                   QStringLiteral("Stock Report"),  QStringLiteral("Statistical Report"),
                                   QStringLiteral("Utilities"),     QStringLiteral("Exit")};
        main->addItems(sections);
        lists->addWidget(main);
        for (int s = 0; s < 7; ++s) {
            auto* entries = new QListWidget(this);
            for (int e = 0; e < 12; ++e)
                entries->addItem(QStringLiteral("%1 %2").arg(sections[s]).arg(e + 1));
            entries->hide();
            lists->addWidget(entries);
        }
        layout->addLayout(lists);
        main->setCurrentRow(0);
        main->setFocus();
        DateWindow date;
        date.seen = seen;
        date.setWindowTitle(QStringLiteral("Date"));
        auto* dateLayout = new QHBoxLayout(&date);
        dateLayout->addWidget(new QLabel(QStringLiteral("idnaaMk"), &date));
        auto* box = new QLineEdit(&date);
        box->setInputMask(QStringLiteral("99/99/9999;_"));
        dateLayout->addWidget(box);
        dateLayout->addWidget(new QPushButton(QStringLiteral("puZo"), &date));
        date.exec();
    }
};

class Shown : public QWidget {
public:
    QString seen;

protected:
    void showEvent(QShowEvent*) override { printSeen(seen); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir home(qEnvironmentVariable("KOVREL_HOME"));
    QFile pwd(home.filePath(QStringLiteral("PWD.TXT")));
    if (!pwd.open(QIODevice::ReadOnly))
        return 2;
    const QString password = passwordOf(pwd.readAll());
    const QString mainPath = home.filePath(QStringLiteral("FinalAccounts.db"));
    const QString extraPath = home.filePath(QStringLiteral("ExtraInfo.db"));
    std::future<bool> mainChecked = std::async(std::launch::async, passwordMatches, mainPath, password);

    QSqlDatabase db = openFile(QStringLiteral("main"), mainPath);
    QSqlQuery q(db);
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
    const QStringList sections{QStringLiteral("Master"),        QStringLiteral("Account Voucher"),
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
    for (const char* key : {"Sms/Switch", "Sms/Greeting", "Society/Name", "MemberSettings/ShowTransportThresholds"})
        settings.value(QString::fromLatin1(key));
    std::future<bool> extraChecked =
        std::async(std::launch::async, passwordMatches, extraPath,
                   settings.value(QStringLiteral("ExtraInfo/Password"), QStringLiteral("hurlo5172")).toString());

    QSqlDatabase extra = openFile(QStringLiteral("extra"), extraPath);
    QSqlQuery e(extra);
    e.exec(QStringLiteral("SELECT * FROM ExtraSetting"));
    QString tempServer = QStringLiteral("NA");
    QString ftp;
    if (e.next()) {
        ftp = e.value(QStringLiteral("FtpServerFolder")).toString();
        tempServer = e.value(QStringLiteral("TempServerPath")).toString();
    }

    // A file whose password does not match is not read on.
    if (!mainChecked.get() || !extraChecked.get())
        return 2;
    const QString seen =
        QStringLiteral("%1|%2|%3|%4|%5|%6").arg(companyId).arg(year).arg(rightsSum).arg(role, tempServer, ftp);
    if (argc > 1 && QByteArray(argv[1]) == "--same-windows") {
        QApplication::setQuitOnLastWindowClosed(false);
        startWindow(home.filePath(QStringLiteral("Backup")));
        cautionWindow();
        MenuWindow menu(QStringLiteral("%1 %2").arg(companyId).arg(year), seen);
        return 3; // the date window ends the program when it shows
    }
    Shown window;
    window.seen = seen;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
