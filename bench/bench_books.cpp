// The books and final accounts over a year's journal of a society of 2,000 members, each beside bare
// SQLite code that does the same aggregate reads and scratch inserts in one transaction: the day book of
// the year, the trial balance, and the balance-sheet click (trading account, profit and loss account and
// balance sheet with its header row). Every row both sides write is compared.

#include "Bench.h"
#include "Society.h"

#include "accounts/AccountReports.h"
#include "accounts/DayBook.h"
#include "accounts/FinalAccounts.h"
#include "core/Numbers.h"
#include "members/MemberStatement.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// Both days are inclusive. The text dates below and the header dates inside bareHeader repeat
// them, so all three places have to change together.
const QDate kFrom(2026, 4, 1);
const QDate kTo(2027, 3, 31);
// Passed to BalanceSheetClick and read by bareBalanceSheet, so both sides carry the same stock
// figures.
const accountreports::Stocks kStocks{0, 0, 5000.5, 1200};

const std::string from = "2026-04-01";
const std::string to = "2027-03-31";

// Rounds to two places and turns minus zero into plain zero: -0.001 rounds to -0.0, which compares
// equal to 0 and is returned as 0.0. Without that, two equal balances could differ in sign.
double paisa(double v)
{
    const double r = numbers::roundHalfAway(v, 2);
    return r == 0 ? 0.0 : r;
}

// A balance of zero or more stays on the account's own side, and a negative one moves to the
// other: DR with -50 gives CR.
std::string sideOf(const std::string& nature, double balance)
{
    return balance >= 0 ? nature : (nature == "DR" ? "CR" : "DR");
}

// Signs the movement by the side on which the account grows. An opening of 100 with debits of 30
// and credits of 50 gives 120 for CR and 80 for DR. Whatever is not CR, an empty nature included,
// is treated as a debit account.
double byNature(const std::string& nature, double opening, double debits, double credits)
{
    return paisa(nature == "CR" ? opening - debits + credits : opening + debits - credits);
}

// Binds a read column as it is: null, whole number, real or text.
void copyColumn(bench::Stmt& to, int i, const bench::Stmt& from, int c, bool real = false)
{
    // Null is tested first so that a null name stays null in the copy and does not turn into an
    // empty text, which the comparison might tell apart.
    if (from.null(c))
        to.bindNull(i);
    else if (real)
        to.bind(i, from.real(c));
    else
        to.bind(i, from.text(c));
}

// Replaces the single header row. The values go in by position, so the five figures land in the
// first four amount columns and, after four zeros, the ninth.
void bareHeader(sqlite3* db, double n1, double n2, double n3, double n4, double n9)
{
    bench::bareExec(db, "DELETE FROM ReportDataTable");
    bench::Stmt ins(db, "INSERT INTO ReportDataTable VALUES (1, '01/04/2026', '31/03/2027', '', '', '', ?, ?, ?, ?, "
                        "0, 0, 0, 0, ?, '', '', 0)");
    ins.bind(1, n1).bind(2, n2).bind(3, n3).bind(4, n4).bind(5, n9).run();
}

// Works out the cash balance before the year, then walks the journal once in date order, carrying
// the balance along and writing an opening row wherever the date changes.
void bareDayBook(sqlite3* db)
{
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM DayBookReport");
    bareHeader(db, 0, 0, 0, 0, 0);
    // The cash account brought forward, summed in fixed point as every statement does.
    double opening = 0;
    std::string nature;
    {
        // TOTAL gives 0.0 over no rows where SUM would give null. The nature comes from the group
        // whose name matches after trimming the account's own, and is null when there is none.
        bench::Stmt read(db, "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = 1 AND "
                             "OPR_Date < ?1), (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = 1 "
                             "AND OPR_Date < ?1), a.Ac_Op_Bal, (SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = "
                             "trim(a.Ac_Gr_Name) LIMIT 1) FROM AccountMaster a WHERE a.Ac_Code = 1 LIMIT 1");
        // The sums stop strictly before this day, as the walk below starts with it. An entry on
        // the first day is thus counted once.
        read.bind(1, from);
        if (read.step()) {
            // Turns an amount into a whole number of ten-thousandths, so the additions are exact:
            // 0.1 and 0.2 become 1000 and 2000 and sum to 3000, which is 0.3.
            const auto fixed = [](double v) { return std::llround(numbers::roundHalfEven(v, 4) * 10000.0); };
            nature = read.text(3);
            const long long o = fixed(read.real(2)), d = fixed(read.real(0)), c = fixed(read.real(1));
            opening = paisa(double(nature == "CR" ? o - d + c : o + d - c) / 10000.0);
        }
    }
    // The rowid settles ties between entries with the same date and number, so the running balance
    // takes the same path each time.
    bench::Stmt walk(db, "SELECT OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, "
                         "OPR_Amount, OPR_Narration, OPR_VoucherType FROM OtherPaymentReceipt WHERE OPR_Date >= ? AND "
                         "OPR_Date <= ? ORDER BY OPR_Date, OPR_TransactionID, rowid");
    // The row that opens a day: the date and the balance brought forward, with the other columns
    // empty or zero.
    bench::Stmt openRow(db, "INSERT INTO DayBookReport (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                            "OPR_Dr_Name, OPR_CR_Code, OPR_Cr_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, "
                            "OPR_TDrAmt, OPR_TCrAmt, OPR_CDrAmt, OPR_CCrAmt, OPR_OpBal, OPR_ClBal, OPR_Text) VALUES "
                            "(1, 0, ?, 0, '', 0, '', 0, '', '', 0, 0, 0, 0, ?, 0, '')");
    bench::Stmt row(db, "INSERT INTO DayBookReport (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_Dr_Name, "
                        "OPR_CR_Code, OPR_Cr_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, OPR_TDrAmt, OPR_TCrAmt, "
                        "OPR_CDrAmt, OPR_CCrAmt, OPR_OpBal, OPR_ClBal, OPR_Text) VALUES "
                        "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, '')");
    walk.bind(1, from).bind(2, to);
    // The running balance is kept unrounded and is rounded as it is written, so rounding does not
    // pile up over the year.
    double balance = opening;
    std::string previous;
    while (walk.step()) {
        const std::string date = walk.text(1);
        // The previous date starts empty, so the first entry opens a day too. A day without
        // entries gets no opening row.
        if (date != previous)
            openRow.bind(1, date).bind(2, paisa(balance)).run();
        previous = date;
        const long long dr = walk.integer(2), cr = walk.integer(4);
        const double amount = walk.real(6);
        // Account 1 is the cash account, and an entry counts as a cash entry when either side
        // names it.
        const bool book = dr == 1 || cr == 1;
        if (book) {
            // With a debit nature and a balance of 1000, a debit of 200 to cash gives 1200. If
            // cash stands on both sides the two amounts cancel.
            const double d = dr == 1 ? amount : 0, c = cr == 1 ? amount : 0;
            balance += nature == "CR" ? c - d : d - c;
        }
        row.bind(1, walk.integer(0)).bind(2, date).bind(3, dr);
        copyColumn(row, 4, walk, 3);
        row.bind(5, cr);
        copyColumn(row, 6, walk, 5);
        // Cash entries carry their amount here, and the others carry it in the two transfer
        // columns below. Either way the row shows the balance, which a transfer leaves unchanged.
        row.bind(7, book ? amount : 0.0);
        copyColumn(row, 8, walk, 7);
        copyColumn(row, 9, walk, 8);
        row.bind(10, book ? 0.0 : amount).bind(11, book ? 0.0 : amount).bind(12, paisa(balance)).run();
    }
    bench::bareExec(db, "COMMIT");
}

// The raw figures of one account: its opening balance, the debits and credits before the period,
// and those within it. The two flags remember a null name, which the text alone would not show.
struct Figures {
    long long code;
    std::string name, groupName, nature, baseGroup, statement, location;
    bool nullName, nullGroupName;
    long long groupCode;
    double opening, drBefore, crBefore, dr, cr;
};

// Reads every account with its four sums in one statement. The trial balance and the balance sheet
// both build on this list and keep its rowid order in their rows.
std::vector<Figures> bareFigures(sqlite3* db)
{
    bench::Stmt read(db, "SELECT a.Ac_Code, a.Ac_Name, a.Ac_Gr_Code, a.Ac_Gr_Name, a.Ac_Op_Bal, "
                         "(SELECT g.Gr_CrDr FROM GroupMaster g WHERE g.Gr_Name = trim(a.Ac_Gr_Name) LIMIT 1), "
                         "a.Ac_Gr_Base_Group, a.Ac_Gr_Statement, a.Ac_Gr_Location, "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code AND "
                         "OPR_Date < ?1), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code AND "
                         "OPR_Date < ?1), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code AND "
                         "OPR_Date >= ?1 AND OPR_Date <= ?2), "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code AND "
                         "OPR_Date >= ?1 AND OPR_Date <= ?2) FROM AccountMaster a ORDER BY a.rowid");
    read.bind(1, from).bind(2, to);
    std::vector<Figures> out;
    // The braces fill the members in their declared order, which is not the order of the selected
    // columns. A new member or column means checking both.
    while (read.step())
        out.push_back({read.integer(0), read.text(1), read.text(3), read.text(5), read.text(6), read.text(7),
                       read.text(8), read.null(1), read.null(3), read.integer(2), read.real(4), read.real(9),
                       read.real(10), read.real(11), read.real(12)});
    return out;
}

void bindText(bench::Stmt& s, int i, const std::string& text, bool null)
{
    if (null)
        s.bindNull(i);
    else
        s.bind(i, text);
}

// Derives the opening and closing balance of each account from the raw figures and writes one row
// for each account that has something to show.
void bareTrialBalance(sqlite3* db)
{
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM AccountReport");
    bench::Stmt ins(db, "INSERT INTO AccountReport VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");
    for (const Figures& f : bareFigures(db)) {
        const double o = byNature(f.nature, f.opening, f.drBefore, f.crBefore);
        // The closing balance starts again from the raw sums and not from the rounded opening
        // above, so it is rounded once.
        const double c = byNature(f.nature, f.opening, f.drBefore + f.dr, f.crBefore + f.cr);
        // An account is left out when all four figures are zero. One with 100 debited and 100
        // credited ends at zero but stays, since it moved during the year.
        if (o == 0 && paisa(f.dr) == 0 && paisa(f.cr) == 0 && c == 0)
            continue;
        ins.bind(1, f.code);
        bindText(ins, 2, f.name, f.nullName);
        ins.bind(3, f.groupCode);
        bindText(ins, 4, f.groupName, f.nullGroupName);
        // The balances keep their sign while the side columns follow it: a debit account at -50 is
        // written as -50 with side CR.
        ins.bind(5, o)
            .bind(6, f.dr)
            .bind(7, f.cr)
            .bind(8, c)
            .bind(9, sideOf(f.nature, o))
            .bind(10, sideOf(f.nature, c));
        ins.run();
    }
    bench::bareExec(db, "DELETE FROM AccountReport WHERE CompanyID = 0");
    bench::bareExec(db, "COMMIT");
}

// Builds three accounts in order, each feeding the next: the gross result of trading opens the
// profit and loss account, and its net result becomes a line of the balance sheet.
void bareBalanceSheet(sqlite3* db)
{
    bench::bareExec(db, "BEGIN IMMEDIATE");
    // Read once and used for all three accounts.
    const std::vector<Figures> figures = bareFigures(db);
    bench::Stmt line(db, "INSERT INTO TradingReport (CompanyId, AccountName, OpBal, AccGroup) VALUES (1, ?, ?, ?)");
    double e = 0, i = 0;
    // Writes one line and adds its amount to the matching total in the same step, so lines and
    // totals cannot drift apart. Lines of zero are written as well.
    const auto add = [&](const std::string& name, bool nullName, double amount, bool expense) {
        bindText(line, 1, name, nullName);
        line.bind(2, amount).bind(3, expense ? "Expenses" : "Incomes").run();
        (expense ? e : i) += amount;
    };
    // The year's movement of one account by its code, with the nature given by the caller and not
    // taken from its group. A code that is not found counts as 0.
    const auto movement = [&](long long code, const char* nature) {
        for (const Figures& f : figures)
            if (f.code == code)
                return byNature(nature, 0, f.dr, f.cr);
        return 0.0;
    };
    // The trading account.
    bench::bareExec(db, "DELETE FROM TradingReport");
    // Opening stock is a cost of the year, and the closing stock added at the end is an income.
    add("dUQa saurvaatIcaI iSallak", false, kStocks.milkOpening, true);
    add("KaV saurvaatIcaI iSallak", false, kStocks.feedOpening, true);
    add("dUQa KrodI", false, movement(7, "DR"), true);
    add("KaV KrodI", false, movement(9, "DR"), true);
    add("dUQa iva\u00CBI", false, movement(8, "CR"), false);
    add("KaV iva\u00CBI", false, movement(10, "CR"), false);
    for (const Figures& f : figures) {
        if (f.baseGroup == "Direct Expenses")
            add(f.name, f.nullName, byNature(f.nature, 0, f.dr, f.cr), true);
        else if (f.baseGroup == "Direct Incomes")
            add(f.name, f.nullName, byNature(f.nature, 0, f.dr, f.cr), false);
    }
    add("dUQa iSallak", false, kStocks.milkClosing, false);
    add("KaV iSallak", false, kStocks.feedClosing, false);
    // The difference falls on one side: expenses of 900 against incomes of 1000 give a profit of
    // 100 and a loss of 0. When they are equal both are 0.
    const double grossLoss = paisa(e) > paisa(i) ? paisa(paisa(e) - paisa(i)) : 0;
    const double grossProfit = paisa(e) > paisa(i) ? 0 : paisa(paisa(i) - paisa(e));
    // The profit and loss account.
    bench::bareExec(db, "DELETE FROM TradingReport");
    // The totals are shared with the add lambda by reference and must be cleared before the second
    // account starts.
    e = i = 0;
    add("ZaobaL nafa", false, grossProfit, false);
    add("ZaobaL taoTa", false, grossLoss, true);
    for (const Figures& f : figures) {
        if (f.baseGroup == "Indirect Expenses")
            add(f.name, f.nullName, byNature(f.nature, 0, f.dr, f.cr), true);
        else if (f.baseGroup == "Indirect Incomes")
            add(f.name, f.nullName, byNature(f.nature, 0, f.dr, f.cr), false);
    }
    const double netLoss = paisa(e) > paisa(i) ? paisa(paisa(e) - paisa(i)) : 0;
    const double netProfit = paisa(e) > paisa(i) ? 0 : paisa(paisa(i) - paisa(e));
    // The balance sheet.
    bench::bareExec(db, "DELETE FROM TradingReport");
    // TradingReport is cleared ahead of each account and again before the sheet, so it is empty
    // when the run commits. The sheet's own table starts empty here.
    bench::bareExec(db, "DELETE FROM BalanceSheetReport");
    // The order number is 0 for now and is filled in once all headings are known.
    bench::Stmt sheet(db, "INSERT INTO BalanceSheetReport (CompanyId, AccountName, OpBal, AccGroup, AccBaseGroup, "
                          "OrderNo) VALUES (1, ?, ?, ?, ?, 0)");
    double l = 0, a = 0;
    std::vector<std::pair<std::string, std::string>> headings;
    // Writes a line, adds it to the total of its side and notes each heading once, in order of
    // first use and with the side it first had. A side that is neither of the two names is written
    // but added to no total.
    const auto put = [&](const std::string& name, bool nullName, double amount, const std::string& side,
                         const std::string& heading) {
        bindText(sheet, 1, name, nullName);
        sheet.bind(2, amount).bind(3, side).bind(4, heading).run();
        if (side == "Liabilities")
            l += amount;
        else if (side == "Assets")
            a += amount;
        if (std::none_of(headings.begin(), headings.end(), [&](const auto& h) { return h.first == heading; }))
            headings.emplace_back(heading, side);
    };
    put("dUQa iSallak", false, kStocks.milkClosing, "Assets", "AKorcaI iSallak");
    put("KaV iSallak", false, kStocks.feedClosing, "Assets", "AKorcaI iSallak");
    // A profit is owed to the owners and so stands with the liabilities, and a loss with the
    // assets. At least one of the two is 0.
    put("inavvaL nafa", false, netProfit, "Liabilities", "inavvaL nafa");
    put("inavvaL taoTa", false, netLoss, "Assets", "inavvaL taoTa");
    // These are closing balances, with the opening figure and all entries up to the last day,
    // where the two accounts above took the year's movement alone.
    for (const Figures& f : figures)
        if (f.statement == "Balance Sheet")
            put(f.name, f.nullName, byNature(f.nature, f.opening, f.drBefore + f.dr, f.crBefore + f.cr), f.location,
                f.groupName);
    {
        bench::Stmt find(db, "SELECT OrderNo FROM GroupSetting WHERE BaseGroup = ? ORDER BY rowid LIMIT 1");
        bench::Stmt next(db, "SELECT coalesce(MAX(OrderNo), 0) + 1 FROM GroupSetting");
        bench::Stmt append(db, "INSERT INTO GroupSetting (CompanyId, BaseGroup, Statement, Location, OrderNo) VALUES "
                               "(1, ?, 'Balance Sheet', ?, ?)");
        bench::Stmt order(db, "UPDATE BalanceSheetReport SET OrderNo = ? WHERE AccBaseGroup = ?");
        // Headings are numbered in the order they were met. With a highest number of 7, two new
        // headings get 8 and 9, and an empty table starts at 1.
        for (const auto& [heading, side] : headings) {
            std::string key = heading;
            // Trims spaces at both ends for the lookup. For a heading of nothing but spaces the
            // search finds no position, adding 1 wraps to 0, and the whole key is erased.
            key.erase(key.find_last_not_of(' ') + 1);
            key.erase(0, key.find_first_not_of(' ') == std::string::npos ? key.size() : key.find_first_not_of(' '));
            long long n = 0;
            find.bind(1, key);
            if (find.step()) {
                n = find.integer(0);
                // The statement is reset as soon as its value is read, since SQLite does not
                // accept new bindings on one that is still in the middle of a result.
                find.reset();
            } else {
                find.reset();
                next.step();
                n = next.integer(0);
                next.reset();
                append.bind(1, key).bind(2, side).bind(3, n).run();
            }
            // Matches on the untrimmed heading, because that is how the rows were written.
            order.bind(1, n).bind(2, heading).run();
        }
    }
    // Lines of zero go after the numbering, so a heading whose lines are all zero has still been
    // given its place in GroupSetting.
    bench::bareExec(db, "DELETE FROM BalanceSheetReport WHERE OpBal = 0");
    const double pl = paisa(l), pa = paisa(a);
    // The header takes both totals and the gap between them on one side: liabilities of 1000 and
    // assets of 900 give 100 in the third figure and 0 in the fourth.
    bareHeader(db, pl, pa, pl > pa ? paisa(pl - pa) : 0, pl > pa ? 0 : paisa(pa - pl), 0);
    bench::bareExec(db, "COMMIT");
}

// Joins the tables into one text with each name in front, so a difference in the failure message
// can be traced to its table.
std::string dump(sqlite3* db, std::initializer_list<const char*> tables)
{
    std::string out;
    for (const char* t : tables)
        out += std::string(t) + "\n" + bench::dumpTable(db, t);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Books.db"));
        Database& db = bench::connection();
        bench::newDatabase(db, path);
        bench::addMembers(db, 1, bench::kMembers);
        const long long rows = bench::postJournal(db);
        std::printf("%d members, %lld journal rows\n", bench::kMembers, rows);
        // The bare side works on the same file as the open Qt connection, so each side has to
        // commit before the other can write.
        sqlite3* bare = bench::openBare(path);
        using namespace accountreports;

        // The report rows and the header go into one transaction, as in the bare version.
        const auto dayBook = [&] {
            Transaction t(db);
            const BookResult r = FillDayBook(db, {Book::Day, 1, kFrom, kTo, 1});
            memberstatement::writeReportHeader(db, r.header);
            t.commit();
        };
        const auto trialBalance = [&] { FillTrialBalance(db, 1, kFrom, kTo); };
        const auto balanceSheet = [&] {
            Transaction t(db);
            const Result r = BalanceSheetClick(db, 1, kFrom, kTo, kStocks);
            memberstatement::writeReportHeader(db, r.header);
            t.commit();
        };
        // The listed tables are the ones compared after each side has run.
        struct Pair {
            const char* name;
            std::function<void()> routine, other;
            std::initializer_list<const char*> tables;
        };
        const Pair pairs[] = {
            {"day_book", dayBook, [&] { bareDayBook(bare); }, {"DayBookReport", "ReportDataTable"}},
            {"trial_balance", trialBalance, [&] { bareTrialBalance(bare); }, {"AccountReport"}},
            {"balance_sheet_click",
             balanceSheet,
             [&] { bareBalanceSheet(bare); },
             {"TradingReport", "BalanceSheetReport", "GroupSetting", "ReportDataTable"}},
        };
        for (const Pair& p : pairs) {
            // Every row the routine writes, the bare side writes alike.
            p.routine();
            // Taken before the bare side runs, since that run clears the report tables and writes
            // its own rows. GroupSetting is not cleared, so headings added by the first run are
            // found with the same numbers by the second.
            const std::string mine = dump(bare, p.tables);
            p.other();
            const std::string theirs = dump(bare, p.tables);
            // The minimum length keeps a dump of bare table names from passing as a match. The
            // start of both dumps is handed over to show where they part.
            bench::check(p.name, mine == theirs && mine.size() > 200,
                         mine.substr(0, 400) + "\n---\n" + theirs.substr(0, 400));
            // The timing comes after the check, on tables that both sides have already filled
            // once.
            bench::pair(p.name, 5, p.routine, p.other);
        }
        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_books: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
