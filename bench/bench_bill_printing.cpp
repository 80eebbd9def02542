// Half-page bill printing for 2,000 members over a ten-day period (two shifts a day, a cow and a buffalo
// pouring for every third member), beside bare SQLite code doing the same reads and writes: the scratch bills
// removed, the day lines rebuilt for the range from one read of its pourings, the period written, the period's
// pourings copied, then the bills of the payment date read with their deductions and day lines. Both sides
// leave the same day lines and copy. Prints `ratio half_page_bills <v>`.

#include "Bench.h"
#include "Society.h"

#include "billing/BillPrinting.h"
#include "collection/Words.h"
#include "core/screens/RunTimeState.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <map>

using namespace kovrel;

namespace {

const QDate kFrom(2026, 5, 1);
const QDate kPayment(2026, 5, 10);

void addPouringsAndBills(Database& db)
{
    Transaction t(db);
    int number = 0;
    for (int day = 0; day < 10; ++day)
        for (const QString& shift : {collection::Morning, collection::Evening})
            for (int m = 1; m <= bench::kMembers; ++m)
                for (int can = 0; can < (m % 3 == 0 ? 2 : 1); ++can) {
                    const double litres = 2 + (m * 7 + day * 3 + can) % 90 / 10.0;
                    db.execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                              "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, "
                                              "SNF) VALUES (1, ?, ?, ?, ?, 'naava', ?, ?, 4.5, 30, ?, 8.5)"),
                               {kFrom.addDays(day), shift, ++number, m, can ? collection::Buffalo : collection::Cow,
                                litres, litres * 30});
                }
    for (int m = 1; m <= bench::kMembers; ++m) {
        db.execute(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                                  "MemberName, GrossLiters, GrossAmount, EkunJama, EkunNave, NetBill) VALUES (1, ?, ?, ?, "
                                  "?, ?, 'naava', 50, 1500, 1500, 100, 1400)"),
                   {kFrom, kPayment, kPayment, m, m});
        db.execute(QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                                  "MemberNo, PreDepoBal, CurrDepoBal, UchalMinus1) VALUES (1, ?, ?, ?, ?, ?, 0, 10, 5)"),
                   {kFrom, kPayment, kPayment, m, m});
    }
    t.commit();
}

struct Side {
    double l = 0, f = 0, s = 0, r = 0, a = 0;
};
struct Line {
    std::string date, shift;
    Side m, e;
};

// The same slots as the program: five a shift and side, cow on the M side, anything else on the E side.
long long bareHalfPage(sqlite3* db)
{
    const std::string from = kFrom.toString(Qt::ISODate).toStdString();
    const std::string to = kPayment.toString(Qt::ISODate).toStdString();
    const std::string cow = collection::Cow.toStdString(), morning = collection::Morning.toStdString();
    bench::bareExec(db, "BEGIN");
    bench::bareExec(db, "DELETE FROM DudhBillTable WHERE CompanyId = 0");
    bench::bareExec(db, "DELETE FROM DudhBillCollectionDetails");
    {
        bench::Stmt del(db, "DELETE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? "
                            "AND PaymentDate = ? AND MemberNo >= ? AND MemberNo <= ?");
        del.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, to).bind(5, 1LL).bind(6, (long long)bench::kMembers).run();
        bench::Stmt read(db, "SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, SNF, Rate, Amount, MemberNo "
                             "FROM MilkCollections WHERE CompanyId = ? AND MemberNo >= ? AND MemberNo <= ? AND "
                             "CollectionDate >= ? AND CollectionDate <= ? AND CollectionTime IN (?, ?) ORDER BY "
                             "MemberNo, CollectionDate, CollectionNo");
        bench::Stmt insert(db, "INSERT INTO DudhBillCollectionDetails (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                               "MemberNo, MemberName, BillwiseSrNo, CollectionDate, Animal, LitersM, FatM, SNFM, RateM, "
                               "AmountM, LitersE, FatE, SNFE, RateE, AmountE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?)");
        read.bind(1, 1LL).bind(2, 1LL).bind(3, (long long)bench::kMembers).bind(4, from).bind(5, to);
        read.bind(6, morning).bind(7, collection::Evening.toStdString());
        long long member = -1;
        std::map<int, Line> lines;
        std::map<int, std::array<int, 2>> used;
        auto flush = [&] {
            for (const auto& [serial, l] : lines) {
                if (l.m.l == 0 && l.e.l == 0)
                    continue;
                insert.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, to).bind(5, 0LL).bind(6, member);
                insert.bind(7, std::to_string(member)).bind(8, (long long)serial).bind(9, l.date).bind(10, l.shift);
                insert.bind(11, l.m.l).bind(12, l.m.f).bind(13, l.m.s).bind(14, l.m.r).bind(15, l.m.a);
                insert.bind(16, l.e.l).bind(17, l.e.f).bind(18, l.e.s).bind(19, l.e.r).bind(20, l.e.a).run();
            }
            lines.clear();
            used.clear();
        };
        while (read.step()) {
            if (read.integer(8) != member) {
                flush();
                member = read.integer(8);
            }
            const std::string date = read.text(0).substr(0, 10);
            const int day = int(kFrom.daysTo(QDate::fromString(QString::fromStdString(date), Qt::ISODate)));
            const std::string shift = read.text(1);
            const int half = shift == morning ? 0 : 1;
            const bool isCow = read.text(2) == cow;
            int& n = used[day * 2 + half][isCow ? 0 : 1];
            if (n >= 5)
                continue;
            const int serial = day * 10 + half * 5 + n + 1;
            ++n;
            Line& l = lines[serial];
            l.date = date;
            l.shift = shift;
            (isCow ? l.m : l.e) = {read.real(3), read.real(4), read.real(5), read.real(6), read.real(7)};
        }
        flush();
        bench::bareExec(db, "DELETE FROM ReportDates");
        bench::Stmt period(db, "INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (?, ?, ?)");
        period.bind(1, 1LL).bind(2, from).bind(3, to).run();
        bench::bareExec(db, "DELETE FROM MilkCollectionsDetailsTemp");
        bench::Stmt copy(db, "INSERT INTO MilkCollectionsDetailsTemp (CompanyId, CollectionDate, CollectionTime, "
                             "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                             "ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                             "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) SELECT CompanyId, CollectionDate, "
                             "CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, "
                             "TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                             "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode FROM MilkCollections WHERE "
                             "CompanyId = ? AND CollectionDate >= ? AND CollectionDate <= ? AND MemberNo >= ? AND "
                             "MemberNo <= ? ORDER BY rowid");
        copy.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, 1LL).bind(5, (long long)bench::kMembers).run();
        bench::bareExec(db, "DELETE FROM MilkCollections WHERE CompanyId = 0");
    }
    bench::bareExec(db, "COMMIT");
    // The bills with their deductions, then the day lines, as the report reads them.
    long long read = 0;
    bench::Stmt bills(db, "SELECT b.MemberNo, b.NetBill, n.CurrDepoBal FROM DudhBillTable b LEFT JOIN DudhBillNaveTable "
                          "n ON n.CompanyId = b.CompanyId AND n.FromDate = b.FromDate AND n.ToDate = b.ToDate AND "
                          "n.PaymentDate = b.PaymentDate AND n.TranId = b.TranId AND n.MemberNo = b.MemberNo WHERE "
                          "b.CompanyId = ? AND b.PaymentDate = ? AND b.MemberNo >= ? AND b.MemberNo <= ? ORDER BY "
                          "b.MemberNo, b.TranId");
    bills.bind(1, 1LL).bind(2, to).bind(3, 1LL).bind(4, (long long)bench::kMembers);
    while (bills.step())
        ++read;
    bench::Stmt lines(db, "SELECT MemberNo, LitersM, LitersE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND "
                          "FromDate = ? AND ToDate = ? AND MemberNo >= ? AND MemberNo <= ? ORDER BY MemberNo, "
                          "BillwiseSrNo");
    lines.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, 1LL).bind(5, (long long)bench::kMembers);
    while (lines.step())
        ++read;
    return read;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Bills.db"));
        Database& db = runtime().gConnection;
        bench::newDatabase(db, path);
        addPouringsAndBills(db);
        sqlite3* bare = bench::openBare(path);

        const billing::BillPrint print{1, kPayment, 1, bench::kMembers, billing::BillRoad::HalfPage};
        long long programRead = 0;
        const auto program = [&] {
            const auto start = billing::prepareBillPrint(db, print, QStringLiteral("10 idvasa"));
            if (!start)
                throw DbError("no period");
            const ReportData data = billing::billReportData(db, print, *start, false, {});
            programRead = data.rows().size();
            for (const QVariantMap& bill : data.rows())
                programRead += bill.value(QStringLiteral("lines")).toList().size();
        };
        long long bareRead = 0;
        bench::pair("half_page_bills", 7, program, [&] { bareRead = bareHalfPage(bare); });

        program();
        const std::string lines = bench::dumpTable(bare, "DudhBillCollectionDetails");
        const std::string copy = bench::dumpTable(bare, "MilkCollectionsDetailsTemp");
        bareRead = bareHalfPage(bare);
        std::printf("half_page_bills: %lld bills and day lines read\n", bareRead);
        bench::check("half_page_bills",
                     lines == bench::dumpTable(bare, "DudhBillCollectionDetails") &&
                         copy == bench::dumpTable(bare, "MilkCollectionsDetailsTemp") && programRead == bareRead &&
                         bareRead > bench::kMembers);
        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_bill_printing: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
