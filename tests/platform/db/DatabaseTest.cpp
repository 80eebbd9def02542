#include "platform/db/Database.h"
#include "platform/db/KeyDerivation.h"
#include "platform/db/SchemaLoader.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kovrel;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
    Database db{QStringLiteral("test")};
};

TEST_F(DatabaseTest, OpensOnlyWithTheMatchingPassword)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("Secret1")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    db.close();

    QString error;
    EXPECT_FALSE(db.open(path("a.db"), QStringLiteral("secret1"), &error));
    EXPECT_EQ(error, QString::fromLatin1(Database::kWrongPassword));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.open(path("a.db"), QString(), &error));
    EXPECT_TRUE(db.open(path("a.db"), QStringLiteral("Secret1"), &error)) << error.toStdString();
    EXPECT_TRUE(db.tableExists(QStringLiteral("t")));
}

TEST(KeyDerivation, GivesTheStandardPbkdf2Keys)
{
    // Published PBKDF2-HMAC-SHA-256 vectors (the first three as commonly published, the next two from RFC 7914),
    // and 20,000 rounds, the count of every stored record, worked out apart: keys stored earlier stay valid.
    const struct {
        const char* password;
        const char* salt;
        int iterations;
        int length;
        const char* key;
    } cases[] = {
        {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30"
         "bd5"
         "09112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d"
         "078"
         "478f62b397f33c8d"},
        {"Secret1", "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 20000, 32,
         "c4884cf6d7ef30920058aa6e2143edd634fb1234badcdd078f818671217bee47"},
    };
    for (const auto& c : cases) {
        const QByteArray salt = c.iterations == 20000 ? QByteArray(c.salt, 16) : QByteArray(c.salt);
        EXPECT_EQ(pbkdf2Sha256(QString::fromLatin1(c.password), salt, c.iterations, c.length).toHex(),
                  QByteArray(c.key))
            << c.password << " " << c.iterations;
    }
    // A non-Latin password is taken as its UTF-8 bytes.
    EXPECT_EQ(pbkdf2Sha256(QStringLiteral("\u0930\u092e\u0947\u0936"),
                           QByteArray::fromHex("00112233445566778899aabbccddeeff"), 20000)
                  .toHex(),
              QByteArray("43ae6e02e9f683084849d2af4f08bea8002b797563c0bcf888002a7f63fd656f"));
    EXPECT_TRUE(pbkdf2Sha256(QStringLiteral("password"), QByteArray("salt"), 0).isEmpty());
    EXPECT_TRUE(sameKey(QByteArray("abc"), QByteArray("abc")));
    EXPECT_FALSE(sameKey(QByteArray("abc"), QByteArray("abd")));
    EXPECT_FALSE(sameKey(QByteArray("abc"), QByteArray("abcd")));
    EXPECT_FALSE(sameKey(QByteArray(), QByteArray()));
}

// A database password record written before (salt, key of 20,000 rounds, the count) still opens with its
// password; a record whose round count is out of bounds is refused as a wrong password, without the wait.
TEST_F(DatabaseTest, StoredPasswordRecordsCheckAndAnAbsurdRoundCountIsRefused)
{
    const QString salt = QStringLiteral("00112233445566778899aabbccddeeff");
    const QString key = QStringLiteral("c4884cf6d7ef30920058aa6e2143edd634fb1234badcdd078f818671217bee47");
    const struct {
        qint64 iterations;
        bool opens;
    } cases[] = {{20000, true}, {2000000000, false}, {1000001, false}, {0, false}, {-5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iterations);
        const QString file = path(QStringLiteral("r%1.db").arg(c.iterations));
        ASSERT_TRUE(db.create(file, QStringLiteral("x")));
        db.exec(QStringLiteral("UPDATE DatabaseSecurity SET Salt = ?, KeyHash = ?, Iterations = ?"),
                {salt, key, c.iterations});
        db.close();
        QString error;
        EXPECT_EQ(Database::checkPasswordOf(file, QStringLiteral("Secret1")), c.opens);
        EXPECT_EQ(db.open(file, QStringLiteral("Secret1"), &error), c.opens);
        if (!c.opens) {
            EXPECT_EQ(error, QString::fromLatin1(Database::kWrongPassword));
        }
        db.close();
    }
}

// The check made apart from any connection (start-up runs it on a thread of its own) gives the same
// answers as opening, and an open afterwards finds it made.
TEST_F(DatabaseTest, APasswordCheckedAheadAgreesWithOpening)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("Secret1")));
    db.close();
    QFile junk(path("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    const struct {
        const char* file;
        const char* password;
        bool matches;
    } cases[] = {{"a.db", "Secret1", true},
                 {"a.db", "secret1", false},
                 {"a.db", "", false},
                 {"missing.db", "Secret1", false},
                 {"junk.db", "Secret1", false}};
    for (const auto& c : cases) {
        const QString file = path(QString::fromLatin1(c.file));
        EXPECT_EQ(Database::checkPasswordOf(file, QString::fromLatin1(c.password)), c.matches) << c.file << c.password;
        EXPECT_EQ(db.open(file, QString::fromLatin1(c.password)), c.matches) << c.file << c.password;
        db.close();
    }
    EXPECT_FALSE(QFile::exists(path("missing.db")));
}

TEST_F(DatabaseTest, AMissingFileIsNotCreatedByOpening)
{
    QString error;
    EXPECT_FALSE(db.open(path("missing.db"), QStringLiteral("x"), &error));
    EXPECT_EQ(error, QString::fromLatin1(Database::kFileNotFound));
    EXPECT_FALSE(QFile::exists(path("missing.db")));
}

TEST_F(DatabaseTest, AFileThatIsNotOurDatabaseIsRefused)
{
    QFile f(path("junk.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a database at all, just some text to fill a page");
    f.close();
    QString error;
    EXPECT_FALSE(db.open(path("junk.db"), QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());

    // A plain SQLite file without our password record is refused too.
    Database plain(QStringLiteral("plain"));
    ASSERT_TRUE(plain.create(path("plain.db"), QStringLiteral("p")));
    plain.exec(QStringLiteral("DROP TABLE DatabaseSecurity"));
    plain.close();
    EXPECT_FALSE(db.open(path("plain.db"), QStringLiteral("p"), &error));
}

TEST_F(DatabaseTest, CreateRefusesAnExistingFile)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.close();
    Database other(QStringLiteral("other"));
    EXPECT_FALSE(other.create(path("a.db"), QStringLiteral("q")));
    EXPECT_TRUE(db.open(path("a.db"), QStringLiteral("p")));
}

TEST_F(DatabaseTest, ValuesAreBoundAndDatesStoredAsIsoText)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (name TEXT, d TEXT, n REAL)"));
    const QString tricky = QStringLiteral("O'Brien\"; DROP TABLE t; --");
    db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?, ?)"), {tricky, QDate(2024, 3, 5), 12.5});
    const auto row = db.record(QStringLiteral("SELECT name, d, n FROM t WHERE name = ?"), {tricky});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), tricky);
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("2024-03-05"));
    EXPECT_DOUBLE_EQ(row->value(2).toDouble(), 12.5);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM t WHERE d < ?"), {QDate(2024, 3, 6)}).toInt(), 1);
    EXPECT_EQ(db.records(QStringLiteral("SELECT * FROM t")).size(), 1);
}

// The text a date is bound as, at the edges of the written-out form: padding, the four-digit years, the years
// outside them and no date at all.
TEST(DatabaseBinding, DatesAreBoundAsTheirIsoText)
{
    const struct {
        QDate date;
        QVariant text;
    } cases[] = {
        {QDate(2024, 3, 5), QStringLiteral("2024-03-05")},
        {QDate(2027, 12, 31), QStringLiteral("2027-12-31")},
        {QDate(1000, 1, 1), QStringLiteral("1000-01-01")},
        {QDate(9999, 10, 9), QStringLiteral("9999-10-09")},
        {QDate(999, 7, 20), QDate(999, 7, 20).toString(QStringLiteral("yyyy-MM-dd"))},
        {QDate(10000, 1, 2), QDate(10000, 1, 2).toString(QStringLiteral("yyyy-MM-dd"))},
        {QDate(), QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant bound = Database::bindable(QVariant(c.date));
        EXPECT_EQ(bound, c.text) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(bound.isNull(), !c.date.isValid());
    }
}

TEST_F(DatabaseTest, AFailingStatementThrowsWithTheDriverText)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    EXPECT_THROW(db.exec(QStringLiteral("SELECT * FROM NoSuchTable")), DbError);
    db.close();
    EXPECT_THROW(db.exec(QStringLiteral("SELECT 1")), DbError);
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    try {
        Transaction t(db);
        db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        db.exec(QStringLiteral("INSERT INTO nowhere VALUES (2)"));
        t.commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    EXPECT_FALSE(db.inTransaction());

    {
        Transaction outer(db);
        db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        {
            Transaction inner(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
        } // the inner part alone is undone
        outer.commit();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(x) FROM t")).toInt(), 1);
}

TEST_F(DatabaseTest, AFailedCommitRollsBackAndSaysSo)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (1), (2), (3)"));
    db.exec(QStringLiteral("PRAGMA busy_timeout = 50"));

    Database reader(QStringLiteral("reader"));
    ASSERT_TRUE(reader.open(path("a.db"), QStringLiteral("p")));
    {
        // A read left half-way holds a shared lock, so the commit cannot take the file.
        QSqlQuery cursor = reader.exec(QStringLiteral("SELECT x FROM t"));
        ASSERT_TRUE(cursor.next());

        Transaction t(db);
        db.exec(QStringLiteral("INSERT INTO t VALUES (4)"));
        EXPECT_THROW(t.commit(), DbError);
        EXPECT_FALSE(db.inTransaction());
    }
    // Nothing of the failed transaction stays, and the next one starts and commits.
    EXPECT_EQ(reader.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 3);
    {
        Transaction t(db);
        db.exec(QStringLiteral("INSERT INTO t VALUES (5)"));
        EXPECT_NO_THROW(t.commit());
    }
    EXPECT_EQ(reader.scalar(QStringLiteral("SELECT sum(x) FROM t")).toInt(), 11);
}

// The reads under one read transaction see one state of the file: no writer commits between them. Inside
// another transaction it adds nothing.
TEST_F(DatabaseTest, AReadTransactionHoldsOneStateAcrossItsReads)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    Database writer(QStringLiteral("writer"));
    ASSERT_TRUE(writer.open(path("a.db"), QStringLiteral("p")));
    writer.exec(QStringLiteral("PRAGMA busy_timeout = 50"));
    const auto sum = [this] { return db.scalar(QStringLiteral("SELECT total(x) FROM t")).toInt(); };
    const auto write = [&writer](int x) {
        Transaction t(writer);
        writer.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {x});
        t.commit();
    };
    {
        ReadTransaction read(db);
        EXPECT_TRUE(db.inTransaction());
        EXPECT_EQ(sum(), 1);
        EXPECT_THROW(write(2), DbError);
        EXPECT_EQ(sum(), 1);
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_NO_THROW(write(2));
    EXPECT_EQ(sum(), 3);
    {
        Transaction t(db);
        {
            ReadTransaction read(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES (4)"));
        }
        EXPECT_TRUE(db.inTransaction());
        t.commit();
    }
    EXPECT_EQ(sum(), 7);
}

TEST_F(DatabaseTest, KeptStatementsAreReusedAndNeverLeftMidRead)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    for (int i = 1; i <= 5; ++i)
        db.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {i});
    const int kept = db.keptStatements();
    for (int i = 0; i < 3; ++i) {
        // Reads that stop before the last row, and a pragma, as the routines do them.
        EXPECT_EQ(db.record(QStringLiteral("SELECT x FROM t ORDER BY x"))->value(0).toInt(), 1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT x FROM t WHERE x > ? ORDER BY x"), {i}).toInt(), i + 1);
        EXPECT_EQ(db.userVersion(), 0);
        EXPECT_EQ(db.records(QStringLiteral("SELECT x FROM t WHERE x <= ?"), {i + 1}).size(), i + 1);
        EXPECT_EQ(db.execute(QStringLiteral("UPDATE t SET x = x WHERE x > ?"), {3}), 2);
    }
    EXPECT_EQ(db.keptStatements(), kept + 5);
    // A row's values by position, as a record gives them: a null is a null text.
    const auto row = db.values(QStringLiteral("SELECT x, x * 1.5, 'a' || x, NULL FROM t WHERE x = ?"), {2});
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, QVariantList({2LL, 3.0, QStringLiteral("a2"), QVariant(QMetaType::fromType<QString>())}));
    EXPECT_FALSE(db.values(QStringLiteral("SELECT x FROM t WHERE x = ?"), {99}));

    // A cursor handed out is the caller's own: the same text read meanwhile does not disturb it.
    QSqlQuery cursor = db.exec(QStringLiteral("SELECT x FROM t ORDER BY x"));
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(db.record(QStringLiteral("SELECT x FROM t ORDER BY x"))->value(0).toInt(), 1);
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.value(0).toInt(), 2);
    cursor.finish();

    // No kept statement is active, so a copy of the whole database can be taken.
    EXPECT_NO_THROW(db.exec(QStringLiteral("VACUUM INTO ?"), {path("copy.db")}));
    EXPECT_TRUE(QFile::exists(path("copy.db")));

    db.close();
    EXPECT_EQ(db.keptStatements(), 0);
    ASSERT_TRUE(db.reopen());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 5);
}

// A read handed out as a cursor stays prepared for the next caller, even one reading the same text while
// the first cursor is still open, and a cursor outliving its connection reads nothing.
TEST_F(DatabaseTest, CursorsKeepTheirStatementsPrepared)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER, y TEXT)"));
    for (int i = 1; i <= 3; ++i)
        db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {i, i == 2 ? QVariant() : QVariant(QString::number(i))});
    const QString read = QStringLiteral("SELECT x, y FROM t WHERE x >= ? ORDER BY x");
    const auto sum = [&](int from) {
        int total = 0;
        QSqlQuery q = db.exec(read, {from});
        while (q.next())
            total += q.value(QStringLiteral("x")).toInt();
        return total;
    };
    EXPECT_EQ(sum(1), 6);
    const qint64 prepared = db.authorizedActions();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sum(2), 5);
    EXPECT_EQ(db.authorizedActions(), prepared);

    // Nested over the same text: each cursor reads its own rows, as the driver's record gives them.
    QSqlQuery outer = db.exec(read, {1});
    QStringList pairs;
    while (outer.next()) {
        EXPECT_EQ(outer.record().count(), 2);
        EXPECT_EQ(outer.isNull(1), outer.value(0).toInt() == 2);
        QSqlQuery inner = db.exec(read, {outer.value(0)});
        while (inner.next())
            pairs << outer.value(1).toString() + QLatin1Char('/') + inner.value(0).toString();
    }
    EXPECT_EQ(pairs, QStringList({"1/1", "1/2", "1/3", "/2", "/3", "3/3"}));
    EXPECT_EQ(sum(1), 6);
    const qint64 nested = db.authorizedActions();
    for (int i = 0; i < 3; ++i) {
        QSqlQuery a = db.exec(read, {1});
        QSqlQuery b = db.exec(read, {3});
        ASSERT_TRUE(a.next() && b.next());
        EXPECT_EQ(a.value(0).toInt() + b.value(0).toInt(), 4);
    }
    EXPECT_EQ(db.authorizedActions(), nested);

    // An empty read, a failing one and a write give what the driver gave.
    QSqlQuery none = db.exec(read, {9});
    EXPECT_TRUE(none.isActive());
    EXPECT_EQ(none.record().fieldName(1), QStringLiteral("y"));
    EXPECT_FALSE(none.next());
    EXPECT_THROW(db.exec(QStringLiteral("SELECT nosuch FROM t")), DbError);
    EXPECT_FALSE(db.exec(QStringLiteral("UPDATE t SET y = ? WHERE x = 1"), {QStringLiteral("a")}).isSelect());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT y FROM t WHERE x = 1")).toString(), QStringLiteral("a"));

    // Left mid-read, it holds nothing once the connection closes.
    QSqlQuery open = db.exec(read, {1});
    ASSERT_TRUE(open.next());
    db.close();
    EXPECT_FALSE(open.next());
    EXPECT_FALSE(open.value(0).isValid());
    ASSERT_TRUE(db.reopen());
    EXPECT_EQ(sum(1), 6);
}

TEST_F(DatabaseTest, ReopenUsesTheSameFileAndPassword)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    db.close();
    EXPECT_FALSE(db.isOpen());
    ASSERT_TRUE(db.reopen());
    EXPECT_TRUE(db.tableExists(QStringLiteral("t")));
    // Closed, the file stands alone: no journal beside it.
    db.close();
    EXPECT_FALSE(QFile::exists(path("a.db-journal")));
}

// A commit is the journal's unlink; only EXTRA syncs the folder after it, so a save that returned survives a
// power cut. Every way of opening a connection that writes keeps it.
TEST_F(DatabaseTest, EveryWritingConnectionIsDurableAtCommit)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.close();
    const std::pair<const char*, std::function<bool()>> opens[] = {
        {"create", [&] { return db.create(path("b.db"), QStringLiteral("p")); }},
        {"open", [&] { return db.open(path("a.db"), QStringLiteral("p")); }},
        {"reopen", [&] { return db.open(path("a.db"), QStringLiteral("p")) && db.reopen(); }},
        {"another installation's file", [&] { return db.openWithoutPassword(path("a.db"), false); }},
    };
    for (const auto& [name, open] : opens) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open());
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 3); // EXTRA
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        db.close();
    }
}

// A row read through the kept statements is the record the driver itself gives: the same field names and the
// same values of the same types.
TEST_F(DatabaseTest, RecordsReadAsTheDriverReadsThem)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (n INTEGER, r REAL, s TEXT, b BLOB, d DATE, plain)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (1, 2.5, 'x', x'0102', '2024-03-05', 7)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (NULL, NULL, NULL, NULL, NULL, 'y')"));
    const char* const texts[] = {
        "SELECT * FROM t ORDER BY rowid",
        "SELECT t.n, t.s AS \"quoted\", r * 2 AS twice, plain, NULL AS missing FROM t ORDER BY rowid",
        "SELECT count(*), max(r), group_concat(s) FROM t",
        "SELECT s FROM t WHERE n = 99",
    };
    for (const char* text : texts) {
        const QString sql = QString::fromLatin1(text);
        QSqlQuery driver(db.handle());
        ASSERT_TRUE(driver.exec(sql)) << text << " " << qPrintable(driver.lastError().text());
        QList<QSqlRecord> expected;
        while (driver.next())
            expected.append(driver.record());
        driver.finish();
        for (int round = 0; round < 2; ++round) { // prepared, then kept
            const QList<QSqlRecord> rows = db.records(sql);
            ASSERT_EQ(rows.size(), expected.size()) << text;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                ASSERT_EQ(rows[i].count(), expected[i].count()) << text;
                for (int c = 0; c < rows[i].count(); ++c) {
                    EXPECT_EQ(rows[i].fieldName(c), expected[i].fieldName(c)) << text << " column " << c;
                    EXPECT_EQ(rows[i].value(c), expected[i].value(c)) << text << " column " << c;
                    EXPECT_EQ(rows[i].value(c).metaType(), expected[i].value(c).metaType()) << text << " column " << c;
                    EXPECT_EQ(rows[i].isNull(c), expected[i].isNull(c)) << text << " column " << c;
                }
            }
            const auto first = db.record(sql);
            ASSERT_EQ(first.has_value(), !expected.isEmpty()) << text;
            if (first) {
                EXPECT_EQ(*first, rows.first()) << text;
            }
        }
    }
    // By name, whatever the case, as the screens read them.
    const auto row = db.record(QStringLiteral("SELECT t.n, r AS Rate FROM t WHERE n = ?"), {1});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(QStringLiteral("N")).toInt(), 1);
    EXPECT_DOUBLE_EQ(row->value(QStringLiteral("rate")).toDouble(), 2.5);
    // A column added or renamed meanwhile is read by the kept statement under its new name.
    db.exec(QStringLiteral("ALTER TABLE t ADD COLUMN later TEXT DEFAULT 'z'"));
    const auto widened = db.record(QStringLiteral("SELECT * FROM t ORDER BY rowid"));
    ASSERT_TRUE(widened);
    ASSERT_EQ(widened->count(), 7);
    EXPECT_EQ(widened->fieldName(6), QStringLiteral("later"));
    EXPECT_EQ(widened->value(QStringLiteral("later")).toString(), QStringLiteral("z"));
    db.exec(QStringLiteral("ALTER TABLE t RENAME COLUMN plain TO renamed"));
    const auto renamed = db.record(QStringLiteral("SELECT * FROM t ORDER BY rowid"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->fieldName(5), QStringLiteral("renamed"));
    EXPECT_EQ(renamed->value(QStringLiteral("renamed")).toInt(), 7);
    // A numbered parameter used twice, given a value for each use as the query-plan checks give them, reads
    // as the driver reads it.
    const QString numbered = QStringLiteral("SELECT ?1 + 0 AS a, ?1 * 2 AS b, ?2 AS c");
    const QVariantList values{3, 3, 5};
    QSqlQuery driver(db.handle());
    ASSERT_TRUE(driver.prepare(numbered));
    for (int i = 0; i < int(values.size()); ++i)
        driver.bindValue(i, values[i]);
    ASSERT_TRUE(driver.exec()) << qPrintable(driver.lastError().text());
    ASSERT_TRUE(driver.next());
    const QSqlRecord expected = driver.record();
    driver.finish();
    const QList<QSqlRecord> read = db.records(numbered, values);
    ASSERT_EQ(read.size(), 1);
    for (int c = 0; c < expected.count(); ++c)
        EXPECT_EQ(read[0].value(c), expected.value(c)) << c;
    // A failing read throws, and the statement is ready for the next.
    EXPECT_THROW(db.records(QStringLiteral("SELECT abs(?) FROM t"), {QStringLiteral("x"), 2}), DbError);
    EXPECT_EQ(db.records(QStringLiteral("SELECT abs(?) FROM t"), {-3}).size(), 2);
}

// A cache of a table's rows is dropped when the mark of the table moves: every way a statement of this
// connection can write the table moves it, and reads or writes of other tables do not.
TEST_F(DatabaseTest, TheWriteMarkOfATableMovesWithEveryWriteOfIt)
{
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE Settings (v INTEGER)"));
    db.exec(QStringLiteral("CREATE TABLE other (v INTEGER)"));
    db.exec(QStringLiteral("CREATE TABLE log (v INTEGER)"));
    db.exec(QStringLiteral("CREATE TRIGGER logged AFTER INSERT ON log BEGIN UPDATE Settings SET v = NEW.v; END"));
    db.execute(QStringLiteral("INSERT INTO Settings VALUES (1)"));
    db.execute(QStringLiteral("UPDATE Settings SET v = ?"), {2}); // prepared and kept before the mark is taken
    struct Case {
        const char* what;
        std::function<void()> action;
        bool moves;
    };
    const Case cases[] = {
        {"a kept update run again", [&] { db.execute(QStringLiteral("UPDATE Settings SET v = ?"), {3}); }, true},
        {"an insert through the driver's query", [&] { db.exec(QStringLiteral("INSERT INTO Settings VALUES (4)")); },
         true},
        {"a delete of every row", [&] { db.execute(QStringLiteral("DELETE FROM Settings")); }, true},
        {"a trigger's write", [&] { db.execute(QStringLiteral("INSERT INTO log VALUES (5)")); }, true},
        {"a statement of its own on the connection",
         [&] {
             QSqlQuery q(db.handle());
             ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Settings VALUES (6)")));
         },
         true},
        {"a write read back with its rows",
         [&] { db.records(QStringLiteral("INSERT INTO Settings VALUES (7) RETURNING v")); }, true},
        {"a reopening", [&] { ASSERT_TRUE(db.reopen()); }, true},
        {"reads of it",
         [&] {
             db.scalar(QStringLiteral("SELECT count(*) FROM Settings"));
             db.record(QStringLiteral("SELECT v FROM Settings"));
             db.records(QStringLiteral("SELECT v FROM Settings"));
             db.exec(QStringLiteral("SELECT v FROM Settings")).finish();
         },
         false},
        {"writes of another table",
         [&] {
             db.execute(QStringLiteral("INSERT INTO other VALUES (1)"));
             db.exec(QStringLiteral("DELETE FROM other"));
         },
         false},
        {"a transaction around nothing of it",
         [&] {
             Transaction t(db);
             db.execute(QStringLiteral("UPDATE other SET v = 2"));
             t.commit();
         },
         false},
    };
    for (const Case& c : cases) {
        const qint64 before = db.writesTo(QStringLiteral("Settings"));
        c.action();
        const qint64 after = db.writesTo(QStringLiteral("Settings"));
        EXPECT_EQ(after != before, c.moves) << c.what;
        // The name is the table's, in any case.
        EXPECT_EQ(db.writesTo(QStringLiteral("SETTINGS")), after) << c.what;
    }
}

TEST(SchemaScript, SplitsStatementsKeepingQuotedTextAndDroppingComments)
{
    const QString script = QStringLiteral("-- heading; with a semicolon\n"
                                          "CREATE TABLE a (x TEXT); -- trailing\n"
                                          "INSERT INTO a VALUES ('one; two -- three');\n"
                                          "\n;\n"
                                          "INSERT INTO a VALUES ('it''s')");
    const QStringList statements = splitSqlScript(script);
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements[0], QStringLiteral("CREATE TABLE a (x TEXT)"));
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO a VALUES ('one; two -- three')"));
    EXPECT_EQ(statements[2], QStringLiteral("INSERT INTO a VALUES ('it''s')"));

    // A comment inside a statement leaves a line break; one at the very end leaves nothing.
    EXPECT_EQ(splitSqlScript(QStringLiteral("CREATE TABLE b (x -- the x\n, y);\n-- the end")),
              QStringList{QStringLiteral("CREATE TABLE b (x \n, y)")});
}

TEST_F(DatabaseTest, SchemaIsCreatedInOrderWithItsVersionOrNotAtAll)
{
    const QString schema = path("schema");
    const QString delivered = path("delivered");
    QDir().mkpath(schema);
    QDir().mkpath(delivered);
    auto write = [](const QString& file, const QByteArray& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(schema + "/01-a.sql", "CREATE TABLE a (x INTEGER);");
    write(schema + "/02-b.sql", "CREATE TABLE b (y INTEGER REFERENCES a(x));");
    write(delivered + "/01-rows.sql", "INSERT INTO a VALUES (1); INSERT INTO b VALUES (1);");
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    createSchema(db, schema, delivered, 7);
    EXPECT_EQ(db.userVersion(), 7);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM b")).toInt(), 1);

    // A failing delivered row leaves no half-made schema behind.
    write(delivered + "/02-bad.sql", "INSERT INTO nowhere VALUES (1);");
    Database other(QStringLiteral("other"));
    ASSERT_TRUE(other.create(path("b.db"), QStringLiteral("p")));
    EXPECT_THROW(createSchema(other, schema, delivered, 7), DbError);
    EXPECT_FALSE(other.tableExists(QStringLiteral("a")));
    EXPECT_EQ(other.userVersion(), 0);
}

// A database made before later tables existed gets them, with their delivered rows, and keeps its own.
TEST_F(DatabaseTest, AnOlderDatabaseGetsTheMissingTablesAndNothingElseChanges)
{
    const QString schema = path("schema");
    const QString delivered = path("delivered");
    QDir().mkpath(schema);
    QDir().mkpath(delivered);
    auto write = [](const QString& file, const QByteArray& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(schema + "/01-a.sql", "CREATE TABLE a (x INTEGER);");
    write(delivered + "/01-a.sql", "INSERT INTO a VALUES (1);");
    ASSERT_TRUE(db.create(path("a.db"), QStringLiteral("p")));
    createSchema(db, schema, delivered, 1);
    db.exec(QStringLiteral("DELETE FROM a"));
    db.exec(QStringLiteral("INSERT INTO a VALUES (5)"));

    // A later version adds an index on the old table, a new table with its rows, and a view.
    write(schema + "/01-a.sql", "CREATE TABLE a (x INTEGER);\nCREATE INDEX a_x ON a (x);");
    write(schema + "/02-b.sql", "-- words\nCREATE TABLE \"b\" (y TEXT);\n"
                                "CREATE VIEW b_keep AS SELECT y FROM b;");
    write(delivered + "/02-b.sql", "INSERT INTO b VALUES ('one'); INSERT INTO b VALUES ('two');");
    // Any spelling SQL takes: lower case, quotes, a statement over several lines.
    write(schema + "/03-c.sql", "create unique index if not exists [b_y] on b (y);\ncreate\n  table\n  `c` (z);");
    write(delivered + "/03-c.sql", "insert  into\n`c` values (7);");

    EXPECT_EQ(addMissingSchema(db, schema, delivered), 5);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(z) FROM c")).toString(), QStringLiteral("7"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'b_y'")).toInt(), 1);
    EXPECT_TRUE(db.tableExists(QStringLiteral("b")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM b")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('a_x', 'b_keep')")).toInt(),
              2);
    // The old table's rows are its own: the delivered row is not put back.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(x) FROM a")).toString(), QStringLiteral("5"));

    // Up to date: nothing more is run.
    EXPECT_EQ(addMissingSchema(db, schema, delivered), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM b")).toInt(), 2);
}

// Steps above the stored version run once, in order, and a failing one leaves everything as it was.
TEST_F(DatabaseTest, UpgradeStepsRunOnceAboveTheStoredVersion)
{
    ASSERT_TRUE(db.create(path("u.db"), QStringLiteral("p")));
    db.exec(QStringLiteral("CREATE TABLE t (x TEXT)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES ('a')"));
    db.setUserVersion(1);
    const QList<SchemaStep> steps = {
        {3, {QStringLiteral("UPDATE t SET x = x || '3'")}},
        {1, {QStringLiteral("UPDATE t SET x = x || '1'")}},
        {2, {QStringLiteral("UPDATE t SET x = x || '2'"), QStringLiteral("UPDATE t SET x = x || '2'")}},
    };
    EXPECT_EQ(upgradeSchema(db, steps), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT x FROM t")).toString(), QStringLiteral("a223"));
    EXPECT_EQ(db.userVersion(), 3);
    EXPECT_EQ(upgradeSchema(db, steps), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT x FROM t")).toString(), QStringLiteral("a223"));

    const QList<SchemaStep> failing = {{4, {QStringLiteral("UPDATE t SET x = 'b'")}},
                                       {5, {QStringLiteral("UPDATE missing SET y = 1")}}};
    EXPECT_THROW(upgradeSchema(db, failing), DbError);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT x FROM t")).toString(), QStringLiteral("a223"));
    EXPECT_EQ(db.userVersion(), 3);
}

} // namespace
