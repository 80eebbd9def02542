// A year of advance vouchers in the older journal over a society of 2,000 members: for each member a voucher
// of two lines on a day of the year, its lines kept as the screen keeps them and stored through the voucher logic
// (the header, the lines and both balances of the member in one transaction), beside bare SQLite code that makes the same
// writes: per voucher the next number of the date, the header, the two lines and the member's two balances.

#include "Bench.h"
#include "Society.h"

#include "advances/DeductionSheets.h"
#include "advances/OlderVouchers.h"
#include "core/Numbers.h"
#include "feed/FeedStock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace kovrel;

namespace {

// The two amounts are kept apart because each becomes a line of its own, while the header and the
// balances take their sum.
struct Voucher {
    QDate date;
    long long member;
    double advance;
    double feed;
};

// Member m's voucher: a day of the year, an advance and a feed line of rupees and paise.
Voucher voucherOf(int m)
{
    // The values depend on m alone, so both sides get the same vouchers without sharing any state.
    // Member 40 gets 100 + 3 * 12.25 = 136.75 and 20 + 7 * 1.5 = 30.5. Members kYearDays apart
    // fall on the same date, which makes the numbering within a date count past 1.
    return {bench::kYearStart.addDays(m % bench::kYearDays), m, 100 + (m % 37) * 12.25, 20 + (m % 11) * 1.5};
}

// Rounds to two decimals with halves going away from zero: 0.125 becomes 0.13 and -0.125 becomes
// -0.13.
double paisa(double v)
{
    return numbers::roundHalfAway(v, 2);
}

void routineVouchers(Database& db)
{
    for (int m = 1; m <= bench::kMembers; ++m) {
        const Voucher v = voucherOf(m);
        // The number is asked for afresh each time and after the previous voucher is stored, since
        // an earlier member may have used the same date.
        const int n = advances::nextVoucherNo(db, 1, v.date);
        // The lines are kept as the screen keeps them until the store.
        advances::WorkingLines lines;
        // The advance goes in before the feed, the order in which bareVouchers inserts its two
        // lines; the comparison in main reads them back by rowid.
        lines.put(advances::kAdvanceMark, v.advance);
        lines.put(QStringLiteral("KaV"), v.feed);
        const QString name = QStringLiteral("saBaasad %1").arg(m);
        advances::SaveAdvanceGiven(db, 1, {v.date, n, v.member, name, 0, lines});
    }
}

void bareVouchers(sqlite3* db)
{
    // Voucher numbers run separately for each date, so the date is part of the search for the
    // largest one.
    bench::Stmt next(db, "SELECT MAX(TranId) FROM TransactionsMaster WHERE CompanyId = 1 AND TranDate = ?");
    bench::Stmt header(db, "INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType, DAccountName, "
                           "CAccountName, Amount, BillNo, Narration) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt line(db, "INSERT INTO TransactionsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                         "VALUES (1, ?, ?, ?, ?, ?)");
    bench::Stmt read(db, "SELECT ClosingBalance, ClosingUchal FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ?");
    bench::Stmt store(db, "UPDATE MembersMaster SET ClosingBalance = ?, ClosingUchal = ? WHERE CompanyId = 1 AND "
                          "MemberNo = ?");
    // Converted once before the loop, so the bare side does not pay for the same conversions at
    // every voucher.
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
        // MAX gives a NULL row when the date has no voucher yet, and the first number is then 1.
        // If the largest is 4, the new voucher gets 5.
        const long long n = next.null(0) ? 1 : next.integer(0) + 1;
        next.reset();
        header.bind(1, date).bind(2, n).bind(3, payment).bind(4, name).bind(5, cash).bind(6, amount).bind(7, mark);
        // The eighth value completes the row begun on the line above; the insert happens at this
        // run.
        header.bind(8, narration).run();
        line.bind(1, date).bind(2, n).bind(3, v.member).bind(4, mark).bind(5, v.advance).run();
        line.bind(1, date).bind(2, n).bind(3, v.member).bind(4, feed).bind(5, v.feed).run();
        read.bind(1, v.member);
        if (read.step()) {
            // The stored values are rounded before the amount is applied and the result is rounded
            // again, so fractions below a paisa do not build up. From main's 1000.5 and 0.25,
            // member 40 with 136.75 + 30.5 = 167.25 ends at 833.25 and 167.5. The same amount
            // lowers one balance and raises the other.
            const double balance = paisa(paisa(read.real(0)) - amount), uchal = paisa(paisa(read.real(1)) + amount);
            // Both values have been taken by now, and the read must be over before the same row is
            // updated.
            read.reset();
            store.bind(1, balance).bind(2, uchal).bind(3, v.member).run();
        } else {
            // Without a member row there are no balances to change, but the voucher itself is
            // still committed.
            read.reset();
        }
        bench::bareExec(db, "COMMIT");
    }
}

// QFile::copy refuses to overwrite, so the target is removed first; that the removal fails when
// there is no file yet is ignored. Just the one database file is copied, so connections to the
// source have to be closed beforehand.
void copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

// A sheet run over the year's vouchers: every member's deduction sheet (a feed line of one of three items,
// an advance, a chaff cutter) saved through the sheet logic, each with its item's stock, beside bare SQLite
// code making the same writes: per sheet the member's name, the company's next number, the row and the
// item's closing stock from its opening, purchases and sales.
const char* const kSheetItems[] = {"paoMD", "gaaolaI", "Kaad"};

// Fills a sheet from m alone, like voucherOf. Member 10 gets the second item (10 % 3 = 1), 1 bag
// at 251.5, an advance of 100 + 10 * 7.25 = 172.5 and a third charge of 2 * 25 = 50. For every
// fourth member that last charge is 0. Heads not set here keep what the type gives them.
advances::DeductionSheet sheetOf(int m)
{
    advances::DeductionSheet s;
    s.date = bench::kYearStart.addDays((m * 7) % bench::kYearDays);
    s.memberNo = m;
    s.feedItem = QString::fromLatin1(kSheetItems[m % 3]);
    s.bags = 1 + m % 5;
    s.rate = 250.5 + m % 3;
    // Bags and rate must be set before this line, because both are dereferenced here.
    s.heads[1] = advances::feedAmount(*s.bags, *s.rate);
    s.heads[2] = 100 + (m % 13) * 7.25;
    s.heads[3] = (m % 4) * 25;
    return s;
}

void bareSheets(sqlite3* db)
{
    bench::Stmt name(db, "SELECT MemberName FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? LIMIT 1");
    // Sheet numbers run through the whole company, not per date as the voucher numbers do.
    bench::Stmt next(db, "SELECT MAX(TranId) FROM UchalMaster WHERE CompanyId = 1");
    // The heads count from 0 and the columns from 1, so heads[1] to heads[3] go to Uchal2 to
    // Uchal4. The other four columns are written as 0 in the statement itself.
    bench::Stmt insert(db, "INSERT INTO UchalMaster (CompanyId, TranDate, TranId, TranType, MemberNo, MemberName, "
                           "Uchal1, Uchal2, Uchal3, Uchal4, Uchal5, Uchal6, Uchal7, TotalUchal, KhadyaName, Qty, Rate) "
                           "VALUES (1, ?, ?, 'Payment', ?, ?, 0, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?)");
    bench::Stmt opening(db, "SELECT OpQty FROM KhadyaMaster WHERE KhadyaName = ? LIMIT 1");
    // The numbered parameter ?1 stands in both subqueries, so one bind serves them. TOTAL returns
    // 0.0 where SUM would return NULL, so an item without purchases or sales needs no special
    // case.
    bench::Stmt moved(db, "SELECT (SELECT TOTAL(Out_Qty) FROM InwardDetails WHERE Out_Item_Name = ?1), "
                          "(SELECT TOTAL(Out_Qty) FROM OutwardDetails WHERE Out_Item_Name = ?1)");
    bench::Stmt stock(db, "UPDATE KhadyaMaster SET ClQty = ? WHERE KhadyaName = ?");
    for (int m = 1; m <= bench::kMembers; ++m) {
        const advances::DeductionSheet s = sheetOf(m);
        const std::string item = s.feedItem.toStdString();
        bench::bareExec(db, "BEGIN IMMEDIATE");
        name.bind(1, (long long)m);
        // A sheet for an unknown member is skipped whole: the transaction is rolled back with
        // nothing written and no number used.
        if (!name.step()) {
            name.reset();
            bench::bareExec(db, "ROLLBACK");
            continue;
        }
        // Copied into a string before the reset, after which SQLite no longer keeps the column's
        // text.
        const std::string member = name.text(0);
        name.reset();
        next.step();
        const long long n = next.null(0) ? 1 : next.integer(0) + 1;
        next.reset();
        const double total = s.heads[1] + s.heads[2] + s.heads[3];
        insert.bind(1, s.date.toString(Qt::ISODate).toStdString()).bind(2, n).bind(3, (long long)m).bind(4, member);
        insert.bind(5, s.heads[1]).bind(6, s.heads[2]).bind(7, s.heads[3]).bind(8, total).bind(9, item);
        insert.bind(10, *s.bags).bind(11, *s.rate).run();
        opening.bind(1, item);
        const bool found = opening.step();
        const double op = found ? opening.real(0) : 0;
        opening.reset();
        // An item missing from KhadyaMaster has no stock to update, but its sheet is still stored.
        if (found) {
            moved.bind(1, item);
            moved.step();
            // The stock is worked out anew from the opening, not adjusted by the sheet, and the
            // bags on the sheet do not enter it. With an opening of 100, the first 35 seeded days
            // bring in 35 * 20 + 105 = 805 and take out 35 * 18 + 70 = 700, which would leave 205.
            const double closing = op + moved.real(0) - moved.real(1);
            moved.reset();
            stock.bind(1, closing).bind(2, item).run();
        }
        bench::bareExec(db, "COMMIT");
    }
}

// The sheet run over the file the vouchers left, both sides from the same copy with the feed items and a
// year of their purchase and sale lines added.
void benchSheets(const QTemporaryDir& dir, const QString& vouchers)
{
    // This copy is seeded once and then left alone; every run starts from a fresh copy of it, so
    // sheets from one run cannot raise the numbers of the next.
    const QString start = dir.filePath(QStringLiteral("SheetsStart.db"));
    const QString routinePath = dir.filePath(QStringLiteral("SheetsRoutine.db"));
    const QString barePath = dir.filePath(QStringLiteral("SheetsBare.db"));
    copyFile(vouchers, start);
    // Takes a connection name of its own, because main's Database object is still alive under
    // another.
    Database db(QStringLiteral("benchSheets"));
    QString error;
    if (!db.open(start, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    {
        // One transaction around all the seed rows saves a commit for each of the thousands of
        // inserts.
        Transaction t(db);
        for (int i = 0; i < 3; ++i) {
            const QString item = QString::fromLatin1(kSheetItems[i]);
            // Openings are 100, 110 and 120. The closing quantity starts at 0, so the final
            // comparison shows whether each side really worked it out.
            db.exec(
                QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, PurchaseRate, SalesRate, "
                               "OpQty, ClQty) VALUES (1, ?, ?, 240, 260, ?, 0)"),
                {i + 1, item, 100 + i * 10});
            for (int d = 0; d < bench::kYearDays; ++d) {
                const QDate date = bench::kYearStart.addDays(d);
                db.exec(QStringLiteral("INSERT INTO InwardDetails (CompanyId, Out_Bill_No, Out_Sales_Date, Out_Sr_No, "
                                       "Out_Item_Name, Out_Qty) VALUES (1, ?, ?, ?, ?, ?)"),
                        {d + 1, date, i + 1, item, 20 + d % 7});
                db.exec(QStringLiteral("INSERT INTO OutwardDetails (CompanyId, Out_Bill_No, Out_Sales_Date, Out_Sr_No, "
                                       "Out_Item_Name, Out_Qty) VALUES (1, ?, ?, ?, ?, ?)"),
                        {d + 1, date, i + 1, item, 18 + d % 5});
            }
        }
        t.commit();
    }
    db.close();
    // Registered before the first sheet is saved, so that the sheet logic has its stock routine
    // when the timing starts.
    advances::registerFeedStock([](Database& d, const QString& item) { UpdateFeedClosingStock(d, item); });
    int saved = 0;
    sqlite3* bare = nullptr;
    bench::pair(
        "older_advance_sheets", 3,
        [&] {
            // Reset at the start of each run, so the check at the end sees the count of one run
            // and not the sum of all.
            saved = 0;
            for (int m = 1; m <= bench::kMembers; ++m)
                saved += advances::saveSheet(db, 1, sheetOf(m)).outcome == advances::SheetOutcome::Saved;
        },
        [&] { bareSheets(bare); },
        [&] {
            db.close();
            copyFile(start, routinePath);
            QString e;
            if (!db.open(routinePath, QStringLiteral("bench"), &e))
                throw DbError(e.toStdString());
        },
        [&] {
            // There is no connection yet before the first run; later the old one must be closed
            // before its file is replaced.
            if (bare)
                bench::closeBare(bare);
            copyFile(start, barePath);
            bare = bench::openBare(barePath);
        });
    db.close();
    bench::closeBare(bare);
    sqlite3* a = bench::openBare(routinePath);
    sqlite3* b = bench::openBare(barePath);
    // Named for the sheet comparison alone; the stock table below is compared without such a list.
    const std::vector<std::string> money = {"Uchal2", "Uchal3", "Uchal4", "TotalUchal", "Rate"};
    bench::sameRows("older_advance_sheets", bench::readRows(a, "UchalMaster", "CompanyId, TranId"),
                    bench::readRows(b, "UchalMaster", "CompanyId, TranId"), money);
    bench::sameRows("older_advance_sheets", bench::readRows(a, "KhadyaMaster", "KhadyaNo"),
                    bench::readRows(b, "KhadyaMaster", "KhadyaNo"));
    bench::closeBare(a);
    bench::closeBare(b);
    // Matching tables alone would not show sheets that both sides had skipped, so the number saved
    // is checked as well.
    bench::check("older_advance_sheets", saved == bench::kMembers, std::to_string(saved) + " sheets saved");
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
        // Starting balances with paise in them, different for the two columns, make a swapped or
        // unrounded balance visible in the comparison. They are set before the copies are made, so
        // both sides begin with them.
        db.exec(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = 1000.5, ClosingUchal = 0.25"));
        db.close();
        std::printf("%d members, %lld journal rows\n", bench::kMembers, rows);

        sqlite3* bare = nullptr;
        // Each run needs its own copy of the society: on a file that already held the vouchers,
        // the numbers would go on from the earlier run and the balances would change twice.
        bench::pair(
            "older_advance_vouchers", 3, [&] { routineVouchers(db); }, [&] { bareVouchers(bare); },
            [&] {
                // The connection is closed before its file is replaced, and it stays open after
                // the last run until the close below.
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
        // The two lines of a voucher share date and number, so rowid settles their order and the
        // advance is compared with the advance.
        bench::sameRows("older_advance_vouchers", bench::readRows(a, "TransactionsDetails", "TranDate, TranId, rowid"),
                        bench::readRows(b, "TransactionsDetails", "TranDate, TranId, rowid"), money);
        // The vouchers are stored in the two tables above; this comparison covers their effect on
        // the balances.
        bench::sameRows("older_advance_vouchers", bench::readRows(a, "MembersMaster", "CompanyId, MemberNo"),
                        bench::readRows(b, "MembersMaster", "CompanyId, MemberNo"), money);
        bench::closeBare(a);
        bench::closeBare(b);
        // Runs last, because it starts from the file the voucher logic left, and all connections
        // to that file are closed by now.
        benchSheets(dir, routinePath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_older_advances: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
