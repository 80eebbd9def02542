// Balances over a year's journal of a society of 2,000 members: every account's closing balance, and
// every account's balance brought forward to a date, each beside the one bare aggregate query that
// reads the same journal rows. Prints the ratio of each pair.

#include "core/AccountBalances.h"
#include "core/NewInstallation.h"
#include "core/RunTimeState.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// With six accounts to a member this makes 12,000 accounts. Each member posts four rows in each of
// 36 periods and two more in every third one, 36 * 4 + 12 * 2 = 168, so the journal holds 336,000
// rows.
constexpr int kMembers = 2000;
constexpr int kAccountsPerMember = 6;
constexpr int kPeriods = 36; // ten-day bills over the year
const QDate kYearStart(2026, 4, 1);
// The date itself is left out by the bare query. Period 17 is billed on 27 September and period 18
// on 7 October, so 18 of the 36 periods, and half the journal rows, lie before it.
const QDate kCutDate(2026, 10, 1);

// Filled at the end of insertRows; the two routine benchmarks walk it, so the set-up must have run
// before them.
QList<qint64> gCodes;
qint64 gJournalRows = 0;

// Needs the schema and the rows of GroupMaster in place, and leaves the transaction to the caller.
// A failed insert throws DbError, so the caller's commit is not reached.
void insertRows(Database& db)
{
    QSqlQuery member(db.handle());
    member.prepare(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, MemberType, AccThevNo, "
                                  "AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo) "
                                  "VALUES (1, ?, ?, ']%padk', ?, ?, ?, ?, ?)"));
    QSqlQuery account(db.handle());
    // The group's code, name and debit or credit side are copied from GroupMaster, so the names in
    // groups must match Gr_Name exactly: a SELECT that finds no group inserts no row and still
    // succeeds.
    account.prepare(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                                   "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, MemberNo) "
                                   "SELECT 1, Gr_Code, Gr_Name, ?, ?, ?, 0, Gr_CrDr, Gr_CrDr, ? FROM GroupMaster "
                                   "WHERE Gr_Name = ?"));
    QSqlQuery journal(db.handle());
    journal.prepare(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                   "OPR_DR_Code, OPR_CR_Code, OPR_Amount, OPR_VoucherType) VALUES (1, ?, ?, ?, ?, ?, 'J')"));
    // The position in this array is the account's index in codes, and the code below picks
    // accounts by that number. Reordering it would send postings and member columns to the wrong
    // accounts.
    const QString groups[kAccountsPerMember] = {
        QStringLiteral("zova"), QStringLiteral("dUQa purvazodar"), QStringLiteral("A^Dvhansaosa \u00b3yaoNao\u00b4"),
        QStringLiteral("KaV iva\u00cbI \u00b3yaoNao\u00b4"), QStringLiteral("ikraNaa iva\u00cbI \u00b3yaoNao\u00b4"),
        QStringLiteral("dUQa iva\u00cbI \u00b3yaoNao\u00b4")};

    // The seed is fixed, so runs built with the same standard library get the same amounts and
    // their timings can be compared.
    std::mt19937 random(2026);
    // Drawn as whole hundredths and divided by 100 later: bills run from 100.00 to 9,000.00, both
    // ends included.
    std::uniform_int_distribution<int> paise(10'000, 900'000);
    std::map<QDate, int> numbers; // next voucher number of each date
    // Binds by position, in the order of the INSERT's columns. A date not seen before starts at 0
    // in the map and is numbered from 1: on the first bill date member 1 takes 1 to 4 and member 2
    // takes 5 to 8.
    auto post = [&](const QDate& date, qint64 dr, qint64 cr, double amount) {
        journal.addBindValue(++numbers[date]);
        journal.addBindValue(date.toString(Qt::ISODate));
        journal.addBindValue(dr);
        journal.addBindValue(cr);
        journal.addBindValue(amount);
        if (!journal.exec())
            throw DbError("journal insert failed");
        ++gJournalRows;
    };

    // Members' accounts start at 11, leaving the codes up to 10 free for the other side of the
    // postings, which use 1, 7 and 10. Member 1 gets 11 to 16, member 2 gets 17 to 22, and the
    // last code is 12,010.
    qint64 code = 10;
    for (int m = 1; m <= kMembers; ++m) {
        qint64 codes[kAccountsPerMember];
        for (int k = 0; k < kAccountsPerMember; ++k) {
            codes[k] = ++code;
            account.addBindValue(code);
            account.addBindValue(QStringLiteral("saBaasad %1 %2").arg(m).arg(k));
            account.addBindValue(k == 0 ? 500.0 : 0.0);
            account.addBindValue(m);
            account.addBindValue(groups[k]);
            if (!account.exec())
                throw DbError("account insert failed");
        }
        member.addBindValue(m);
        member.addBindValue(QStringLiteral("saBaasad %1").arg(m));
        for (int k : {0, 1, 2, 3, 5}) // the grocery account has no member column
            member.addBindValue(codes[k]);
        if (!member.exec())
            throw DbError("member insert failed");

        const qint64 thev = codes[0], purchase = codes[1], advance = codes[2], feed = codes[3];
        for (int p = 0; p < kPeriods; ++p) {
            // Period 0 is billed on 10 April 2026 and period 35 on 26 March 2027, so all postings
            // stay inside the year.
            const QDate billDate = kYearStart.addDays(10 * p + 9);
            const double bill = paise(random) / 100.0;
            // A bill of 1,000.00 credits the purchase account with 1,000 and the next three rows
            // debit it with 10, 50 and 20, leaving 920 to the member.
            post(billDate, 7, purchase, bill);                   // milk bill
            post(billDate, purchase, thev, bill * 0.01);          // deposit
            post(billDate, purchase, feed, bill * 0.05);          // feed recovered
            post(billDate, purchase, advance, bill * 0.02);       // advance recovered
            if (p % 3 == 0) {
                post(billDate.addDays(-4), feed, 10, bill * 0.15); // feed sale bill
                post(billDate.addDays(-2), advance, 1, 500);       // advance paid
            }
        }
    }
    // Starts at 1, not 11, so that the accounts on the other side of the postings are worked out
    // too: 12,010 codes in all.
    for (qint64 c = 1; c <= code; ++c)
        gCodes << c;
}

// The order matters: the file is created, then its schema, then the rows. Any failure on the way
// leaves by an exception, which main reports when it is a DbError.
void setUpDatabase(const QString& folder)
{
    Database& db = runtime().gConnection;
    QString error;
    if (!db.create(folder + QStringLiteral("/Bench.db"), QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    // One transaction around all the inserts; otherwise each of them would be committed to disk on
    // its own.
    Transaction t(db);
    insertRows(db);
    t.commit();
    // Run after the rows are in, so that SQLite's planner has statistics of the filled tables and
    // their indexes for the queries being timed.
    db.exec(QStringLiteral("ANALYZE"));
}

// One iteration works out all the accounts inside one transaction. The commit is within the timed
// loop, so its cost is part of the result.
void BM_ClosingBalanceOfEveryAccount(benchmark::State& state)
{
    Database& db = runtime().gConnection;
    for (auto _ : state) {
        Transaction t(db);
        double sum = 0;
        for (qint64 code : gCodes)
            sum += UpdateAccountClosingBalance(code).balance;
        t.commit();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["accounts"] = double(gCodes.size());
}

// Each journal row is read twice, once for its debit account and once for its credit account: 100
// from account 7 to 12 becomes (7, 100, 0) and (12, 0, 100). It must be UNION ALL, as UNION would
// drop equal rows and lose amounts.
void BM_BareAggregateOverTheJournal(benchmark::State& state)
{
    Database& db = runtime().gConnection;
    for (auto _ : state) {
        QSqlQuery q = db.exec(QStringLiteral(
            "SELECT code, TOTAL(dr), TOTAL(cr) FROM (SELECT OPR_DR_Code AS code, OPR_Amount AS dr, 0 AS cr FROM "
            "OtherPaymentReceipt UNION ALL SELECT OPR_CR_Code, 0, OPR_Amount FROM OtherPaymentReceipt) GROUP BY code"));
        double sum = 0;
        while (q.next())
            sum += q.value(1).toDouble() - q.value(2).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}

// The counterpart of BM_BareAggregateBeforeADate, with the same cut date; changing the date for
// one of them alone would make their ratio meaningless.
void BM_BalanceBeforeOfEveryAccount(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (qint64 code : gCodes)
            sum += AccountBalanceBefore(code, kCutDate, QStringLiteral("KaV")).balance;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["accounts"] = double(gCodes.size());
}

void BM_BareAggregateBeforeADate(benchmark::State& state)
{
    Database& db = runtime().gConnection;
    for (auto _ : state) {
        // The date is bound twice, once for each half of the UNION ALL.
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT code, TOTAL(dr), TOTAL(cr) FROM (SELECT OPR_DR_Code AS code, OPR_Amount AS dr, 0 AS cr "
                           "FROM OtherPaymentReceipt WHERE OPR_Date < ? UNION ALL SELECT OPR_CR_Code, 0, OPR_Amount FROM "
                           "OtherPaymentReceipt WHERE OPR_Date < ?) GROUP BY code"),
            {kCutDate, kCutDate});
        double sum = 0;
        while (q.next())
            sum += q.value(1).toDouble() - q.value(2).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_ClosingBalanceOfEveryAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAggregateOverTheJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceBeforeOfEveryAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAggregateBeforeADate)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration, for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median stands for the benchmark.
        for (const Run& r : runs) {
            // Lets through single runs and the median; the mean and the deviation would otherwise
            // overwrite it, as the map keeps the last value stored under a name.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            // The time comes in the benchmark's own unit. All four are registered in milliseconds,
            // so their quotients need no conversion.
            times[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own options out of argc and argv, so a filter or a repetition count can
    // be given on the command line.
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    try {
        setUpDatabase(folder.path());
    } catch (const DbError& e) {
        std::fprintf(stderr, "setting up the benchmark database failed: %s\n", e.what());
        return 1;
    }
    std::printf("%d members, %lld accounts, %lld journal rows\n", kMembers, static_cast<long long>(gCodes.size()),
                static_cast<long long>(gJournalRows));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must be those of the benchmark functions, as these are the keys of times. A pair
    // is passed over when a filter left one side out. With 300 ms against 60 ms it prints 5.00.
    const auto ratio = [&](const char* routine, const char* bare) {
        const auto a = reporter.times.find(routine);
        const auto b = reporter.times.find(bare);
        if (a != reporter.times.end() && b != reporter.times.end() && b->second > 0)
            std::printf("%s / %s = %.2f\n", routine, bare, a->second / b->second);
    };
    ratio("BM_ClosingBalanceOfEveryAccount", "BM_BareAggregateOverTheJournal");
    ratio("BM_BalanceBeforeOfEveryAccount", "BM_BareAggregateBeforeADate");
    // Closed before main returns, because the temporary folder holding the file is removed when
    // folder is destroyed.
    runtime().gConnection.close();
    return 0;
}
