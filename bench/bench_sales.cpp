// The debtors and creditors lists over a year's journal of a society of 2,000 members (their advance
// accounts are debtors), each beside bare SQLite code doing the same reads and writes: the accounts of the
// list's base groups with their sums up to a date, the zero balances left out, and the scratch list
// VendorRemainingPayment replaced by the rows in one transaction.

#include "Bench.h"
#include "Society.h"

#include "core/Numbers.h"
#include "sales/PartyLists.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace kovrel;

namespace {

// The last day counted: journal rows dated on it are still in the sums, as the queries test
// OPR_Date <= ?.
const QDate kAsOf(2027, 3, 31);

// base does two jobs, selecting accounts and deciding through its group's nature which side raises
// a balance. second merely adds accounts of another base group, which take the nature of base.
void bareList(sqlite3* db, const char* base, const char* second)
{
    // IMMEDIATE takes the write lock before the first read, so the sums and the replaced list
    // belong to one state of the file, with no lock upgrade halfway.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    {
        bench::Stmt nature(db, "SELECT Gr_CrDr FROM GroupMaster WHERE Gr_Base_Group = ? ORDER BY rowid LIMIT 1");
        nature.bind(1, base);
        // A group that is missing or not marked CR is treated as a debit group.
        const bool credit = nature.step() && nature.text(0) == "CR";
        nature.reset();
        // The two subqueries total the journal rows where the account stands on the debit side and
        // on the credit side. An account without journal rows gets 0 for both, leaving its opening
        // balance. Equal values for base and second do not list an account twice, since IN tests
        // membership.
        bench::Stmt read(db, "SELECT a.Ac_Code, COALESCE(a.Ac_Name, ''), COALESCE(a.Ac_Address, ''), "
                             "COALESCE(a.Ac_City, ''), COALESCE(a.Ac_Mobile, ''), COALESCE(a.Ac_Op_Bal, 0), "
                             "(SELECT COALESCE(SUM(d.OPR_Amount), 0) FROM OtherPaymentReceipt d WHERE d.OPR_DR_Code = "
                             "a.Ac_Code AND d.OPR_Date <= ?), "
                             "(SELECT COALESCE(SUM(c.OPR_Amount), 0) FROM OtherPaymentReceipt c WHERE c.OPR_CR_Code = "
                             "a.Ac_Code AND c.OPR_Date <= ?) "
                             "FROM AccountMaster a WHERE a.Ac_Gr_Base_Group IN (?, ?) ORDER BY a.rowid");
        bench::bareExec(db, "DELETE FROM VendorRemainingPayment");
        bench::Stmt insert(db, "INSERT INTO VendorRemainingPayment (CompanyID, Vd_Code, Vd_Vendor_Name, Vd_Address, "
                               "Vd_City, Vd_Mobile_No, Vd_Op_Bal, Vd_Payment_Bal, Vd_Received_Bal, Vd_Cl_Bal) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const std::string date = kAsOf.toString(Qt::ISODate).toStdString();
        read.bind(1, date).bind(2, date).bind(3, base).bind(4, second);
        while (read.step()) {
            const double opening = read.real(5), debits = read.real(6), credits = read.real(7);
            // With opening 100, debits 20 and credits 50 a credit group ends at 130 and a debit
            // group at 70.
            const double balance = credit ? opening - debits + credits : opening + debits - credits;
            // Rounding comes before the test so that a floating-point remainder such as 0.004
            // counts as zero. The row itself stores the unrounded balance.
            if (numbers::roundHalfAway(balance, 2) == 0)
                continue;
            insert.bind(1, 1LL).bind(2, read.integer(0)).bind(3, read.text(1)).bind(4, read.text(2));
            insert.bind(5, read.text(3)).bind(6, read.text(4)).bind(7, opening).bind(8, debits).bind(9, credits);
            insert.bind(10, balance).run();
        }
        bench::bareExec(db, "DELETE FROM VendorRemainingPayment WHERE CompanyID = 0");
    }
    bench::bareExec(db, "COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Sales.db"));
        Database& db = bench::connection();
        // The journal row count serves the printed line only; the supplier rows added below are
        // counted into it.
        long long rows = bench::yearSociety(db, path);
        // Suppliers the society owes: creditor accounts with a year of purchases and payments.
        {
            // A single transaction covers 300 accounts with 24 journal rows each, 7,500 inserts.
            // It has to be committed before the bare connection reads the file.
            Transaction t(db);
            for (int i = 0; i < 300; ++i) {
                const qint64 code = 900000 + i;
                db.execute(
                    QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                                   "Ac_Gr_Base_Group) VALUES (1, 'Sundry Creditors', ?, ?, ?, 'Sundry Creditors')"),
                    {code, QStringLiteral("supplier %1").arg(i), double(i % 7) * 100});
                for (int m = 0; m < 12; ++m) {
                    // i % 28 adds at most 27 days, fewer than the shortest month has, and spreads
                    // the suppliers over the month.
                    const QDate d = bench::kYearStart.addMonths(m).addDays(i % 28);
                    // A purchase puts the supplier on the credit side; the payment after it puts
                    // the same supplier on the debit side, on the same date.
                    db.execute(
                        QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                       "OPR_DR_Code, OPR_CR_Code, OPR_Amount) VALUES (1, ?, ?, 9, ?, ?)"),
                        {100000 + i, d, code, 50.0 + i});
                    // Every third supplier is paid in full, so just the opening balance remains.
                    // Where i is also a multiple of 7 that opening is 0: supplier 21 has 71 bought
                    // and 71 paid each month, balance 0, and drops out of the list. This gives the
                    // zero test rows to leave out.
                    db.execute(
                        QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                       "OPR_DR_Code, OPR_CR_Code, OPR_Amount) VALUES (1, ?, ?, ?, 1, ?)"),
                        {200000 + i, d, code, i % 3 == 0 ? 50.0 + i : 20.0});
                    rows += 2;
                }
            }
            t.commit();
        }
        sqlite3* bare = bench::openBare(path);
        const QString debtors = QStringLiteral("Sundry Debtors"), creditors = QStringLiteral("Sundry Creditors");

        struct List {
            const char* name;
            sales::PartyList kind;
            const char* base;
            const char* second;
        };
        // bareList takes two base groups, so the creditors entry names its one group twice. The
        // debtors entry adds the group of the members' advances.
        const List lists[] = {{"debtors_list", sales::PartyList::Debtors, "Sundry Debtors", "Advances Given"},
                              {"creditors_list", sales::PartyList::Creditors, "Sundry Creditors", "Sundry Creditors"}};
        for (const List& l : lists) {
            std::string routine, other;
            int listed = 0;
            // list is rebuilt in each run, and listed keeps the size from the latest one for the
            // check below.
            const auto program = [&] {
                const auto list = sales::partyBalances(db, l.kind, kAsOf, debtors, creditors);
                sales::writePartyList(db, 1, list);
                listed = int(list.size());
            };
            bench::pair(l.name, 9, program, [&] { bareList(bare, l.base, l.second); });
            // Each side once more, its list kept to compare.
            program();
            // Both sides fill the same table, so this dump has to be taken before bareList
            // replaces the rows.
            routine = bench::dumpTable(bare, "VendorRemainingPayment");
            bareList(bare, l.base, l.second);
            other = bench::dumpTable(bare, "VendorRemainingPayment");
            std::printf("%s: %d accounts listed over %lld journal rows\n", l.name, listed, rows);
            bench::sameDump(l.name, routine, other);
            // Requiring listed > 0 keeps two empty lists from passing as equal.
            bench::check(l.name, routine == other && listed > 0);
        }
        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        // The return here skips printRatios, which stands after the try block.
        std::fprintf(stderr, "bench_sales: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
