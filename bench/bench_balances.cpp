// Balances over a year's journal of a society of 2,000 members, each routine beside bare SQLite code
// that runs the same statements with the same rounding: the year-end closing balance of every
// account (read, rounded, stored), and every account's balance brought forward to a date.

#include "Bench.h"
#include "Society.h"

#include "accounts/AccountBalances.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_set>

using namespace kovrel;

namespace {

// The cut is exclusive (OPR_Date < cut), so the last day counted is 30 September.
const QDate kCut(2026, 10, 1);

struct Closing {
    double balance;
    std::string side;
    // Compares the doubles exactly, with no tolerance: both sides must round in the same way to
    // agree.
    bool operator==(const Closing&) const = default;
};

double toPaisa(double v)
{
    // A value such as -0.004 rounds to negative zero, which compares equal to 0 and is returned as
    // plain 0.0.
    const double r = numbers::roundHalfAway(v, 2);
    return r == 0 ? 0.0 : r;
}

std::string sideOf(const std::string& nature, double balance)
{
    // The balance keeps its sign and is counted in the direction of the account's nature; a
    // negative one lies on the other side. A DR account at -50 gives CR, and the -50 stays as it
    // is. With no nature, a negative balance gives DR.
    return balance >= 0 ? nature : (nature == "DR" ? "CR" : "DR");
}

double signedBalance(const std::string& nature, double opening, double debits, double credits)
{
    // Anything other than CR, an empty nature included, is counted as a debit account. Opening
    // 100, debits 30 and credits 50 give 120 for CR and 80 otherwise.
    return nature == "CR" ? opening - debits + credits : opening + debits - credits;
}

std::map<qint64, Closing> bareClosing(sqlite3* db, const std::unordered_set<long long>& codes)
{
    std::map<qint64, Closing> out;
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        // TOTAL gives 0.0 for an account without vouchers, where SUM would give null. The rows are
        // updated while this query is still stepping through the same table; that does not disturb
        // it, because it reads neither closing column and goes by rowid.
        bench::Stmt read(db, "SELECT a.Ac_Code, a.Ac_Op_Bal, "
                             "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1), "
                             "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code), "
                             "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code) "
                             "FROM AccountMaster a WHERE a.CompanyID = ? ORDER BY a.rowid");
        bench::Stmt store(db, "UPDATE AccountMaster SET Ac_Cl_CrDr = ?, Ac_Cl_Bal = ? WHERE Ac_Code = ?");
        read.bind(1, 1LL);
        while (read.step()) {
            const long long code = read.integer(0);
            // The update goes by Ac_Code and so reaches every row with that code. Only the first
            // row of a code, in rowid order, decides the balance; a later one is passed over.
            if (!codes.count(code) || out.count(code))
                continue;
            const std::string nature = read.text(2);
            const double balance = toPaisa(signedBalance(nature, read.real(1), read.real(3), read.real(4)));
            const Closing c{balance, sideOf(nature, balance)};
            store.bind(1, c.side).bind(2, c.balance).bind(3, code).run();
            out.emplace(code, c);
        }
    }
    bench::bareExec(db, "COMMIT");
    return out;
}

std::map<qint64, Closing> bareBefore(sqlite3* db, const std::vector<long long>& codes)
{
    std::map<qint64, Closing> out;
    // The one-row subquery k names the code once for all its uses, and the LEFT JOIN returns a row
    // even for a code without an account. Column 2 tells the two cases apart.
    bench::Stmt read(db, "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = k.code AND "
                         "OPR_Date < k.d1), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = "
                         "k.code AND OPR_Date < k.d1), a.Ac_Code IS NOT NULL, a.Ac_Op_Bal, a.Ac_Op_CrDr, "
                         "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1) "
                         "FROM (SELECT ? AS code, ? AS d1, ? AS d2, ? AS lim) k "
                         "LEFT JOIN AccountMaster a ON a.Ac_Code = k.code LIMIT 1");
    const std::string cut = kCut.toString(Qt::ISODate).toStdString();
    // Amounts become whole ten-thousandths, so the sum below is exact integer arithmetic, unlike
    // the doubles added in signedBalance. For a CR account with opening 100.25, debits 30.5 and
    // credits 50: 1002500 - 305000 + 500000 = 1197500, which is 119.75.
    const auto fixed = [](double v) { return std::llround(numbers::roundHalfEven(v, 4) * 10000.0); };
    for (const long long code : codes) {
        read.bind(1, code).bind(2, cut).bindNull(3).bindNull(4);
        read.step();
        const bool found = read.integer(2) != 0;
        const double opening = found ? read.real(3) : 0.0;
        const std::string nature = found ? read.text(5) : std::string();
        const long long o = fixed(opening), d = fixed(read.real(0)), c = fixed(read.real(1));
        // All columns are taken out before the reset, which ends the row; SQLite accepts new
        // values for the next code only after it.
        read.reset();
        const double balance = toPaisa(double(nature == "CR" ? o - d + c : o + d - c) / 10000.0);
        out.emplace(code, Closing{balance, sideOf(nature, balance)});
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Balances.db"));
        Database& db = bench::connection();
        const long long rows = bench::yearSociety(db, path);

        QSet<qint64> codes;
        std::unordered_set<long long> bareCodes;
        std::vector<long long> codeList;
        for (const QSqlRecord& r :
             db.records(QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE CompanyID = 1"))) {
            codes.insert(r.value(0).toLongLong());
            bareCodes.insert(r.value(0).toLongLong());
            codeList.push_back(r.value(0).toLongLong());
        }
        std::printf("%d members, %zu accounts, %lld journal rows\n", bench::kMembers, codeList.size(), rows);
        // Both sides share one file here. The bare closing run needs no reset between runs, since
        // it works from opening balances and the journal and never from the closing columns it
        // writes.
        sqlite3* bare = bench::openBare(path);

        std::map<qint64, Closing> routine, other;
        bench::pair(
            "closing_balances", 9,
            [&] {
                // emplace does not replace an entry, so without the clear a later run would still
                // show the results of the first.
                routine.clear();
                const auto all = UpdateClosingBalances(db, 1, codes);
                for (auto it = all.cbegin(); it != all.cend(); ++it)
                    routine.emplace(it.key(), Closing{it->balance, it->side.toStdString()});
            },
            [&] { other = bareClosing(bare, bareCodes); });
        // The maps hold one entry a code, so the size test fails if an account was left out or a
        // code occurs twice in the list.
        bench::check("closing_balances", routine == other && routine.size() == codeList.size());

        bench::pair(
            "balances_before_date", 9,
            [&] {
                routine.clear();
                for (const long long c : codeList) {
                    const AccountBalance b = AccountBalanceBefore(db, c, kCut, QStringLiteral("KaV"));
                    routine.emplace(c, Closing{b.balance, b.side.toStdString()});
                }
            },
            [&] { other = bareBefore(bare, codeList); });
        bench::check("balances_before_date", routine == other && routine.size() == codeList.size());

        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_balances: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
