// The advance register ("UR") of a society of 2,000 members with a year of ten-day bills and their
// journal, beside bare SQLite code running the same reads and writes: the copy of the deduction rows up
// to the end, the thinning to each member's latest bill, the member and account reads, the movement
// since the bill, the update, the removal of empty rows.

#include "Bench.h"
#include "Society.h"

#include "billing/Registers.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

const QDate kFrom(2027, 3, 21);
// The register covers the last ten-day period postBills writes, whose bills are paid on this very
// date.
const QDate kTo(2027, 3, 31);

// Gives dates the form that sorts as text in date order, which the range conditions below rely on.
std::string iso(const QDate& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// A year of ten-day bills with an advance head; every seventh member stops being billed in February.
long long postBills(Database& db)
{
    Transaction t(db);
    // Runs on across all periods, so a higher number is also a later bill. The thinning in
    // bareRegister relies on that when it keeps each member's highest TranId.
    long long tranId = 0;
    const QString insert = QStringLiteral(
        "INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, PreDepoBal, "
        "DepositPlus, CurrDepoBal, PreUchal3, UchalPlus3, UchalMinus3, CurrUchal3) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, "
        "?, ?, ?)");
    for (QDate from = bench::kYearStart; from <= kFrom;) {
        // Periods start on the 1st, 11th and 21st, and the third runs to the month's end whatever
        // its length: 21 February plus a month is 21 March, less 21 days is 28 February. The
        // year's start must itself be one of these days.
        QDate to = from.day() == 21 ? from.addMonths(1).addDays(-from.day()) : from.addDays(9);
        for (int m = 1; m <= bench::kMembers; ++m) {
            // Their last bill is paid on 31 January, so they are the members with journal entries
            // to add. For all others the latest bill is paid on kTo and nothing can fall after it.
            if (m % 7 == 0 && from >= QDate(2027, 2, 1))
                continue;
            // Made-up figures, not carried over from the bill before. Member 1's first bill: 37 +
            // 2.5 - 25 = 14.5.
            const double prev = (m * 37 + tranId) % 500, plus = m % 3 == 0 ? 0.0 : (m % 50) * 2.5,
                         minus = m % 4 == 0 ? 0.0 : 25.0;
            const double cur = prev + plus - minus;
            // Every eleventh member has zeros in all four advance columns, which gives the last
            // DELETE of the register rows to remove.
            db.execute(insert, {from, to, to, ++tranId, m, 10.0, 5.0, 15.0, m % 11 == 0 ? 0.0 : prev,
                                m % 11 == 0 ? 0.0 : plus, m % 11 == 0 ? 0.0 : minus, m % 11 == 0 ? 0.0 : cur});
        }
        from = from.day() == 21 ? to.addDays(1) : from.addDays(10);
    }
    t.commit();
    return tranId;
}

// Rebuilds the working table from nothing in one transaction, so it can be repeated without
// restoring the file.
void bareRegister(sqlite3* db)
{
    const std::string from = iso(kFrom), to = iso(kTo);
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM ReportDates");
    bench::Stmt(db, "INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (?, ?, ?)")
        .bind(1, 1LL)
        .bind(2, from)
        .bind(3, to)
        .run();
    bench::bareExec(db, "DELETE FROM DudhBillNaveTableTemp");
    // There is no lower date limit, so members who stopped being billed keep their old bills here.
    // SELECT * needs both tables to have the same column order.
    bench::Stmt(db, "INSERT INTO DudhBillNaveTableTemp SELECT * FROM DudhBillNaveTable WHERE CompanyId = ? AND "
                    "MemberNo >= ? AND MemberNo <= ? AND PaymentDate <= ?")
        .bind(1, 1LL)
        .bind(2, 1LL)
        .bind(3, (long long)bench::kMembers)
        .bind(4, to)
        .run();
    // The row with the highest number is never deleted, so the subquery gives the same answer
    // while the table shrinks under it.
    bench::bareExec(db, "DELETE FROM DudhBillNaveTableTemp WHERE TranId <> (SELECT MAX(x.TranId) FROM "
                        "DudhBillNaveTableTemp x WHERE x.MemberNo = DudhBillNaveTableTemp.MemberNo)");
    struct Row {
        long long member, tranId;
        std::string paid;
        double added, current;
    };
    // Rows are collected before any update, and the inner block ends the query, so the loop below
    // does not change a table that is still being read.
    std::vector<Row> rows;
    {
        bench::Stmt q(db, "SELECT MemberNo, PaymentDate, TranId, COALESCE(UchalPlus3, 0), COALESCE(CurrUchal3, 0) FROM "
                          "DudhBillNaveTableTemp WHERE PaymentDate <> ? ORDER BY MemberNo");
        q.bind(1, from);
        while (q.step())
            rows.push_back({q.integer(0), q.integer(2), q.text(1), q.real(3), q.real(4)});
    }
    bench::Stmt member(db,
                       "SELECT MemberName, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo, AccDudhPurchaseNo, AccThevNo "
                       "FROM MembersMaster WHERE MemberNo = ? ORDER BY rowid LIMIT 1");
    // The inner SELECT supplies exactly one row and the join is a left one, so a row comes back
    // even for an unknown account. The third column tells whether the account exists.
    bench::Stmt movement(db,
                         "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = k.code AND "
                         "OPR_Date > k.d1 AND OPR_Date <= k.d2), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt "
                         "WHERE OPR_CR_Code = k.code AND OPR_Date > k.d1 AND OPR_Date <= k.d2), a.Ac_Code IS NOT NULL, "
                         "a.Ac_Op_Bal, a.Ac_Op_CrDr, (SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = "
                         "trim(a.Ac_Gr_Name) LIMIT 1) FROM (SELECT ? AS code, ? AS d1, ? AS d2, ? AS lim) k "
                         "LEFT JOIN AccountMaster a ON a.Ac_Code = k.code LIMIT 1");
    bench::Stmt update(db, "UPDATE DudhBillNaveTableTemp SET UchalPlus3 = ?, CurrUchal3 = ? WHERE CompanyId = ? AND "
                           "TranId = ?");
    for (const Row& r : rows) {
        member.bind(1, r.member);
        if (!member.step()) {
            member.reset();
            continue;
        }
        const long long code = member.null(1) ? 0 : member.integer(1);
        member.reset();
        // A member without an advance account keeps the figures of his bill.
        if (code == 0)
            continue;
        // The bill's own date is excluded and the end date included. For member 7 that is 1
        // February to 31 March.
        movement.bind(1, code).bind(2, r.paid).bind(3, to).bindNull(4);
        movement.step();
        const std::string nature = movement.integer(2) ? movement.text(5) : std::string();
        const double d = movement.real(0), c = movement.real(1);
        movement.reset();
        // In a credit group credits raise the balance, otherwise debits do, also when the account
        // is missing. Debits of 120 and credits of 50 give 70, or -70 in a credit group.
        double x = numbers::roundHalfAway(nature == "CR" ? c - d : d - c, 2);
        // Looks idle but turns a negative zero, which rounding a tiny negative difference can
        // leave, into a plain one.
        if (x == 0)
            x = 0;
        // Added to both columns, so that previous plus additions less deductions still equals the
        // current balance.
        update.bind(1, r.added + x).bind(2, r.current + x).bind(3, 1LL).bind(4, r.tranId).run();
    }
    // Has to come after the movements: member 77 has a bill of zeros but stays in the register if
    // his journal moved.
    bench::bareExec(
        db, "DELETE FROM DudhBillNaveTableTemp WHERE COALESCE(PreUchal3, 0) = 0 AND COALESCE(UchalPlus3, 0) = 0 "
            "AND COALESCE(CurrUchal3, 0) = 0 AND COALESCE(UchalMinus3, 0) = 0");
    bench::bareExec(db, "COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Registers.db"));
        Database& db = bench::connection();
        const long long journal = bench::yearSociety(db, path);
        const long long bills = postBills(db);
        std::printf("%d members, %lld bills, %lld journal rows\n", bench::kMembers, bills, journal);
        sqlite3* bare = bench::openBare(path);

        const auto reg = *billing::headRegisterOf(billing::regtype::kAdvance);
        const billing::RegisterRange range{1, kFrom, kTo, 1, bench::kMembers};
        std::string routineRows, bareRows;
        // The dump is part of both lambdas and goes through the same bare connection, so it adds
        // equal work to either side and is formatted alike.
        bench::pair(
            "advance_register", 7,
            [&] {
                billing::fillHeadRegister(db, reg, range, billing::BillState::Both);
                routineRows = bench::dumpTable(bare, "DudhBillNaveTableTemp");
            },
            [&] {
                bareRegister(bare);
                bareRows = bench::dumpTable(bare, "DudhBillNaveTableTemp");
            });
        bench::sameDump("advance_register", routineRows, bareRows);
        // Two empty dumps would be equal too, so the result must also contain rows.
        bench::check("advance_register", routineRows == bareRows && !routineRows.empty());

        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_registers: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
