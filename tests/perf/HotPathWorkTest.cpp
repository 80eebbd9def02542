#include "accounts/Journal.h"
#include "advances/MemberVoucher.h"
#include "advances/RefundRun.h"
#include "billing/BillPreparation.h"
#include "billing/BillPrinting.h"
#include "billing/BillRun.h"
#include "billing/BillStore.h"
#include "billing/DayLines.h"
#include "billing/PaymentPeriod.h"
#include "billing/Registers.h"
#include "collection/PouringStore.h"
#include "collection/ShiftTotals.h"
#include "collection/Words.h"
#include "core/Installation.h"
#include "core/PasswordFile.h"
#include "engine/EngineTest.h"
#include "engine/WorkCounter.h"
#include "exchange/ExchangeFiles.h"
#include "members/Members.h"
#include "previous-edition/PaymentRun.h"
#include "reports/CollectionReview.h"
#include "reports/MisStatements.h"
#include "sms/BulkCollectionSms.h"

#include <QFile>
#include <QSqlQuery>
#include <ostream>

namespace kovrel::test {
namespace {

using namespace collection;

const QDate kFrom(2026, 12, 1);
const QDate kTo(2026, 12, 10);
const QDate kShiftDay(2026, 12, 11);
// The whole society, as the registers and prints are run.
constexpr qint64 kLastMember = 2000;
constexpr int kMembers = 4;

// A hot path's work: what it does on the database, counted. Most count the whole action; a path that
// must look something up first (the next pouring number) counts only its own part.
using Work = std::function<long long(Database&)>;

Work counted(std::function<void(Database&)> action)
{
    return [action](Database& db) { return workOf(db, [&] { action(db); }); };
}

struct HotPath {
    const char* name;
    std::function<void(Database&)> setup; // on the small society, before it is copied
    Work work;
    // What a year brings to the copy; a year of other pourings and journal rows when unset.
    std::function<void(Database&)> grow = {};
};

void PrintTo(const HotPath& p, std::ostream* os)
{
    *os << p.name;
}

// ---- The small society: four members with their accounts and over-rates, ten days of pourings in
// both shifts, a feed sale, an advance and a deposit each.

void addMembers(Database& db, qint64 first, qint64 last)
{
    for (qint64 no = first; no <= last; ++no) {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = QStringLiteral("sabhaasad %1").arg(no);
        e.animal = members::Both;
        e.paymentType = members::Cash;
        e.fixTransport = members::No;
        e.address = QStringLiteral("987654321%1").arg(no);
        e.city = QStringLiteral("gaava");
        ASSERT_TRUE(members::addMember(db, 1, e));
        db.execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (?, 4.0, 0.25, 0), "
                                  "(?, 6.5, 0, 0.5)"),
                   {no, no});
    }
}

void pour(Database& db, qint64 member, const QDate& date, const QString& shift, int number, const QString& animal,
          double liters, double fat, double rate)
{
    db.execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                              "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, SNF, CLR, City) "
                              "VALUES (1, ?, ?, ?, ?, 'sabhaasad', ?, ?, ?, ?, ?, 8.5, 28, 'gaava')"),
               {date, shift, number, member, animal, liters, fat, rate, liters * rate});
}

void voucher(Database& db, const QDate& date, qint64 dr, qint64 cr, double amount)
{
    JournalRow r;
    r.companyId = 1;
    r.number = Journal::nextNumber(db, date);
    r.date = date;
    r.drCode = dr;
    r.crCode = cr;
    r.amount = amount;
    r.voucherType = vouchertype::kJournal;
    Journal::insertVoucher(db, r);
}

// Members first to last, each with the small society's ten days, feed sale, advance and deposit.
void addSocietyMembers(Database& db, qint64 first, qint64 last)
{
    addMembers(db, first, last);
    Transaction t(db);
    for (qint64 no = first; no <= last; ++no) {
        for (QDate d = kFrom; d <= kTo; d = d.addDays(1)) {
            pour(db, no, d, Morning, int(no), Cow, 10, 4.0, 30);
            pour(db, no, d, Evening, int(no), Buffalo, 6, 6.5, 45);
        }
        const auto m = billing::LoadBillMember(db, 1, no);
        ASSERT_TRUE(m);
        voucher(db, kFrom.addDays(2), m->khadyaSaleAccount, 10, 200);
        voucher(db, kFrom, m->advanceAccount, 1, 1000);
        voucher(db, kFrom, 1, m->thevAccount, 300);
    }
    t.commit();
}

void smallSociety(Database& db)
{
    addSocietyMembers(db, 1, kMembers);
}

// A year before this one: two shifts a day of pourings by members who are not among the society's
// (numbers inside the ranges the registers run over), and the society's bank working against three of
// its own accounts. Nothing of it is any hot path's to read: a member's closing litres sum his own
// pourings, and a run works out the accounts it posts to (cash, milk purchase) from their journal once.
void addYearOfOthers(Database& db)
{
    Transaction t(db);
    db.execute(QStringLiteral("WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 364), m(no) AS "
                              "(SELECT 101 UNION ALL "
                              "SELECT no + 1 FROM m WHERE no < 104), s(shift, animal) AS (VALUES (?, ?), (?, ?)) "
                              "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                              "MemberNo, MemberName, "
                              "Animal, Liters, Fat, Rate, Amount, SNF, CLR, City) SELECT 1, date('2025-04-01', '+' || "
                              "n || ' days'), shift, "
                              "no, no, 'gaolaa', animal, 8, 4.5, 32, 256, 8.5, 28, 'gaava' FROM d, m, s"),
               {Morning, Cow, Evening, Buffalo});
    db.execute(QStringLiteral(
                   "WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 364), k(no, code) AS "
                   "(VALUES (1, 3), "
                   "(2, 5), (3, 6), (4, 3), (5, 5), (6, 6), (7, 3), (8, 5)) "
                   "INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_CR_Code, "
                   "OPR_Amount, OPR_Narration, OPR_VoucherType) SELECT 1, no, date('2025-04-01', '+' || n || ' days'), "
                   "code, 2, "
                   "100 + no, 'naaoMd', ? FROM d, k"),
               {vouchertype::kJournal});
    t.commit();
}

// The year before this one with a society's member's 36 ten-day bills, and the older model's payments of the
// same periods. (His own pourings of a year are no part of it: his closing litres are worked out from every
// pouring he made, through the index on the member and animal alone.)
void addYearOfBills(Database& db, qint64 member)
{
    addYearOfOthers(db);
    Transaction t(db);
    for (const char* table : {"DudhBillTable", "MilkPayments"})
        // The table names are the two above only.
        db.execute(QStringLiteral("WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 10 FROM d WHERE n < 350) "
                                  "INSERT INTO %1 (CompanyId, MemberNo, FromDate, ToDate, PaymentDate, TranId) "
                                  "SELECT 1, ?, date('2025-04-01', '+' || n || ' days'), date('2025-04-01', '+' || "
                                  "(n + 9) || ' days'), date('2025-04-01', '+' || (n + 9) || ' days'), n / 10 + 1 "
                                  "FROM d")
                       .arg(QLatin1String(table)),
                   {member});
    t.commit();
}

Pouring pouringOf(qint64 member, const QDate& date, int number)
{
    Pouring p;
    p.companyId = 1;
    p.date = date;
    p.shift = Morning;
    p.number = number;
    p.memberNo = member;
    p.memberName = QStringLiteral("sabhaasad");
    p.animal = Cow;
    p.liters = 5 + number % 7;
    p.fat = 4.5;
    p.rate = 30;
    p.amount = p.liters * p.rate;
    p.time = QStringLiteral("7.05");
    p.city = QStringLiteral("gaava");
    p.snf = 8.5;
    p.clr = 28;
    p.entryMode = EntryManual;
    return p;
}

// Pourings numbered first to last into the shift of kShiftDay, by members of their own numbers (the
// society's first few among them), each a member of the company as a pouring's member must be.
void pourShift(Database& db, int first, int last)
{
    PouringStore store(db, 1);
    const PouringSettings settings = readPouringSettings(db, 1);
    Transaction t(db);
    db.execute(QStringLiteral("WITH RECURSIVE m(no) AS (SELECT ? UNION ALL SELECT no + 1 FROM m WHERE no < ?) "
                              "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) SELECT 1, no, "
                              "'sabhaasad', 'gaava' FROM m WHERE no NOT IN (SELECT MemberNo FROM MembersMaster WHERE "
                              "CompanyId = 1)"),
               {first, last});
    for (int i = first; i <= last; ++i)
        ASSERT_EQ(store.save(pouringOf(i, kShiftDay, i), settings), SaveOutcome::Saved);
    t.commit();
}

// A year of the older model's payments of members who are not among the society's, every ten days with
// their deduction lines, besides the year of other rows.
void addYearOfOlderPayments(Database& db)
{
    addYearOfOthers(db);
    Transaction t(db);
    db.execute(QStringLiteral(
        "WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 10 FROM d WHERE n < 360), m(no) AS (SELECT 101 UNION "
        "ALL "
        "SELECT no + 1 FROM m WHERE no < 104) INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, "
        "TranId, "
        "MemberNo, MemberName, NetAmount) SELECT 1, date('2025-04-01', '+' || n || ' days'), date('2025-04-01', '+' || "
        "(n + 9) || ' days'), date('2025-04-01', '+' || (n + 9) || ' days'), no - 100, no, 'gaolaa', 900 FROM d, m"));
    db.execute(
        QStringLiteral("INSERT INTO MilkPaymentsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                       "Amount) SELECT CompanyId, PaymentDate, 0, MemberNo, 'gaaya zova', 25 FROM MilkPayments"));
    t.commit();
}

billing::RegisterRange society()
{
    return {1, kFrom, kTo, 1, kLastMember};
}

const HotPath kPaths[] = {
    {"pouring save", [](Database& db) { PouringStore(db, 1).loadShift(kShiftDay, Morning); }, counted([](Database& db) {
         const PouringSettings settings = readPouringSettings(db, 1);
         EXPECT_EQ(PouringStore(db, 1).save(pouringOf(1, kShiftDay, 1), settings), SaveOutcome::Saved);
     })},
    // The same save by a member whose year of bills is behind him: only a bill that may cover its date is read.
    {"pouring save by a member with a year of bills behind",
     [](Database& db) { PouringStore(db, 1).loadShift(kShiftDay, Morning); }, counted([](Database& db) {
         const PouringSettings settings = readPouringSettings(db, 1);
         EXPECT_EQ(PouringStore(db, 1).save(pouringOf(1, kShiftDay, 1), settings), SaveOutcome::Saved);
     }),
     [](Database& db) { addYearOfBills(db, 1); }},
    // The screen's refresh after a save: the shift's totals and its grid's query, read whole.
    {"pouring screen refresh", [](Database& db) { PouringStore(db, 1).loadShift(kFrom.addDays(4), Morning); },
     counted([](Database& db) {
         const QList<TotalsRow> rows = shiftRows(db, 1);
         ShiftTotals totals;
         CalShiftLitres(rows, totals);
         CalShiftAvg(rows, totals);
         EXPECT_EQ(totals.cowLiters, QStringLiteral("40.00"));
         QSqlQuery grid = db.exec(QStringLiteral("SELECT CompanyId,CollectionDate,CollectionTime,CollectionNo,MemberNo,"
                                                 "MemberName,Animal,Liters,Fat,CLR,SNF,Rate,Amount,TranId,"
                                                 "ActualCollectionTime,City FROM MilkCollectionsTemp ORDER BY "
                                                 "CollectionNo DESC"));
         int shown = 0;
         while (grid.next())
             ++shown;
         EXPECT_EQ(shown, kMembers);
     })},
    // The bill screen: the member's bill prepared, each deduction left, saved with its postings.
    {"one bill saved", {}, counted([](Database& db) {
         const auto member = billing::LoadBillMember(db, 1, 2);
         ASSERT_TRUE(member);
         billing::Bill bill;
         ASSERT_EQ(billing::PrepareMemberBill(db, 1, *member, kFrom, kTo, {}, bill), billing::Prepared::Bill);
         for (int k = 1; k <= 4; ++k)
             billing::DeductionLeft(bill, k, {});
         EXPECT_EQ(billing::saveBill(db, bill, *member, true).outcome, billing::SaveOutcome::Saved);
     })},
    {"payment run", {}, counted([](Database& db) {
         const billing::RunReport r =
             billing::runBills(db, 1, kFrom, kTo, 1, kLastMember, billing::RunKind::WithPostings, {});
         EXPECT_EQ(r.billed.size(), kMembers);
     })},
    {"refund run", {}, counted([](Database& db) {
         refunds::Setup s;
         s.year = {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")};
         s.date = QDate(2026, 12, 19);
         s.typeWord = vouchertype::kPayment;
         s.cashName = QStringLiteral("raoK ³k^Sa´");
         EXPECT_EQ(refunds::run(db, refunds::plan(db, 1), s).written, kMembers);
     })},
    // The older model's payment of the society's members for the period, one transaction a member.
    {"older payment run",
     {},
     counted([](Database& db) {
         const previous::RunResult r = previous::runPayments(db, {1, kFrom, kTo, kTo, 1, kMembers, false, false, 0});
         EXPECT_EQ(r.saved, kMembers);
     }),
     addYearOfOlderPayments},
    {"bill day lines", {}, counted([](Database& db) {
         billing::BuildBillDayLinesForRange(db, 1, kFrom, kTo, 1, kLastMember);
     })},
    {"print copy", {}, counted([](Database& db) {
         EXPECT_TRUE(billing::prepareBillPrint(db, {1, kTo, 1, kLastMember, billing::BillRoad::HalfPage},
                                               billing::duration::kTenDays));
     })},
    {"collection statistics", {}, counted([](Database& db) {
         billing::prepareCollectionStatistics(db, society());
         billing::collectionStatisticsData(db, society());
     })},
    {"bulk SMS of the day", {}, counted([](Database& db) {
         EXPECT_TRUE(sms::SendBulkCollectionSms(db, 1, {QStringLiteral("05/12/2026"), QStringLiteral("M-E")}).ran);
     })},
    {"MIS-1", {}, counted([](Database& db) {
         reports::MisChoice c;
         c.from = kFrom;
         c.to = kTo;
         EXPECT_FALSE(reports::prepareMisReport(db, 1, c).isEmpty());
     })},
    {"review", {}, counted([](Database& db) {
         EXPECT_EQ(reports::computeReview(db, 1, {kFrom, kTo, 1, kLastMember, BothAnimals}).lines.size(), kMembers);
     })},
    // The phones' pourings of a shift, each checked against the year, its member and his bills before any is
    // written.
    {"phones' pourings of a shift", {}, counted([](Database& db) {
         QByteArray file;
         for (qint64 no = 1; no <= kMembers; ++no)
             file += QStringLiteral("11/12/2026,sakaL,x,%1,sabhaasad,gaaya,10,4.5,30,300,8.5\r\n").arg(no).toLatin1();
         const exchange::ImportResult r = exchange::importCollections(
             db, {exchange::AppFormat::Plus5, 1, kShiftDay, kShiftDay, {Morning}, {}}, file);
         EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
         EXPECT_EQ(r.taken, kMembers);
     })},
    // Pouring 11 into a shift of 10 against pouring 1,001 into a shift of 1,000, each by a member new to
    // the shift: the save touches its own pouring and its member only.
    {"pouring into a big shift",
     [](Database& db) {
         db.execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = ? WHERE CompanyId = 1"), {No});
         PouringStore(db, 1).loadShift(kShiftDay, Morning);
         pourShift(db, 1, 10);
     },
     [](Database& db) {
         PouringStore store(db, 1);
         const int number = store.nextNumber(kShiftDay, Morning);
         const qint64 member = 5000 + number;
         db.execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal) "
                                   "VALUES (1, ?, 'navaa', 'gaava', ?)"),
                    {member, Cow});
         const PouringSettings settings = readPouringSettings(db, 1);
         return workOf(
             db, [&] { EXPECT_EQ(store.save(pouringOf(member, kShiftDay, number), settings), SaveOutcome::Saved); });
     },
     [](Database& db) { pourShift(db, 11, 1000); }},
};

struct Growth {
    long long before = 0;
    long long after = 0;
    bool grows() const { return after * 10 > before * 12; }
};

std::ostream& operator<<(std::ostream& os, const Growth& g)
{
    return os << g.before << " steps on the small society, " << g.after << " on the grown copy";
}

// The path run on a copy of the small society, and again on another copy with a year added; without
// the indexes, when some are named (comma-separated), in both copies.
class HotPathWork : public EngineTest {
protected:
    Growth measure(const HotPath& path, const QString& droppedIndex = {})
    {
        Growth g;
        smallSociety(db());
        if (path.setup)
            path.setup(db());
        // The index names come from the cases below only.
        for (const QString& index : droppedIndex.split(QLatin1Char(','), Qt::SkipEmptyParts))
            db().execute(QStringLiteral("DROP INDEX %1").arg(index));
        const QString copy = home() + QStringLiteral("/grown.db");
        const QString file = db().path();
        db().close();
        EXPECT_TRUE(QFile::copy(file, copy));
        QString error;
        EXPECT_TRUE(db().reopen(&error)) << error.toStdString();
        g.before = path.work(db());

        const auto password = readPasswordFile(paths::passwordFile(), &error);
        EXPECT_TRUE(password) << error.toStdString();
        Database grown(QStringLiteral("grownCopy"));
        EXPECT_TRUE(grown.open(copy, password.value_or(QString()), &error)) << error.toStdString();
        if (path.grow)
            path.grow(grown);
        else
            addYearOfOthers(grown);
        if (!droppedIndex.isEmpty()) {
            EXPECT_EQ(grown.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE name = ?"), {droppedIndex})
                          .toInt(),
                      0);
        }
        g.after = path.work(grown);
        grown.close();
        EXPECT_GT(g.before, 0);
        return g;
    }
};

class HotPathWorkTest : public HotPathWork, public ::testing::WithParamInterface<HotPath> {};

// A daily path costs the same early and late in the year: what it reads is its own, found by key.
TEST_P(HotPathWorkTest, WorkStaysFlatWithAYearBehind)
{
    const Growth g = measure(GetParam());
    EXPECT_FALSE(g.grows()) << GetParam().name << ": " << g;
}

std::string testName(const std::string& text)
{
    std::string n = text;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(HotPaths, HotPathWorkTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return testName(info.param.name); });

const HotPath& pathNamed(const char* name)
{
    for (const HotPath& p : kPaths)
        if (qstrcmp(p.name, name) == 0)
            return p;
    ADD_FAILURE() << "no hot path " << name;
    return kPaths[0];
}

// A run over every member of the society, which bills (or pays) them all.
struct MemberRun {
    const char* name;
    std::function<void(Database&, int members)> run;
};

void PrintTo(const MemberRun& r, std::ostream* os)
{
    *os << r.name;
}

const MemberRun kMemberRuns[] = {
    {"payment run",
     [](Database& db, int members) {
         const billing::RunReport r =
             billing::runBills(db, 1, kFrom, kTo, 1, kLastMember, billing::RunKind::WithPostings, {});
         EXPECT_EQ(r.billed.size(), members);
     }},
    {"refund run",
     [](Database& db, int members) {
         refunds::Setup s;
         s.year = {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")};
         s.date = QDate(2026, 12, 19);
         s.typeWord = vouchertype::kPayment;
         s.cashName = QStringLiteral("raoK ³k^Sa´");
         EXPECT_EQ(refunds::run(db, refunds::plan(db, 1), s).written, members);
     }},
    {"older payment run",
     [](Database& db, int members) {
         const previous::RunResult r = previous::runPayments(db, {1, kFrom, kTo, kTo, 1, kLastMember, false, false, 0});
         EXPECT_EQ(r.saved, members);
     }},
};

class PreparedStatementsTest : public EngineTest, public ::testing::WithParamInterface<MemberRun> {};

// A run prepares each of its statements once, however many members it goes over: parsing and planning a
// text again for every member is work no step count shows.
TEST_P(PreparedStatementsTest, ARunOfTwiceTheMembersPreparesNoMore)
{
    const MemberRun& run = GetParam();
    smallSociety(db());
    const QString copy = home() + QStringLiteral("/half.db");
    const QString file = db().path();
    db().close();
    ASSERT_TRUE(QFile::copy(file, copy));
    QString error;
    ASSERT_TRUE(db().reopen(&error)) << error.toStdString();
    addSocietyMembers(db(), kMembers + 1, 2 * kMembers);
    // Each run on a connection of its own, opened just before, so that nothing is prepared already.
    ASSERT_TRUE(db().reopen(&error)) << error.toStdString();
    const qint64 twiceFrom = db().authorizedActions();
    run.run(db(), 2 * kMembers);
    const qint64 twice = db().authorizedActions() - twiceFrom;

    const auto password = readPasswordFile(paths::passwordFile(), &error);
    ASSERT_TRUE(password) << error.toStdString();
    Database half(QStringLiteral("halfCopy"));
    ASSERT_TRUE(half.open(copy, *password, &error)) << error.toStdString();
    const qint64 onceFrom = half.authorizedActions();
    run.run(half, kMembers);
    const qint64 once = half.authorizedActions() - onceFrom;
    half.close();
    EXPECT_GT(once, 0);
    EXPECT_LE(twice, once) << run.name << ": " << once << " actions prepared for " << kMembers << " members, " << twice
                           << " for " << 2 * kMembers;
}

INSTANTIATE_TEST_SUITE_P(Runs, PreparedStatementsTest, ::testing::ValuesIn(kMemberRuns),
                         [](const auto& info) { return testName(info.param.name); });

// An index a hot path relies on, and that path.
struct Reliance {
    const char* index;
    const char* path;
};

void PrintTo(const Reliance& r, std::ostream* os)
{
    *os << r.index << " / " << r.path;
}

const Reliance kReliances[] = {
    // The duplicate test and the clean-up of number 0 in the working copy.
    {"MilkCollectionsTemp_Member", "pouring into a big shift"},
    {"MilkCollectionsTemp_No", "pouring into a big shift"},
    // A society's period read by its dates, not by every pouring of the member range.
    {"MilkCollections_CompanyDate", "bill day lines"},
    {"MilkCollections_CompanyDate", "print copy"},
    {"MilkCollections_CompanyDate", "collection statistics"},
    {"MilkCollections_CompanyDate", "MIS-1"},
    {"MilkCollections_Date", "review"},
    // Balances summed by account, and the next voucher number of a date.
    {"OtherPaymentReceipt_Dr", "one bill saved"},
    {"OtherPaymentReceipt_Dr", "payment run"},
    {"OtherPaymentReceipt_Dr", "refund run"},
    {"OtherPaymentReceipt_Cr", "one bill saved"},
    {"OtherPaymentReceipt_Cr", "payment run"},
    {"OtherPaymentReceipt_Cr", "refund run"},
    // The bill date's next number among the year's payments.
    {"MilkPayments_CompanyIdPaymentDate", "older payment run"},
    // Either index led by the date finds the date's numbers, so both go.
    {"OtherPaymentReceipt_Voucher,OtherPaymentReceipt_Purchase", "one bill saved"},
    {"OtherPaymentReceipt_Voucher,OtherPaymentReceipt_Purchase", "payment run"},
    {"OtherPaymentReceipt_Voucher,OtherPaymentReceipt_Purchase", "refund run"},
};

class IndexRelianceTest : public HotPathWork, public ::testing::WithParamInterface<Reliance> {};

// The flat work above is the index's doing: without it the same path reads the year.
TEST_P(IndexRelianceTest, WithoutTheIndexThePathGrows)
{
    const Reliance& r = GetParam();
    const Growth g = measure(pathNamed(r.path), QString::fromLatin1(r.index));
    EXPECT_TRUE(g.grows()) << "without " << r.index << ", " << r.path << ": " << g;
}

INSTANTIATE_TEST_SUITE_P(Indexes, IndexRelianceTest, ::testing::ValuesIn(kReliances), [](const auto& info) {
    return testName(std::string(info.param.index) + "_" + info.param.path);
});

} // namespace
} // namespace kovrel::test
