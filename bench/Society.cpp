/*
 * Builds the databases the benchmarks run on, in layers: an empty schema, members, their journal,
 * pourings and bills. The members come first, because the journal reads their account numbers from
 * MembersMaster and the closing litres are written into their rows. The pouring text and its value
 * list are made once and used by both addPourings overloads, so a Database and a bare connection
 * get the same rows. yearSociety runs the layers in order and can keep the finished file for
 * copying. Nothing depends on the clock or on an unseeded random source, so a repeated build gives
 * the same figures.
 */
#include "Society.h"

#include "collection/Words.h"
#include "core/NewInstallation.h"
#include "members/Members.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <random>
#include <stdexcept>

using namespace kovrel;

namespace bench {

// Whatever db had open is closed first, since its file may be the one deleted here. A path with no
// file yet is fine: the result of the removal is not looked at.
void newDatabase(Database& db, const QString& path)
{
    db.close();
    QFile::remove(path);
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
}

// Both ends are included, and to below from adds nobody. Each member is entered with cow milk and
// 12.5 opening litres, including every third one, for whom pouringSql later writes buffalo milk.
void addMembers(Database& db, int from, int to)
{
    for (int m = from; m <= to; ++m) {
        members::MemberEntry e;
        e.memberNo = m;
        e.memberName = QStringLiteral("saBaasad %1").arg(m);
        e.city = QStringLiteral("gaava");
        e.animal = members::Cow;
        e.paymentType = members::Cash;
        e.cowOpeningLits = QStringLiteral("12.5");
        if (!members::addMember(db, 1, e))
            throw DbError("a member was not added");
    }
}

// Each member gets 36 ten-day periods of four entries, and two more in every third period: 36 * 4
// + 12 * 2 = 168 rows, so 2,000 members give 336,000.
long long postJournal(Database& db)
{
    QSqlQuery journal(db.handle());
    journal.prepare(
        QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                       "OPR_DR_Code, OPR_CR_Code, OPR_Amount, OPR_VoucherType) VALUES (1, ?, ?, ?, ?, ?, 'J')"));
    // The fixed seed repeats the same draws on each run. One draw is taken per member and period,
    // so the ORDER BY MemberNo below is part of what keeps a member's amounts the same.
    std::mt19937 random(2026);
    // Drawn in whole paise and divided by 100 later: bills run from 100.00 to 9,000.00.
    std::uniform_int_distribution<int> paise(10'000, 900'000);
    // Kept outside the member loop, so numbering on a date runs on from one member to the next; a
    // date not seen before starts at 0 and its first voucher is 1.
    std::map<QDate, int> numbers; // the next voucher number of each date
    long long rows = 0;
    // Values are bound by position, so these calls must keep the order of the column list above.
    auto post = [&](const QDate& date, qint64 dr, qint64 cr, double amount) {
        journal.addBindValue(++numbers[date]);
        journal.addBindValue(date.toString(Qt::ISODate));
        journal.addBindValue(dr);
        journal.addBindValue(cr);
        journal.addBindValue(amount);
        if (!journal.exec())
            throw DbError("journal insert failed");
        ++rows;
    };
    // One transaction for the whole journal, as a commit for each row would dominate the build
    // time.
    Transaction t(db);
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, "
                                                         "AccKhadyaSaleNo FROM MembersMaster ORDER BY MemberNo"))) {
        const qint64 thev = r.value(0).toLongLong(), purchase = r.value(1).toLongLong();
        const qint64 advance = r.value(2).toLongLong(), feed = r.value(3).toLongLong();
        for (int p = 0; p < 36; ++p) {
            // The last day of period p: p = 0 gives 10 April and p = 35 gives 26 March. The sale
            // and advance dates below, four and two days earlier, stay inside the same period.
            const QDate billDate = kYearStart.addDays(10 * p + 9);
            const double bill = paise(random) / 100.0;
            post(billDate, 7, purchase, bill);              // milk bill
            post(billDate, purchase, thev, bill * 0.01);    // deposit
            post(billDate, purchase, feed, bill * 0.05);    // feed recovered
            post(billDate, purchase, advance, bill * 0.02); // advance recovered
            if (p % 3 == 0) {
                post(billDate.addDays(-4), feed, 10, bill * 0.15); // feed sale bill
                post(billDate.addDays(-2), advance, 1, 500);       // advance paid
            }
        }
    }
    t.commit();
    return rows;
}

// The cached file's name carries only the member count, so a file already in the folder is copied
// as it stands, even if the generators have changed since.
long long yearSociety(Database& db, const QString& path, int members)
{
    const QString cacheFolder = qEnvironmentVariable("KOVREL_BENCH_CACHE");
    const QString cached =
        cacheFolder.isEmpty() ? QString() : QDir(cacheFolder).filePath(QStringLiteral("Society%1.db").arg(members));
    if (cached.isEmpty() || !QFileInfo::exists(cached)) {
        // Built under another name and renamed when finished: an interrupted build leaves just the
        // .part file, which the exists test above does not find and the next newDatabase deletes.
        const QString built = cached.isEmpty() ? path : cached + QStringLiteral(".part");
        newDatabase(db, built);
        addMembers(db, 1, members);
        postJournal(db);
        addPourings(db, 1, members, kYearStart, kYearDays);
        if (cached.isEmpty())
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM OtherPaymentReceipt")).toLongLong();
        // No connection may be left on the file while it is renamed and then copied.
        db.close();
        // Only a whole society is kept for the benches after.
        if (!QFile::rename(built, cached))
            throw DbError("cannot keep the society in the bench cache");
    }
    // When the cached file was already there, db may still be open on an earlier database. The old
    // file at path has to go as well, because QFile::copy does not overwrite.
    db.close();
    QFile::remove(path);
    if (!QFile::copy(cached, path))
        throw DbError("cannot copy the society from the bench cache");
    // QFile::copy carries the source's permissions over, so a read-only cached file would
    // otherwise give a copy the benches cannot write.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString error;
    if (!db.open(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM OtherPaymentReceipt")).toLongLong();
}

// The text depends on the number of centres, each taking one placeholder: two give "(0, ?), (1,
// ?)". At least one is needed, as VALUES cannot be empty.
QString pouringSql(int centres)
{
    QString names;
    for (int i = 0; i < centres; ++i)
        names += QStringLiteral("%1(%2, ?)").arg(i ? QStringLiteral(", ") : QString()).arg(i);
    // h spreads the members, days and shifts; a cow's fat runs 3.5 to 5.0 and its SNF 8.0 to 9.0, a
    // buffalo's 6.0 to 8.0 and 8.8 to 9.5; a cow gives 3 to 12 litres a shift, a buffalo 2 to 8.
    return QStringLiteral(
               "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i + 1 < ?), "
               "s(k, word, clock) AS (VALUES (0, ?, '7.05'), (1, ?, '18.10')), "
               "m(no) AS (SELECT ? UNION ALL SELECT no + 1 FROM m WHERE no < ?), "
               "c(k, name) AS (VALUES %1), "
               "p AS (SELECT d.i AS day, s.k AS shift, s.word, s.clock, m.no, m.no % 3 = 0 AS buff, "
               "(m.no * 7919 + d.i * 104729 + s.k * 15485863) % 1000003 AS h FROM d CROSS JOIN s CROSS JOIN m), "
               "q AS (SELECT p.*, CASE WHEN buff THEN 2 + h % 61 / 10.0 ELSE 3 + h % 91 / 10.0 END AS l, "
               "CASE WHEN buff THEN 6 + h / 7 % 21 / 10.0 ELSE 3.5 + h / 7 % 16 / 10.0 END AS fat, "
               "CASE WHEN buff THEN 8.8 + h / 11 % 8 / 10.0 ELSE 8 + h / 11 % 11 / 10.0 END AS snf FROM p), "
               "r AS (SELECT q.*, round(CASE WHEN buff THEN 40 + (fat - 6) * 5 + (snf - 8.8) * 3 ELSE "
               "25 + (fat - 3.5) * 4 + (snf - 8) * 2 END, 2) AS rate FROM q) "
               "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
               "MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, City, CLR, SNF, "
               "CowTransport, BuffTransport, CowCommission, BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) "
               "SELECT 1, date(?, '+' || day || ' days'), word, no, no, 'saBaasad ' || no, CASE WHEN buff THEN ? "
               "ELSE ? END, round(l, 1), round(fat, 1), rate, round(round(l, 1) * rate, 2), 0, clock, "
               "(SELECT name FROM c WHERE c.k = no % ?), round(4 * (snf - 0.21 * fat - 0.36), 1), round(snf, 1), "
               "0, 0, round(l * 0.5, 2), round(l * 0.75, 2), 0, 0, 0, ? FROM r ORDER BY day, shift, no")
        .arg(names);
}

// The order is that of the question marks in pouringSql, the WITH tables before the final SELECT;
// a placeholder added there needs its value at the same place here.
QVariantList pouringValues(int from, int to, const QDate& first, int days, const QStringList& centres)
{
    QVariantList v{days, collection::Morning, collection::Evening, from, to};
    for (const QString& c : centres)
        v << c;
    // The size is cast to int because the bare addPourings binds as numbers only the values whose
    // type is Int.
    v << first.toString(Qt::ISODate) << collection::Buffalo << collection::Cow << int(centres.size())
      << collection::EntryManual;
    return v;
}

namespace {

// The members' closing litres as a year of saves leaves them: the opening and every pouring of the
// animal, to the hundredth (a year's litres stay well inside what the stored figure holds exactly).
const char* const kSettleClosingLitres =
    "UPDATE MembersMaster SET "
    "CowClosingLits = round(ifnull(CowOpeningLits, 0) + (SELECT TOTAL(Liters) FROM MilkCollections m WHERE "
    "m.CompanyId = MembersMaster.CompanyId AND m.MemberNo = MembersMaster.MemberNo AND m.Animal = ?), 2), "
    "BuffClosingLits = round(ifnull(BuffOpeningLits, 0) + (SELECT TOTAL(Liters) FROM MilkCollections m WHERE "
    "m.CompanyId = MembersMaster.CompanyId AND m.MemberNo = MembersMaster.MemberNo AND m.Animal = ?), 2) "
    "WHERE CompanyId = 1 AND MemberNo BETWEEN ? AND ?";

} // namespace

// Works from the opening and the stored pourings, not from the previous closing figure, so running
// it again changes nothing. TOTAL gives 0 for a member without pourings of that animal, where SUM
// would give NULL.
void settleClosingLitres(Database& db, int from, int to)
{
    db.execute(QString::fromLatin1(kSettleClosingLitres), {collection::Cow, collection::Buffalo, from, to});
}

// Opens no transaction of its own; addPourings calls it inside the one that wrote the pourings.
void settleClosingLitres(sqlite3* db, int from, int to)
{
    sqlite3_stmt* settle = nullptr;
    if (sqlite3_prepare_v2(db, kSettleClosingLitres, -1, &settle, nullptr) != SQLITE_OK)
        throw DbError(sqlite3_errmsg(db));
    const QByteArray cow = collection::Cow.toUtf8(), buff = collection::Buffalo.toUtf8();
    sqlite3_bind_text(settle, 1, cow.constData(), int(cow.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(settle, 2, buff.constData(), int(buff.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(settle, 3, from);
    sqlite3_bind_int64(settle, 4, to);
    // An UPDATE returns no rows, so one step runs it to the end. The result is kept so that the
    // statement is finalized on failure too.
    const int settled = sqlite3_step(settle);
    sqlite3_finalize(settle);
    if (settled != SQLITE_DONE)
        throw DbError(sqlite3_errmsg(db));
}

// Bill numbers start at 1 in each call: for members 1 to 2000, member 5 in period 2 gets 2 * 2000
// + 5 = 4005.
long long addBills(Database& db, int from, int to, const QDate& first, int days)
{
    // Days left over after the last full period get no bill: 365 days make 36 periods.
    const int periods = days / 10;
    // Needed because a recursive WITH yields its first row before testing its limit: zero periods
    // would still bill one.
    if (periods <= 0 || to < from)
        return 0;
    // Period k runs from day 10k to day 10k + 9 and is paid on its last day; bills are numbered by period.
    const QString periodsOf =
        QStringLiteral("WITH RECURSIVE p(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM p WHERE k + 1 < ?), "
                       "m(no) AS (SELECT ? UNION ALL SELECT no + 1 FROM m WHERE no < ?) ");
    const QString dates = QStringLiteral("date(?, '+' || (10 * k) || ' days'), date(?, '+' || (10 * k + 9) || ' "
                                         "days'), date(?, '+' || (10 * k + 9) || ' days'), k * ? + no - ? + 1, no, "
                                         "'saBaasad ' || no");
    const QString start = first.toString(Qt::ISODate);
    // One list serves both statements, as both take their placeholders from periodsOf and dates
    // alone. A placeholder added to just one of them would need a list of its own.
    const QVariantList values{periods, from, to, start, start, start, to - from + 1, from};
    Transaction t(db);
    const long long bills = db.execute(periodsOf +
                                           QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, "
                                                          "PaymentDate, TranId, MemberNo, MemberName, City, NetBill) "
                                                          "SELECT 1, ") +
                                           dates + QStringLiteral(", 'gaava', 900 + no % 700 FROM p, m"),
                                       values);
    db.execute(periodsOf +
                   QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                                  "MemberNo, MemberName, NetAmount) SELECT 1, ") +
                   dates + QStringLiteral(", 900 + no % 700 FROM p, m"),
               values);
    t.commit();
    return bills;
}

// Closing litres are settled after the insert and from every pouring stored, so a later call for
// further days also counts the earlier ones. The result counts pourings only: 2,000 members over
// 365 days give 1,460,000.
long long addPourings(Database& db, int from, int to, const QDate& first, int days, const QStringList& centres)
{
    if (to < from)
        return 0;
    Transaction t(db);
    // No days: the members' closing litres are their openings, as a file without pourings holds them.
    const int rows =
        days > 0 ? db.execute(pouringSql(int(centres.size())), pouringValues(from, to, first, days, centres)) : 0;
    settleClosingLitres(db, from, to);
    t.commit();
    return rows;
}

long long addPourings(sqlite3* db, int from, int to, const QDate& first, int days, const QStringList& centres)
{
    // With no days this overload returns before settling, so the closing litres stay as they were.
    // Past this test the SQL would write day 0 even for zero days.
    if (days <= 0 || to < from)
        return 0;
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = pouringSql(int(centres.size())).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        throw DbError(sqlite3_errmsg(db));
    const QVariantList values = pouringValues(from, to, first, days, centres);
    for (int i = 0; i < values.size(); ++i) {
        // Numbers must be bound as integers: SQLite sorts any integer below any text, so a limit
        // bound as text would never stop the recursion in pouringSql.
        if (values[i].typeId() == QMetaType::Int)
            sqlite3_bind_int64(s, i + 1, values[i].toLongLong());
        else {
            const QByteArray text = values[i].toString().toUtf8();
            sqlite3_bind_text(s, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    // The caller must have no transaction open: SQLite does not nest BEGIN, and the COMMIT below
    // would end the caller's.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    const int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw DbError(sqlite3_errmsg(db));
    }
    // Read before settling, whose UPDATE would replace the count with the number of members.
    const long long rows = sqlite3_changes64(db);
    // A failure here takes the pourings back too, so they are not left without matching closing
    // litres.
    try {
        settleClosingLitres(db, from, to);
    } catch (const DbError&) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rows;
}

} // namespace bench
