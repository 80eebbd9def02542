// A year of advance vouchers in the older journal over a society of 2,000 members: for each member a voucher
// of two lines on a day of the year, its lines kept as the screen keeps them and stored through the voucher logic
// (the header, the lines and both balances of the member in one transaction), beside bare SQLite code that makes the same
// writes: per voucher the next number of the date, the header, the two lines and the member's two balances.

#include "Bench.h"
#include "Society.h"

#include "advances/OlderVouchers.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace kovrel;

namespace {

struct Voucher {
    QDate date;
    long long member;
    double advance;
    double feed;
};

// Member m's voucher: a day of the year, an advance and a feed line of rupees and paise.
Voucher voucherOf(int m)
{
    return {bench::kYearStart.addDays(m % bench::kYearDays), m, 100 + (m % 37) * 12.25, 20 + (m % 11) * 1.5};
}

double paisa(double v)
{
    return numbers::roundHalfAway(v, 2);
}

void routineVouchers(Database& db)
{
    for (int m = 1; m <= bench::kMembers; ++m) {
        const Voucher v = voucherOf(m);
        const int n = advances::nextVoucherNo(db, 1, v.date);
        // The lines are kept as the screen keeps them until the store.
        advances::WorkingLines lines;
        lines.put(advances::kAdvanceMark, v.advance);
        lines.put(QStringLiteral("KaV"), v.feed);
        const QString name = QStringLiteral("saBaasad %1").arg(m);
        advances::SaveAdvanceGiven(db, 1, {v.date, n, v.member, name, 0, lines});
    }
}

void bareVouchers(sqlite3* db)
{
    bench::Stmt next(db, "SELECT MAX(TranId) FROM TransactionsMaster WHERE CompanyId = 1 AND TranDate = ?");
    bench::Stmt header(db, "INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType, DAccountName, "
                           "CAccountName, Amount, BillNo, Narration) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt line(db, "INSERT INTO TransactionsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                         "VALUES (1, ?, ?, ?, ?, ?)");
    bench::Stmt read(db, "SELECT ClosingBalance, ClosingUchal FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ?");
    bench::Stmt store(db, "UPDATE MembersMaster SET ClosingBalance = ?, ClosingUchal = ? WHERE CompanyId = 1 AND "
                          "MemberNo = ?");
    const std::string payment = advances::kPaymentType.toStdString(), cash = advances::kCashAccount.toStdString();
    const std::string mark = advances::kAdvanceMark.toStdString();
    const std::string narration = advances::kAdvanceGivenNarration.toStdString(), feed = "KaV";
    for (int m = 1; m <= bench::kMembers; ++m) {
        const Voucher v = voucherOf(m);
        const std::string date = v.date.toString(Qt::ISODate).toStdString();
        const std::string name = QStringLiteral("saBaasad %1").arg(m).toStdString();
        const double amount = paisa(v.advance + v.feed);
        bench::bareExec(db, "BEGIN IMMEDIATE");
        next.bind(1, date);
        next.step();
        const long long n = next.null(0) ? 1 : next.integer(0) + 1;
        next.reset();
        header.bind(1, date).bind(2, n).bind(3, payment).bind(4, name).bind(5, cash).bind(6, amount).bind(7, mark);
        header.bind(8, narration).run();
        line.bind(1, date).bind(2, n).bind(3, v.member).bind(4, mark).bind(5, v.advance).run();
        line.bind(1, date).bind(2, n).bind(3, v.member).bind(4, feed).bind(5, v.feed).run();
        read.bind(1, v.member);
        if (read.step()) {
            const double balance = paisa(paisa(read.real(0)) - amount), uchal = paisa(paisa(read.real(1)) + amount);
            read.reset();
            store.bind(1, balance).bind(2, uchal).bind(3, v.member).run();
        } else {
            read.reset();
        }
        bench::bareExec(db, "COMMIT");
    }
}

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
        const long long rows = bench::yearSociety(db, society);
        db.exec(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = 1000.5, ClosingUchal = 0.25"));
        db.close();
        std::printf("%d members, %lld journal rows\n", bench::kMembers, rows);

        sqlite3* bare = nullptr;
        bench::pair(
            "older_advance_vouchers", 3, [&] { routineVouchers(db); }, [&] { bareVouchers(bare); },
            [&] {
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
        db.close();
        bench::closeBare(bare);
        sqlite3* a = bench::openBare(routinePath);
        sqlite3* b = bench::openBare(barePath);
        const std::vector<std::string> money = {"Amount", "ClosingBalance", "ClosingUchal"};
        bench::sameRows("older_advance_vouchers", bench::readRows(a, "TransactionsMaster", "TranDate, TranId"),
                        bench::readRows(b, "TransactionsMaster", "TranDate, TranId"), money);
        bench::sameRows("older_advance_vouchers", bench::readRows(a, "TransactionsDetails", "TranDate, TranId, rowid"),
                        bench::readRows(b, "TransactionsDetails", "TranDate, TranId, rowid"), money);
        bench::sameRows("older_advance_vouchers", bench::readRows(a, "MembersMaster", "CompanyId, MemberNo"),
                        bench::readRows(b, "MembersMaster", "CompanyId, MemberNo"), money);
        bench::closeBare(a);
        bench::closeBare(b);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_older_advances: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
