/*
 * Exports the working database to a transfer file, imports it back, and checks that a refused
 * exchange changes nothing. Each test puts a file into a temporary folder through exportTo,
 * makeFile or plain bytes, then calls importFrom with the company and year it expects. Row counts
 * in the working database show which data is in place afterwards, and the BeforeImport files in
 * the Backup folder show whether a replaced database was kept.
 */
#include "CollectionFixture.h"

#include "collection/ShiftExchange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace kovrel::test {
namespace {

using namespace collection;

// The temporary folder plays the part of the medium that carries the file; QTemporaryDir removes
// it with its contents when the test object goes.
class ShiftExchangeTest : public CollectionTest {
protected:
    QString transfer() const { return QDir(stick.path()).filePath(TransferFile); }
    // A file made by hand: SQL run on a new SQLite file.
    void makeFile(const char* sql)
    {
        // sqlite3_open creates the file when it is absent. The ASSERT macros return from the
        // enclosing function, which is why makeFile returns void.
        sqlite3* d = nullptr;
        ASSERT_EQ(sqlite3_open(transfer().toUtf8().constData(), &d), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(d, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // The handle must be gone before the program's own code replaces or reads the file.
        sqlite3_close(d);
    }
    QString year() { return value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString(); }
    QTemporaryDir stick;
};

TEST_F(ShiftExchangeTest, ExportedFileComesBackWholeAndReplacesTheWorkingDatabase)
{
    addMember(15, QStringLiteral("raama"));
    PouringStore(db(), 1).save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), {});
    // An old transfer file is replaced.
    makeFile("CREATE TABLE Old (x)");
    ASSERT_TRUE(exportTo(db(), stick.path()).ok);
    EXPECT_TRUE(transferFileProblem(transfer(), 1, year()).isEmpty());
    // Saved after the export, so only the working database has it. The count falling from 2 to 1
    // then proves that the file's data took over.
    PouringStore(db(), 1).save(pouring(2, 15, QStringLiteral("raama"), 5, 4.5, 30), {});
    ASSERT_EQ(count(QStringLiteral("MilkCollections")), 2);
    const ExchangeResult r = importFrom(db(), stick.path(), 1, year(), QDir(home()).filePath(QStringLiteral("Backup")));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // The database it replaced was kept.
    EXPECT_EQ(
        QDir(QDir(home()).filePath(QStringLiteral("Backup"))).entryList({QStringLiteral("BeforeImport*.db")}).size(),
        1);
}

// A transfer file the program has open is neither written over nor taken in: each says so, and both
// databases stay as they were.
TEST_F(ShiftExchangeTest, ATransferFileTheProgramHasOpenIsLeftAlone)
{
    addMember(15, QStringLiteral("raama"));
    // Exported before the pouring is saved: the file holds 0 pourings and the working database 1,
    // so a copy in either direction would show in the counts below.
    ASSERT_TRUE(exportTo(db(), stick.path()).ok);
    PouringStore(db(), 1).save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), {});
    // A second connection under its own name, kept open through both attempts.
    Database open(QStringLiteral("openTransfer"));
    ASSERT_TRUE(open.openWithoutPassword(transfer(), false));
    const QString backups = QDir(home()).filePath(QStringLiteral("Backup"));
    // Both calls run, export first, before the loop body sees either result.
    for (const ExchangeResult& r : {exportTo(db(), stick.path()), importFrom(db(), stick.path(), 1, year(), backups)}) {
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QStringLiteral("the program has open"))) << r.message.toStdString();
    }
    EXPECT_EQ(open.scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections")).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    // A refused import must stop before it makes its backup. The list is also empty if the folder
    // was never created.
    EXPECT_TRUE(QDir(backups).entryList({QStringLiteral("BeforeImport*.db")}).isEmpty());
}

TEST_F(ShiftExchangeTest, ABadTransferFileIsRefusedWithItsReasonAndNothingChanges)
{
    // make builds the file, company is the one importFrom is told to expect, and reason is a part
    // of the message. The last case exports a sound file of company 1 and asks for company 2.
    struct Case {
        const char* name;
        std::function<void()> make;
        int company;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [] {}, 1, "There is no transfer file"},
        {"not a database",
         [this] {
             // f closes at the end of the lambda, so the bytes are on disk before importFrom looks
             // at them.
             QFile f(transfer());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a database at all, just some bytes that fill a page or so");
         },
         1, "is damaged"},
        {"no pourings", [this] { makeFile("CREATE TABLE MembersMaster (x); CREATE TABLE CompanySelected (y)"); }, 1,
         "has no MilkCollections table"},
        {"another company", [this] { ASSERT_TRUE(exportTo(db(), stick.path()).ok); }, 2,
         "belongs to another company or year"},
    };
    addMember(15, QStringLiteral("raama"));
    for (const Case& c : cases) {
        // Clears the previous case's file; the missing case relies on this, as its make does
        // nothing.
        QFile::remove(transfer());
        c.make();
        const ExchangeResult r =
            importFrom(db(), stick.path(), c.company, year(), QDir(home()).filePath(QStringLiteral("Backup")));
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.message.contains(QString::fromLatin1(c.reason))) << c.name << ": " << r.message.toStdString();
        EXPECT_TRUE(db().isOpen()) << c.name;
        EXPECT_EQ(count(QStringLiteral("MembersMaster")), 1) << c.name;
    }
}

} // namespace
} // namespace kovrel::test
