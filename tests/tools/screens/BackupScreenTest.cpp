#include "ToolsScreensFixture.h"

#include "platform/db/OnlineBackup.h"
#include "platform/db/OpenDatabases.h"
#include "tools/DatabaseCopies.h"
#include "tools/screens/BackupFolder.h"
#include "tools/screens/frmBackup.h"

#include <QLocale>

namespace kovrel::test {
namespace {

class BackupScreenTest : public ToolsScreenTest {
protected:
    QString backupFolder() const { return path(QStringLiteral("Backup")); }
    QString year() { return value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString(); }
    QStringList copies(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral("*.db")}, QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// The name box proposes the regular copy, with an English month name under any language; Enter on the
// backup button makes it, and a second one replaces the first.
TEST_F(BackupScreenTest, RegularCopyByKeys)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    frmBackup w;
    showScreen(w);
    QLocale::setDefault(before);
    const QString name = QStringLiteral("FinalAccounts On 05 March 2021.db");
    EXPECT_EQ(w.Text1->text(), QDir::toNativeSeparators(QDir(backupFolder()).filePath(name)));
    EXPECT_EQ(gBackupPath(), backupFolder());

    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    EXPECT_EQ(copies(backupFolder()), QStringList{name});
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().first().contains(name));
    EXPECT_EQ(onlinebackup::quickCheck(QDir(backupFolder()).filePath(name)), QStringLiteral("ok"));

    db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, 'navaIna')"));
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    EXPECT_EQ(copies(backupFolder()), QStringList{name});
    Database copy(QStringLiteral("regularCopy"));
    ASSERT_TRUE(copy.openWithoutPassword(QDir(backupFolder()).filePath(name), true));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = 'navaIna'")).toInt(), 1);
    EXPECT_EQ(w.File1->count(), 1);
    EXPECT_TRUE(db().isOpen());
}

// The history kind typed in the kind box names the copy after the company-year; any other text is a
// regular copy, and the box shows the regular kind again. An empty name box stops the copy.
TEST_F(BackupScreenTest, KindAndNameBox)
{
    frmBackup w;
    showScreen(w);
    drive::typeInto(w.cmbBackupType, QStringLiteral("ihsTrI"));
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    const QString history = tools::historyCopyName(year(), 1);
    EXPECT_EQ(copies(backupFolder()), QStringList{history});

    drive::typeInto(w.cmbBackupType, QStringLiteral("kahItrI"));
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    EXPECT_EQ(w.cmbBackupType->currentText(), QStringLiteral("rogyaular"));
    EXPECT_EQ(copies(backupFolder()).size(), 2);

    clearMessages();
    drive::typeInto(w.Text1, QString());
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Please check the filename")});
    EXPECT_FALSE(w.Text1->text().isEmpty());
    EXPECT_EQ(copies(backupFolder()).size(), 2);
}

// The folder menu creates one new folder inside the current one and moves there; other names are refused.
TEST_F(BackupScreenTest, CreateFolderFromTheMenu)
{
    frmBackup w;
    showScreen(w);
    QDir(backupFolder()).mkdir(QStringLiteral("Old"));
    struct Case {
        const char* typed;
        bool made;
    } cases[] = {{"", false}, {"../Out", false}, {"a/b", false}, {"Old", false}, {"March", true}};
    for (const Case& c : cases) {
        clearMessages();
        w.setDir1Path(backupFolder());
        MessageService::queueText(QString::fromLatin1(c.typed));
        w.mnuFolder->trigger();
        settle();
        int notices = 0;
        for (const MessageService::Shown& m : MessageService::shown())
            notices += m.kind == MessageService::Kind::Plain;
        EXPECT_EQ(notices == 0, c.made) << c.typed;
        EXPECT_EQ(gBackupPath() != backupFolder(), c.made) << c.typed;
    }
    EXPECT_EQ(gBackupPath(), QDir(backupFolder()).filePath(QStringLiteral("March")));
    EXPECT_TRUE(w.Text1->text().contains(QStringLiteral("March")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Out"))));

    // A copy now lands in the new folder; the folder list climbs back with "..".
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    EXPECT_EQ(copies(gBackupPath()).size(), 1);
    w.Dir1->setCurrentRow(0);
    drive::keyIn(w.Dir1, Qt::Key_Return);
    EXPECT_EQ(gBackupPath(), backupFolder());
}

// The hidden restore asks first, refuses a copy of another company-year, and restores a sound copy
// keeping the old working file.
TEST_F(BackupScreenTest, HiddenRestore)
{
    frmBackup w;
    showScreen(w);
    EXPECT_FALSE(w.cmdRestore->isVisible());
    drive::typeInto(w.cmbBackupType, QStringLiteral("ihsTrI"));
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    const QString copy = QDir(backupFolder()).filePath(tools::historyCopyName(year(), 1));
    db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, 'navaIna')"));

    clearMessages();
    MessageService::queueAnswer(false);
    w.cmdRestore->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = 'navaIna'")).toInt(), 1);

    {
        Database other(QStringLiteral("otherYear"));
        ASSERT_TRUE(other.openWithoutPassword(copy, false));
        other.execute(QStringLiteral("UPDATE CompanySelected SET CompanyId = 3"));
    }
    clearMessages();
    MessageService::queueAnswer(true);
    w.cmdRestore->click();
    ASSERT_EQ(shownTexts().size(), 2);
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("another company or year")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = 'navaIna'")).toInt(), 1);

    {
        Database other(QStringLiteral("backYear"));
        ASSERT_TRUE(other.openWithoutPassword(copy, false));
        other.execute(QStringLiteral("UPDATE CompanySelected SET CompanyId = 1"));
    }
    clearMessages();
    MessageService::queueAnswer(true);
    w.cmdRestore->click();
    ASSERT_TRUE(db().isOpen());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = 'navaIna'")).toInt(), 0);
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("is restored")));
    EXPECT_EQ(QDir(runtime().gBackupFolder).entryList({QStringLiteral("BeforeRestore *.db")}, QDir::Files).size(), 1);
}

// The application backup shows its progress and ends with the completed line only when nothing failed.
TEST_F(BackupScreenTest, ApplicationBackup)
{
    frmBackup w;
    showScreen(w);
    drive::keyIn(w.Command1, Qt::Key_Return);
    EXPECT_EQ(w.lblEntireFiles->text(), QStringLiteral("System Backup process completed!"));
    EXPECT_TRUE(QFileInfo(QDir(runtime().gBackupFolder).filePath(QStringLiteral("ApplicationBackup"))).isDir());

    runtime().gBackupFolder = QString();
    drive::keyIn(w.Command1, Qt::Key_Return);
    EXPECT_TRUE(w.lblEntireFiles->text().startsWith(QStringLiteral("System Backup incomplete")));
}

// The previous edition's screen works in that edition's backup folder, names its regular copy without a
// date and has no application backup.
TEST_F(BackupScreenTest, PreviousEditionVariant)
{
    const QString ver2 = path(QStringLiteral("Ver2Home"));
    qputenv("KOVREL_VER2_HOME", QFile::encodeName(ver2));
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmBackup w;
    showScreen(w);
    EXPECT_FALSE(w.Command1->isVisible());
    EXPECT_FALSE(w.Label4->isVisible());
    drive::keyIn(w.cmdBackup, Qt::Key_Return);
    EXPECT_EQ(copies(QDir(ver2).filePath(QStringLiteral("Backup"))), QStringList{QStringLiteral("FinalAccounts.db")});
    runtime().gVersionText.clear();
    qunsetenv("KOVREL_VER2_HOME");
}

// Walked up from the backup folder into the installation folder, the backup names the working database
// (the previous edition's undated copy) or a company-year file the program has open (a history copy):
// it says so and copies nothing, and the program goes on saving to its working file.
TEST_F(BackupScreenTest, NoBackupOverADatabaseTheProgramHasOpen)
{
    const QString installation = QFileInfo(db().path()).absolutePath();
    ASSERT_EQ(QFileInfo(db().path()).fileName(), QStringLiteral("FinalAccounts.db"));
    struct Case {
        const char* what;
        bool previousEdition;
        QString kind; // typed into the kind box; empty: the regular copy
    } cases[] = {
        {"previous edition, regular copy", true, {}},
        {"history copy", false, QStringLiteral("ihsTrI")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        if (c.previousEdition) {
            qputenv("KOVREL_VER2_HOME", QFile::encodeName(installation));
            runtime().gVersionText = QStringLiteral("Ver 2.0");
        }
        // The company-year file of the history copy's name, open as a switch to that year leaves it.
        const QString yearFile = QDir(installation).filePath(tools::historyCopyName(year(), 1));
        QFile::copy(db().path(), yearFile);
        Database yearOpen(QStringLiteral("yearOpen"));
        ASSERT_TRUE(yearOpen.openWithoutPassword(yearFile, false));
        const QByteArray yearBefore = [&] {
            QFile f(yearFile);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        {
            frmBackup w;
            showScreen(w);
            if (!c.kind.isEmpty())
                drive::typeInto(w.cmbBackupType, c.kind);
            drive::keyIn(w.Dir1, Qt::Key_Home);
            ASSERT_EQ(w.Dir1->currentItem()->text(), QStringLiteral(".."));
            drive::key(Qt::Key_Return);
            EXPECT_TRUE(isSameFile(gBackupPath(), installation)) << gBackupPath().toStdString();
            drive::keyIn(w.cmdBackup, Qt::Key_Return);
            ASSERT_EQ(shownTexts().size(), 1);
            EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("the program has open")))
                << shownTexts().first().toStdString();
        }
        runtime().gVersionText.clear();
        qunsetenv("KOVREL_VER2_HOME");
        QFile f(yearFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), yearBefore);
        db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)"),
                     {QString::fromLatin1(c.what)});
        Database look(QStringLiteral("look"));
        ASSERT_TRUE(look.open(db().path(), runtime().gDbPassword));
        EXPECT_EQ(look.scalar(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = ?"),
                              {QString::fromLatin1(c.what)})
                      .toInt(),
                  1);
        yearOpen.close();
        QFile::remove(yearFile);
    }
}

// The backup folder prompt's one step creates the folder and shows it in the backup screen.
TEST_F(BackupScreenTest, FolderPromptCreatesAndShows)
{
    frmBackup backup;
    showScreen(backup);
    frmMyDialog prompt;
    MessageService::queueText(QStringLiteral("Backup"));
    prompt.CreateBackupFolder(&backup);
    EXPECT_EQ(backup.dir1Path(), QDir(backupFolder()).filePath(QStringLiteral("Backup")));
    EXPECT_EQ(gBackupPath(), backup.dir1Path());
    MessageService::queueText(QStringLiteral("Backup"));
    backup.setDir1Path(backupFolder());
    prompt.CreateBackupFolder(&backup);
    EXPECT_EQ(backup.dir1Path(), backupFolder());
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("exists already")));
}

} // namespace
} // namespace kovrel::test
