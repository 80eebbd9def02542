// The older table model's milk payment run over a society of 2,000 members with a year of two pourings a day:
// ten days paid for every member, with an advance before the period, part of it repaid, feed in the period and
// for some a repayment in it, deposits by the settings and a fixed deduction. Through the run's logic, beside
// bare SQLite code making the same reads and writes: per member his name, the already-paid test, the period's
// litres and rupees by animal, the pourings copy, his advances and repayments, the deduction list, the bill
// number, the payment, its lines, the recovery and his four figures, one transaction a member.

#include "Bench.h"
#include "Society.h"

#include "core/Numbers.h"
#include "previous-edition/PaymentRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// Both runs also use kTo as the payment date, so the bills, deduction lines and recoveries they
// write are dated the period's last day.
const QDate kFrom(2026, 12, 1), kTo(2026, 12, 10);
// Deposits are rupees per litre and the fixed deduction is rupees a bill. addAdvances stores all
// three in AutoSettings, and bareRun reads them back from there.
constexpr double kCowRate = 0.5, kBuffRate = 0.75, kFixed = 5;

// Applied after nearly every sum of money in bareRun, so that binary remainders do not build up
// and the tests against zero below hold for amounts that cancel out.
double rupees(double v)
{
    return numbers::roundHalfAway(v, 2);
}
double litres(double v)
{
    return numbers::roundHalfAway(v, 3);
}

void addAdvances(Database& db)
{
    // One commit covers the 6,400 inserts and the two updates.
    Transaction t(db);
    for (int m = 1; m <= bench::kMembers; ++m) {
        db.execute(
            QStringLiteral("INSERT INTO TransactionsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                           "Amount) VALUES (1, ?, 1, ?, ?, ?)"),
            {bench::kYearStart.addDays(m % 200), m, QStringLiteral("]cala"), 500 + (m % 7) * 25.5});
        // Ten days after the advance. At most 120.5 comes back of at least 500, so these two rows
        // leave every member owing something when the period starts.
        db.execute(QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                                  "Amount) VALUES (1, ?, 1, ?, 'Uchal Receipt', ?)"),
                   {bench::kYearStart.addDays(m % 200 + 10), m, 100 + (m % 3) * 10.25});
        // Falls on 1 to 10 December, so both end dates of the period get rows and the inclusive
        // date tests are exercised.
        db.execute(
            QStringLiteral("INSERT INTO TransactionsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                           "Amount) VALUES (1, ?, 2, ?, 'KaV', ?)"),
            {kFrom.addDays(m % 10), m, 40 + (m % 5) * 3.75});
        // Where m divides by 5 the feed is exactly 40, less than the 60.5 repaid here. The
        // repayment therefore uses up the feed line and carries 20.5 over to the next one.
        if (m % 5 == 0)
            db.execute(QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                                      "Amount) VALUES (1, ?, 2, ?, 'Uchal Receipt', ?)"),
                       {kFrom.addDays(m % 10), m, 60.5});
    }
    // The UPDATE below changes nothing in an empty table, and bareRun steps its settings query
    // expecting a row.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
    db.execute(QStringLiteral("UPDATE AutoSettings SET ThevKapatCow = ?, ThevKapatBuff = ?, FixedKapat = ?, "
                              "DecimalPayment = 'Payable'"),
               {kCowRate, kBuffRate, kFixed});
    // With no WHERE clause, every member starts from the same four figures.
    db.execute(
        QStringLiteral("UPDATE MembersMaster SET ClosingBalance = 250.5, CowClosingThev = 10, BuffClosingThev = 20, "
                       "ClosingUchal = 400"));
    t.commit();
}

// Needs a society in which nobody is paid for the period yet. A run that left members out would do
// less work and give a flattering time, so anything short of kMembers saved bills is an error.
void routineRun(Database& db)
{
    const previous::RunResult r = previous::runPayments(db, {1, kFrom, kTo, kTo, 1, bench::kMembers, false, false, 0});
    if (!r.ok() || r.saved != bench::kMembers)
        throw DbError("the run did not pay every member");
}

// A deduction on the bill. The order number is only stored in AdvanceTemp; the position in the
// vector decides which line a repayment reduces first.
struct Line {
    int order;
    std::string type;
    double amount;
};

// Statements are prepared once and reused for all members, while each member gets his own
// transaction. A SELECT left standing on a row keeps its read open, hence the reset as soon as its
// values are taken.
void bareRun(sqlite3* db)
{
    const std::string from = kFrom.toString(Qt::ISODate).toStdString(), to = kTo.toString(Qt::ISODate).toStdString();
    const std::string cow = "gaaya", buff = "mhOsa", advance = "]cala", previousWord = "maagaIla baakI", other = "[tr";
    const std::string grocery = QString::fromUtf16(u"ikraNaa maala\u00C0roSana").toStdString(), feed = "KaV";
    bench::bareExec(db, "DELETE FROM ShortMemberList");
    bench::Stmt settings(db, "SELECT ThevKapatCow, ThevKapatBuff, FixedKapat, DecimalPayment FROM AutoSettings "
                             "ORDER BY rowid LIMIT 1");
    settings.step();
    const double cowRate = settings.real(0), buffRate = settings.real(1), fixed = settings.real(2);
    settings.reset();
    bench::Stmt name(db, "SELECT MemberName FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? LIMIT 1");
    // Two inclusive periods overlap when each starts no later than the other ends, so the second
    // parameter is the period's end and the third its start. A bill ending 1 December blocks this
    // one; a bill ending 30 November does not, unless it was paid on 10 December.
    bench::Stmt paid(db, "SELECT 1 FROM MilkPayments WHERE CompanyId = 1 AND MemberNo = ? AND ((FromDate <= ? AND "
                         "ToDate >= ?) OR PaymentDate = ?) LIMIT 1");
    bench::Stmt sums(db, "SELECT Animal, SUM(Liters), SUM(Amount) FROM MilkCollections WHERE CompanyId = 1 AND "
                         "MemberNo = ? AND CollectionDate BETWEEN ? AND ? GROUP BY Animal");
    // This table, AdvanceTemp and MilkPaymentsDetailsTemp are refilled for each member, so after
    // the run they hold the last paid member's rows only.
    bench::Stmt clearCopy(db, "DELETE FROM MilkCollectionsTemp WHERE CompanyId = 1");
    // SELECT * into a table without a column list needs both tables to have the same columns in
    // the same order.
    bench::Stmt copy(db, "INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CompanyId = 1 AND "
                         "MemberNo = ? AND CollectionDate BETWEEN ? AND ?");
    bench::Stmt given(db, "SELECT TranDate, AdvanceType, Amount FROM TransactionsDetails WHERE CompanyId = 1 AND "
                          "MemberNo = ? AND TranDate <= ?");
    bench::Stmt received(db, "SELECT TranDate, AdvanceType, Amount FROM AdvanceReceipt WHERE CompanyId = 1 AND "
                             "MemberNo = ? AND TranDate <= ?");
    bench::Stmt clearList(db, "DELETE FROM AdvanceTemp");
    bench::Stmt listLine(db, "INSERT INTO AdvanceTemp VALUES (1, ?, ?, ?, ?, ?)");
    bench::Stmt billNo(db, "SELECT MAX(TranId) FROM MilkPayments WHERE CompanyId = 1 AND PaymentDate = ?");
    // There is no column list, so bindings 1 to 22 must follow the table's own column order after
    // the company.
    bench::Stmt payment(db, "INSERT INTO MilkPayments VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "?, ?, ?, ?)");
    bench::Stmt figures(db, "SELECT ClosingBalance, CowClosingThev, BuffClosingThev, ClosingUchal FROM MembersMaster "
                            "WHERE CompanyId = 1 AND MemberNo = ? LIMIT 1");
    bench::Stmt store(db, "UPDATE MembersMaster SET ClosingBalance = ?, CowClosingThev = ?, BuffClosingThev = ?, "
                          "ClosingUchal = ? WHERE CompanyId = 1 AND MemberNo = ?");
    bench::Stmt recovery(db, "INSERT INTO AdvanceReceipt VALUES (1, ?, ?, ?, 'Uchal Kapat', ?)");
    bench::Stmt detail(db, "INSERT INTO MilkPaymentsDetails VALUES (1, ?, 0, ?, ?, ?)");
    bench::Stmt clearTemp(db, "DELETE FROM MilkPaymentsDetailsTemp");
    bench::Stmt temp(db, "INSERT INTO MilkPaymentsDetailsTemp SELECT * FROM MilkPaymentsDetails WHERE CompanyId = 1 "
                         "AND MemberNo = ? AND TranDate = ?");
    for (long long m = 1; m <= bench::kMembers; ++m) {
        // Takes the write lock before the first read, so the transaction never has to upgrade from
        // reading to writing halfway.
        bench::bareExec(db, "BEGIN IMMEDIATE");
        name.bind(1, m);
        if (!name.step()) {
            name.reset();
            // The early exits must end the transaction too, or the next member's BEGIN would fail
            // inside the open one.
            bench::bareExec(db, "COMMIT");
            continue;
        }
        const std::string memberName = name.text(0);
        name.reset();
        paid.bind(1, m).bind(2, to).bind(3, from).bind(4, to);
        const bool already = paid.step();
        paid.reset();
        if (already) {
            bench::bareExec(db, "COMMIT");
            continue;
        }
        double cowL = 0, buffL = 0, cowA = 0, buffA = 0;
        // Kept apart from the litres because pourings may add up to zero litres and still decide
        // which animal the bill names.
        bool cowRows = false, buffRows = false;
        sums.bind(1, m).bind(2, from).bind(3, to);
        while (sums.step()) {
            if (sums.text(0) == cow) {
                cowRows = true;
                cowL = litres(sums.real(1));
                cowA = rupees(sums.real(2));
            } else if (sums.text(0) == buff) {
                buffRows = true;
                buffL = litres(sums.real(1));
                buffA = rupees(sums.real(2));
            }
        }
        sums.reset();
        // Buffalo wins when both animals have rows but one has no litres; only litres of both give
        // the combined word. With no pourings the text stays empty.
        std::string animal = buffRows ? buff : cowRows ? cow : std::string();
        if (cowL != 0 && buffL != 0)
            animal = "daonhI";
        const double milk = rupees(cowA + buffA);
        double cowDep = 0, buffDep = 0;
        if (cowRate > 0 || buffRate > 0) {
            cowDep = rupees(cowRate * cowL);
            buffDep = rupees(buffRate * buffL);
        }
        clearCopy.run();
        copy.bind(1, m).bind(2, from).bind(3, to).run();

        // The list: the period's advances by kind, the balance before it, less its repayments, the fixed deduction.
        std::map<std::string, double> kinds;
        // Advances less repayments dated before the period, rounded only once at the end. ISO
        // dates sort as text in date order, so a plain string comparison splits the rows, and a
        // row dated on the first day counts as in the period.
        double before = 0;
        given.bind(1, m).bind(2, to);
        while (given.step()) {
            if (given.text(0) < from)
                before += given.real(2);
            else
                kinds[given.text(1)] += given.real(2);
        }
        given.reset();
        bool anyReceipt = false;
        double receipts = 0;
        received.bind(1, m).bind(2, to);
        while (received.step()) {
            if (received.text(0) < from)
                before -= received.real(2);
            else if (received.text(1) != "Uchal Kapat") {
                anyReceipt = true;
                receipts += received.real(2);
            }
        }
        received.reset();
        const double previousAdvance = rupees(before);
        // Added, not assigned, so an advance within the period carrying this same word would join
        // the line, while previousAdvance stays the balance before the period.
        kinds[previousWord] += previousAdvance;
        std::vector<Line> lines;
        // The sequence is the one in which repayments are set off: the earlier balance comes
        // fourth although its stored number is 0. A kind missing from this list is not deducted.
        const std::pair<const std::string*, int> order[] = {
            {&advance, 1}, {&feed, 2}, {&grocery, 3}, {&previousWord, 0}, {&other, 4}};
        for (const auto& [word, n] : order) {
            const double sum = rupees(kinds[*word]);
            // A negative sum survives only for number 1. A member who has overpaid his earlier
            // advances gets no line for it, though previousAdvance still reaches the payment row.
            if (sum > 0 || (n == 1 && sum != 0))
                lines.push_back({n, *word, sum});
        }
        if (anyReceipt) {
            double rest = rupees(receipts);
            // There is no increment: either the rest becomes zero and the loop ends, or the line
            // is erased and the next slides into its place. Member 5: 60.5 clears the 40 of feed,
            // and the remaining 20.5 cuts 507 to 486.5.
            for (size_t i = 0; i < lines.size() && rest != 0;) {
                if (lines[i].amount > rest) {
                    lines[i].amount = rupees(lines[i].amount - rest);
                    rest = 0;
                } else {
                    rest = rupees(rest - lines[i].amount);
                    lines.erase(lines.begin() + long(i));
                }
            }
        }
        // Comes after the repayments are set off, so they never reduce the fixed deduction. Member
        // 5 gets a new line of 5, which makes 491.5 due.
        if (fixed != 0) {
            auto o = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.type == other; });
            if (o != lines.end())
                o->amount = rupees(o->amount + fixed);
            else
                lines.push_back({10, other, fixed});
        }
        double due = 0;
        for (const Line& l : lines)
            due += l.amount;
        due = rupees(due);
        clearList.run();
        for (const Line& l : lines)
            listLine.bind(1, to).bind(2, (long long)l.order).bind(3, m).bind(4, l.type).bind(5, l.amount).run();

        // Deposits come first, and recovery takes no more than the milk money left after them.
        // With 491.5 due and deposits of 20.65, milk of 1,000 recovers all 491.5; milk of 400
        // recovers 379.35 and leaves 112.15 due.
        const double uchal = rupees(std::max(0.0, std::min(due, rupees(milk - cowDep - buffDep))));
        const double kapat = rupees(uchal + cowDep + buffDep);
        const double total = rupees(milk - kapat);
        billNo.bind(1, to);
        billNo.step();
        // MAX gives one row even when no payment has this date; it is then null and numbering
        // starts at 1.
        const long long bill = billNo.null(0) ? 1 : billNo.integer(0) + 1;
        billNo.reset();
        // Rounding to whole paise before taking the remainder avoids losing one to a product such
        // as 48784.999. A total of 487.85 gives 85, and the net is 487. The DecimalPayment setting
        // is not consulted here, so another value in addAdvances would need a change here as well.
        const long long cents = std::llround(std::fabs(total) * 100) % 100;
        const double net = rupees(total - double(cents) / 100); // "Payable" drops the paise
        payment.bind(1, from).bind(2, to).bind(3, to).bind(4, bill).bind(5, m).bind(6, memberName).bind(7, animal);
        payment.bind(8, litres(cowL + buffL)).bind(9, milk).bind(10, rupees(uchal + buffDep + cowDep)).bind(11, net);
        // Position 13 is the part of the deductions this bill could not cover.
        payment.bind(12, previousAdvance).bind(13, due > uchal ? rupees(due - uchal) : 0.0).bind(14, uchal);
        payment.bind(15, cowDep).bind(16, buffDep).bind(17, cowL).bind(18, buffL).bind(19, cowA).bind(20, buffA);
        payment.bind(21, fixed).bind(22, previousAdvance).run();
        figures.bind(1, m);
        if (figures.step()) {
            // For a net of 487, a cow deposit of 20.65 and 491.5 recovered, the balance falls by
            // 16.15, from 250.5 to 234.35. The advance figure has no floor: 400 less 491.5 is
            // stored as -91.5.
            const double b = rupees(figures.real(0) - (net + cowDep + buffDep - uchal));
            const double c = rupees(figures.real(1) + cowDep), f = rupees(figures.real(2) + buffDep);
            const double u = rupees(figures.real(3) - uchal);
            figures.reset();
            store.bind(1, b).bind(2, c).bind(3, f).bind(4, u).bind(5, m).run();
        } else {
            figures.reset();
        }
        // The fixed deduction is left out because it was never entered as an advance; counting it
        // would lower the member's balance in later periods, where this row is read as a
        // repayment. Of 491.5, 486.5 is booked.
        if (uchal != 0)
            recovery.bind(1, to).bind(2, bill + 1).bind(3, m).bind(4, rupees(uchal - fixed)).run();
        // Lines keep their full amounts even when the milk covered only part of them.
        for (const Line& l : lines)
            detail.bind(1, to).bind(2, m).bind(3, l.type).bind(4, l.amount).run();
        if (cowDep > 0)
            detail.bind(1, to).bind(2, m).bind(3, "gaaya zova").bind(4, cowDep).run();
        if (buffDep > 0)
            detail.bind(1, to).bind(2, m).bind(3, "mhOsa zova").bind(4, buffDep).run();
        clearTemp.run();
        // Must follow the detail inserts, as it copies the lines just written for this member.
        temp.bind(1, m).bind(2, to).run();
        bench::bareExec(db, "COMMIT");
    }
}

// QFile::copy refuses to overwrite, so the old target goes first; a target that does not exist yet
// is no error. The source must be closed beforehand, so that all its data is in the one file.
void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString society = dir.filePath(QStringLiteral("Society.db"));
        const QString routinePath = dir.filePath(QStringLiteral("Routine.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        Database db(QStringLiteral("bench"));
        bench::yearSociety(db, society);
        addAdvances(db);
        db.close();
        std::printf("%d members, ten days paid\n", bench::kMembers);

        // Null until the first setup opens a copy. The lambdas capture it by reference, so the run
        // uses whatever handle the setup stored last.
        sqlite3* bare = nullptr;
        bench::pair(
            "previous_payment_run", 3, [&] { routineRun(db); }, [&] { bareRun(bare); },
            [&] {
                // A finished run leaves everyone paid, and a second on the same file would find
                // each bill already there. Each setup therefore goes back to the unpaid society,
                // closing its connection before the file is replaced.
                db.close();
                copyFile(society, routinePath);
                QString error;
                if (!db.open(routinePath, QStringLiteral("bench"), &error))
                    throw DbError(error.toStdString());
            },
            [&] {
                if (bare)
                    bench::closeBare(bare);
                copyFile(society, barePath);
                bare = bench::openBare(barePath);
            });
        // Each file now holds what its side's last run wrote. Both are reopened through bare
        // connections, so the same code reads them for the comparison.
        db.close();
        bench::closeBare(bare);
        sqlite3* a = bench::openBare(routinePath);
        sqlite3* b = bench::openBare(barePath);
        const std::vector<std::string> money = {
            "Amount",         "Kapat",          "NetAmount",       "PreviousBalance",
            "CurrentBalance", "TotalUchal",     "ThevKapatCow",    "ThevKapatBuff",
            "CowAmount",      "BuffAmount",     "FixedKapat",      "PreviousAdvance",
            "ClosingBalance", "CowClosingThev", "BuffClosingThev", "ClosingUchal"};
        // The second text is the sort order, so rows are compared member by member or in the order
        // they were inserted.
        const std::pair<const char*, const char*> tables[] = {
            {"MilkPayments", "MemberNo"},
            {"MilkPaymentsDetails", "MemberNo, rowid"},
            {"MilkPaymentsDetailsTemp", "rowid"},
            {"AdvanceTemp", "rowid"},
            {"AdvanceReceipt", "MemberNo, TranDate, rowid"},
            {"MilkCollectionsTemp", "rowid"},
            {"MembersMaster", "CompanyId, MemberNo"},
        };
        for (const auto& [table, order] : tables)
            bench::sameRows("previous_payment_run", bench::readRows(a, table, order), bench::readRows(b, table, order),
                            money);
        bench::closeBare(a);
        bench::closeBare(b);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_previous_payment: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
