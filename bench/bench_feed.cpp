// Cattle-feed bills of a society of 2,000 members, each routine beside bare SQLite code doing the same reads
// and writes: one sale bill for each member saved through the bill logic (working lines, the save's checks,
// header, lines, the posting under the date's next number and both balances, one transaction a bill), and the
// stock report as on a date over a year's sale and purchase bills. Prints `ratio feed_sale_bills <v>` and
// `ratio feed_stock_report <v>`.

#include "Bench.h"
#include "Society.h"

#include "core/AmountInWords.h"
#include "core/Numbers.h"
#include "feed/FeedBills.h"
#include "feed/FeedItems.h"
#include "feed/FeedStockReport.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace kovrel;
using namespace kovrel::feed;

namespace {

// All the sale bills share this day, so their postings compete for one date's running numbers. It
// must lie within the from and to dates that routineBills hands to the check.
const QDate kBillDay(2026, 12, 19);
// Items are numbered 1 to kItems; the picks by remainder below rely on there being no gap.
constexpr int kItems = 12;

// Names are kept as UTF-8 text, which the bare statements bind as it is; the routine side turns
// the name back into a QString.
struct Member {
    long long no;
    std::string name;
    long long account;
    std::string accountName;
};

// The stock sums find an item's lines by this name and not by its number, so the item list and the
// posted lines must both take it from here.
QString itemName(int i)
{
    return QStringLiteral("KaV %1").arg(i);
}

double qtyOf(long long member, int line)
{
    return 1 + (member * 3 + line) % 5;
}

// Rounds to two decimals. A tiny negative such as -0.004 can round to negative zero, which is
// turned into plain 0 so that it cannot show as a difference in the dumps.
double toPaisa(double v)
{
    const double r = numbers::roundHalfAway(v, 2);
    return r == 0 ? 0.0 : r;
}

// The bills of a year: a sale to each member every month, a purchase of every item each fortnight.
void postYear(Database& db, const QList<Member>& members)
{
    Transaction t(db);
    // Sale and purchase bills have separate numbers, both counted from 1 through the whole year,
    // so the bill tables must be empty beforehand.
    qint64 sale = 0, purchase = 0;
    for (int month = 0; month < 12; ++month) {
        const QDate d = bench::kYearStart.addMonths(month).addDays(5);
        for (const Member& m : members) {
            ++sale;
            db.exec(QStringLiteral("INSERT INTO OutwardMaster (CompanyID, Out_Bill_No, Out_Sales_Date, Out_Party_Code) "
                                   "VALUES (1, ?, ?, ?)"),
                    {sale, d, m.no});
            // Two lines with neighbouring items, wrapping at the end of the list: member 11 gets
            // 12 % 12 + 1 = 1 and 13 % 12 + 1 = 2.
            for (int l = 1; l <= 2; ++l)
                db.exec(QStringLiteral("INSERT INTO OutwardDetails VALUES (1, ?, ?, ?, ?, ?, 50, ?, ?)"),
                        {sale, d, l, QString::number(l), itemName(int((m.no + l) % kItems) + 1), qtyOf(m.no, l),
                         qtyOf(m.no, l) * 50});
        }
        // Each item has its own one-line bill, twice a month and 14 days apart: 12 months x 2 x 12
        // items is 288 purchase bills.
        for (int half = 0; half < 2; ++half)
            for (int i = 1; i <= kItems; ++i) {
                ++purchase;
                const QDate pd = d.addDays(half * 14);
                db.exec(QStringLiteral("INSERT INTO InwardMaster (CompanyID, Out_Bill_No, Out_Sales_Date, "
                                       "Out_Party_Code) VALUES (1, ?, ?, 9)"),
                        {purchase, pd});
                db.exec(QStringLiteral("INSERT INTO InwardDetails VALUES (1, ?, ?, 1, ?, ?, 40, 400, 16000)"),
                        {purchase, pd, QString::number(i), itemName(i)});
            }
    }
    t.commit();
}

// Takes away what a run of sale bills added, so the next run starts again at the same bill number.
// Postings without a bill number stay. The closing balances in AccountMaster are left as they are;
// BareBalance works them out from the opening balance and the postings, so an old value does no
// harm.
void clearBills(sqlite3* db)
{
    bench::bareExec(db, "DELETE FROM OutwardMaster; DELETE FROM OutwardDetails; DELETE FROM OutwardDetailsTemp; "
                        "DELETE FROM OtherPaymentReceipt WHERE OPR_Bill_No > 0");
}

// The accounts are included because saving a bill also changes two closing balances, which the
// bill tables alone would not show.
std::string dumpBills(sqlite3* db)
{
    return bench::dumpTable(db, "OutwardMaster") + bench::dumpTable(db, "OutwardDetails") +
           bench::dumpTable(db, "OtherPaymentReceipt") + bench::dumpTable(db, "AccountMaster");
}

// The bills through the program's logic, as the screen's keys run it.
void routineBills(Database& db, const QList<Member>& members)
{
    const QDate from(2026, 4, 1), to(2027, 3, 31);
    qint64 billNo = 0;
    for (const Member& m : members) {
        // Asked anew for each member, after the bill before it has been saved, so the numbers
        // follow one another.
        billNo = *bills::nextBillNo(db, BillKind::Sale);
        // Lines of the bill before must not remain in the working table when this one is put
        // together.
        bills::clearWorking(db, BillKind::Sale);
        double total = 0;
        for (int l = 1; l <= 2; ++l) {
            const auto item = items::byNo(db, (m.no + l) % kItems + 1);
            const double qty = qtyOf(m.no, l);
            bills::putLine(db, BillKind::Sale,
                           {1, billNo, kBillDay, l, QString::number(item->no), item->name, item->salesRate, qty,
                            qty * item->salesRate});
            // The same product as the line's amount, so the header's total agrees with its lines.
            total += qty * item->salesRate;
        }
        BillSave s;
        // The last three values are the bill's total, a previous balance of 0 and a current
        // balance equal to the total, as in the header that bareBills writes.
        s.header = {1, billNo, kBillDay, m.no, QString::fromStdString(m.name), total, 0, total};
        s.billNoText = QString::number(billNo);
        s.party = bills::partyByNumber(db, 1, BillKind::Sale, m.no).party;
        // A refused bill stops the whole run; skipping it would leave this side with less work
        // than the bare one.
        if (bills::check(db, BillKind::Sale, s, from, to) != bills::Refusal::None)
            throw DbError("a bill was refused");
        bills::saveNew(db, BillKind::Sale, s);
    }
    bills::clearWorking(db, BillKind::Sale);
}

// The closing balance of an account worked out and stored, its statements prepared once.
class BareBalance {
public:
    // The statements live as long as the object, so it must be gone before its connection is
    // closed. In bareBills it is a local, which sees to that.
    explicit BareBalance(sqlite3* db)
        : acc(db, "SELECT Ac_Op_Bal, Ac_Gr_Name FROM AccountMaster WHERE Ac_Code = ? LIMIT 1"),
          nature(db, "SELECT Gr_CrDr FROM GroupMaster WHERE Gr_Name = trim(?) LIMIT 1"),
          sums(db, "SELECT (SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = ?), "
                   "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = ?)"),
          store(db, "UPDATE AccountMaster SET Ac_Cl_Bal = ?, Ac_Cl_CrDr = ? WHERE Ac_Code = ?")
    {}
    // Works the balance out afresh from the opening balance and all postings of the account, so
    // repeating it does no harm, but it has to run after the posting is inserted. An unknown code
    // counts as opening 0 and the UPDATE then changes no row.
    void update(long long code)
    {
        acc.bind(1, code);
        double opening = 0;
        std::string group;
        if (acc.step()) {
            opening = acc.real(0);
            group = acc.text(1);
        }
        acc.reset();
        std::string n;
        nature.bind(1, group);
        if (nature.step())
            n = nature.text(0);
        nature.reset();
        // TOTAL gives 0.0 for an account without postings, where SUM would give NULL.
        sums.bind(1, code).bind(2, code);
        sums.step();
        const double dr = sums.real(0), cr = sums.real(1);
        sums.reset();
        // In a CR group credits add to the balance; any other group, or none found, counts debits
        // as adding.
        const double balance = toPaisa(n == "CR" ? opening - dr + cr : opening + dr - cr);
        // A negative balance keeps its sign and also takes the opposite side. DR group, opening
        // 100, debits 50, credits 200: the balance is -50 and the side CR.
        const std::string side = balance >= 0 ? n : (n == "DR" ? "CR" : "DR");
        store.bind(1, balance).bind(2, side).bind(3, code).run();
    }

private:
    bench::Stmt acc, nature, sums, store;
};

// The same reads and writes in bare SQLite.
void bareBills(sqlite3* db, const QList<Member>& members)
{
    const std::string day = kBillDay.toString(Qt::ISODate).toStdString();
    const std::string dayText = kBillDay.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // The statements are prepared once, before the loop over the members, so the cost for a bill
    // is that of running them.
    bench::Stmt maxBill(db, "SELECT MAX(Out_Bill_No) FROM OutwardMaster");
    bench::Stmt clear(db, "DELETE FROM OutwardDetailsTemp");
    bench::Stmt item(
        db, "SELECT KhadyaNo, KhadyaName, SalesRate FROM KhadyaMaster WHERE KhadyaNo = ? ORDER BY rowid LIMIT 1");
    bench::Stmt delLine(db, "DELETE FROM OutwardDetailsTemp WHERE Out_Bill_No = ? AND Out_Sr_No = ?");
    bench::Stmt addLine(
        db, "INSERT INTO OutwardDetailsTemp (CompanyId, Out_Bill_No, Out_Sales_Date, Out_Sr_No, "
            "Out_Item_Code, Out_Item_Name, Out_MRP, Out_Qty, Out_Amount) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::Stmt member(db, "SELECT MemberNo, MemberName, AccKhadyaSaleNo FROM MembersMaster WHERE MemberNo = ? "
                           "ORDER BY rowid LIMIT 1");
    bench::Stmt accName(db, "SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ? ORDER BY rowid LIMIT 1");
    bench::Stmt anyLine(db, "SELECT 1 FROM OutwardDetailsTemp WHERE Out_Bill_No = ? LIMIT 1");
    bench::Stmt accExists(db, "SELECT 1 FROM AccountMaster WHERE Ac_Code = ? LIMIT 1");
    bench::Stmt delHeader(db, "DELETE FROM OutwardMaster WHERE Out_Bill_No = ?");
    bench::Stmt header(
        db, "INSERT INTO OutwardMaster (CompanyID, Out_Bill_No, Out_Sales_Date, Out_Party_Code, "
            "Out_Party_Name, Out_Total_Amt, Out_PreviousBal, Out_CurrentBal) VALUES (1, ?, ?, ?, ?, ?, 0, ?)");
    bench::Stmt delLines(db, "DELETE FROM OutwardDetails WHERE Out_Bill_No = ?");
    bench::Stmt dates(db, "UPDATE OutwardDetailsTemp SET Out_Sales_Date = ? WHERE Out_Bill_No = ?");
    bench::Stmt copy(
        db, "INSERT INTO OutwardDetails SELECT * FROM OutwardDetailsTemp WHERE Out_Bill_No = ? ORDER BY Out_Sr_No");
    bench::Stmt nextNo(db, "SELECT MAX(OPR_TransactionID) FROM OtherPaymentReceipt WHERE OPR_Date = ?");
    // The credit code is the literal 10, while its name and its balance update come from
    // feedSaleAccountName() and kFeedSaleAccount. The three must mean the same account, or the
    // posting and the refreshed balance part ways.
    bench::Stmt post(db, "INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                         "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, "
                         "OPR_Purchase_ID, OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No, OPR_Inword, OPR_ChequeeNo, "
                         "OPR_ChequeeDate, OPR_DocumentType, MemberNo) VALUES (1, ?, ?, ?, ?, 10, ?, ?, ?, ?, 0, 0, ?, "
                         "0, ?, '', ?, ?, NULL)");
    BareBalance balances(db);
    const std::string saleName = feedSaleAccountName().toStdString();
    const std::string type = QStringLiteral("]Qaar iva\u00CBI").toStdString();
    const QString narration = QStringLiteral("]Qaar KaV iva\u00CBI jaavak naM.");
    for (const Member& m : members) {
        maxBill.step();
        // MAX over an empty table is NULL, so the first bill after clearBills is number 1.
        const long long billNo = maxBill.null(0) ? 1 : maxBill.integer(0) + 1;
        maxBill.reset();
        // A bill takes four commits: this one, one for each of its two lines and one for the save.
        // Commits are a large part of the work, so joining them would change what is measured.
        bench::bareExec(db, "BEGIN");
        clear.run();
        bench::bareExec(db, "COMMIT");
        double total = 0;
        for (int l = 1; l <= 2; ++l) {
            item.bind(1, (long long)((m.no + l) % kItems + 1));
            item.step();
            const long long no = item.integer(0);
            const std::string name = item.text(1);
            const double rate = item.real(2);
            item.reset();
            const double qty = qtyOf(m.no, l);
            bench::bareExec(db, "BEGIN");
            // Deleting first makes the insert a replacement of any line with the same bill and
            // serial number. Here the table has just been cleared, so it finds nothing.
            delLine.bind(1, billNo).bind(2, (long long)l).run();
            addLine.bind(1, billNo)
                .bind(2, day)
                .bind(3, (long long)l)
                .bind(4, std::to_string(no))
                .bind(5, name)
                .bind(6, rate)
                .bind(7, qty)
                .bind(8, qty * rate)
                .run();
            bench::bareExec(db, "COMMIT");
            total += qty * rate;
        }
        member.bind(1, m.no);
        member.step();
        const long long account = member.integer(2);
        member.reset();
        accName.bind(1, account);
        accName.step();
        const std::string accountName = accName.text(0);
        accName.reset();
        // The results of this query and of the account query below are not looked at; they are run
        // for the cost of the reads that the save's checks need.
        anyLine.bind(1, billNo);
        anyLine.step();
        anyLine.reset();
        accExists.bind(1, account);
        accExists.step();
        accExists.reset();

        bench::bareExec(db, "BEGIN");
        // The deletes of the header and, below, of the lines let the inserts replace a bill that
        // already has this number instead of doubling it.
        delHeader.bind(1, billNo).run();
        header.bind(1, billNo).bind(2, day).bind(3, m.no).bind(4, m.name).bind(5, total).bind(6, total).run();
        delLines.bind(1, billNo).run();
        // The date has to be set on the working lines before they are copied, since the copy takes
        // them as they stand.
        dates.bind(1, day).bind(2, billNo).run();
        // SELECT * without column names needs both tables to have the same columns in the same
        // order. The sort by serial number fixes the order in which the rows are stored.
        copy.bind(1, billNo).run();
        // Read within the transaction that inserts the posting, so the number still holds when it
        // is used. The first posting of a date gets 1.
        nextNo.bind(1, day);
        nextNo.step();
        const long long number = nextNo.null(0) ? 1 : nextNo.integer(0) + 1;
        nextNo.reset();
        // The words come from the program's own function, over the connection that main opened on
        // this same file, while the transaction on the bare connection is still open.
        const std::string words = AmountInWords(bench::connection(), numbers::format(total, 2)).toStdString();
        post.bind(1, number)
            .bind(2, day)
            .bind(3, account)
            .bind(4, QString::fromStdString(accountName).trimmed().toStdString())
            .bind(5, saleName)
            .bind(6, total)
            .bind(7, (narration + QString::number(billNo)).toStdString())
            .bind(8, type)
            .bind(9, billNo)
            .bind(10, words)
            .bind(11, dayText)
            .bind(12, type)
            .run();
        // After the posting, so that its amount is in the sums: first the member's account, which
        // is debited, then the sale account, which is credited.
        balances.update(account);
        balances.update(kFeedSaleAccount);
        bench::bareExec(db, "COMMIT");
    }
    bench::bareExec(db, "BEGIN");
    clear.run();
    bench::bareExec(db, "COMMIT");
}

// Empties the report table, writes one row for each item with stock left as on the given date and
// returns the table's dump, all writes in one transaction.
std::string bareStock(sqlite3* db, const QDate& asOn)
{
    const std::string d = asOn.toString(Qt::ISODate).toStdString();
    bench::bareExec(db, "BEGIN");
    bench::bareExec(db, "DELETE FROM KhadyaStockReport");
    {
        // The block ends these three statements before the COMMIT below.
        bench::Stmt itemsRead(db, "SELECT KhadyaNo, KhadyaName, OpQty FROM KhadyaMaster ORDER BY rowid");
        // Dates are compared as ISO text, which sorts in date order; bills of the day itself are
        // counted in.
        bench::Stmt sums(db, "SELECT (SELECT TOTAL(Out_Qty) FROM InwardDetails WHERE Out_Item_Name = ? AND "
                             "Out_Sales_Date <= ?), (SELECT TOTAL(Out_Qty) FROM OutwardDetails WHERE Out_Item_Name = ? "
                             "AND Out_Sales_Date <= ?)");
        bench::Stmt add(db, "INSERT INTO KhadyaStockReport (CompanyId, SR_KhadyaNo, SR_KhadyaName, SR_OpQty, "
                            "SR_InQty, SR_OutQty, SR_ClQty) VALUES (1, ?, ?, ?, ?, ?, ?)");
        while (itemsRead.step()) {
            const std::string no = std::to_string(itemsRead.integer(0));
            const std::string name = itemsRead.text(1);
            const double opening = itemsRead.real(2);
            // The sums are looked up by the trimmed name, but the report row keeps the name as the
            // item list has it.
            const std::string trimmed = QString::fromStdString(name).trimmed().toStdString();
            sums.bind(1, trimmed).bind(2, d).bind(3, trimmed).bind(4, d);
            sums.step();
            const double in = sums.real(0), out = sums.real(1);
            sums.reset();
            const double closing = opening + in - out;
            // An item that comes out at exactly 0 gets no row, while a negative stock is shown.
            // Opening 100, in 400, out 350 gives a row with 150; out 500 gives none.
            if (closing != 0)
                add.bind(1, no).bind(2, name).bind(3, opening).bind(4, in).bind(5, out).bind(6, closing).run();
        }
    }
    // The rows above are written for company 1, so this removes nothing here and just adds its
    // share of the work.
    bench::bareExec(db, "DELETE FROM KhadyaStockReport WHERE CompanyId = 0");
    bench::bareExec(db, "COMMIT");
    return bench::dumpTable(db, "KhadyaStockReport");
}

} // namespace

// Keeps two connections open on one file: the program's for the routines and a bare one for the
// SQLite side and for the dumps. The sale bills are run and compared first, then cleared to make
// room for the year's bills that the stock report reads.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Feed.db"));
        Database& db = bench::connection();
        bench::newDatabase(db, path);
        bench::addMembers(db, 1, bench::kMembers);
        bench::addPourings(db, 1, bench::kMembers, bench::kYearStart, bench::kYearDays);
        for (int i = 1; i <= kItems; ++i)
            items::add(db, 1, {i, itemName(i), 40, 50, 100, 0});
        QList<Member> members;
        // The join leaves out a member whose sale account does not exist. The order by member
        // number gives both sides the same member for the same bill number.
        for (const QSqlRecord& r : db.records(QStringLiteral("SELECT m.MemberNo, m.MemberName, m.AccKhadyaSaleNo, "
                                                             "a.Ac_Name FROM MembersMaster m JOIN AccountMaster a "
                                                             "ON a.Ac_Code = m.AccKhadyaSaleNo ORDER BY m.MemberNo")))
            members << Member{r.value(0).toLongLong(), r.value(1).toString().toStdString(), r.value(2).toLongLong(),
                              r.value(3).toString().toStdString()};
        sqlite3* bare = bench::openBare(path);

        std::string routineDump, bareDump;
        // The last two lambdas clear the bills, so both sides start from bill number 1 and their
        // dumps can be compared as plain text. The dump is taken in both bodies, so it weighs on
        // both alike.
        bench::pair(
            "feed_sale_bills", 3,
            [&] {
                routineBills(db, members);
                routineDump = dumpBills(bare);
            },
            [&] {
                bareBills(bare, members);
                bareDump = dumpBills(bare);
            },
            [&] { clearBills(bare); }, [&] { clearBills(bare); });
        bench::sameDump("feed_sale_bills", routineDump, bareDump);
        // Two empty dumps would be equal as well, so the check also asks for some text.
        bench::check("feed_sale_bills", routineDump == bareDump && !routineDump.empty());
        // postYear numbers its bills from 1 again and would otherwise meet those of the last run.
        clearBills(bare);

        postYear(db, members);
        const QDate asOn(2027, 1, 31);
        std::string routineStock, bareStockDump;
        // No preparing lambdas are passed: the report reads the bills without changing them, and
        // bareStock empties the report table itself.
        bench::pair(
            "feed_stock_report", 9,
            [&] {
                stockreport::fill(db, 1, asOn);
                routineStock = bench::dumpTable(bare, "KhadyaStockReport");
            },
            [&] { bareStockDump = bareStock(bare, asOn); });
        bench::sameDump("feed_stock_report", routineStock, bareStockDump);
        bench::check("feed_stock_report", routineStock == bareStockDump && !routineStock.empty(), routineStock);
        // With every member in the list, the year holds 12 x 2,000 = 24,000 sale bills, beside the
        // 288 purchase bills.
        std::printf("%d members, %d sale bills and %d purchase bills in the year\n", bench::kMembers,
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM OutwardMaster")).toInt(),
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM InwardMaster")).toInt());
        // The statements of the bare side were locals of functions that have returned, so none is
        // left on the connection when it closes.
        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_feed: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
