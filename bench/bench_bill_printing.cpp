// Half-page bill printing for 2,000 members over a ten-day period near the end of a year of pourings (the
// shared generator: two shifts a day, every member), beside bare SQLite code doing the same job: the scratch
// bills removed, the day lines rebuilt for the range from one read of its pourings, the period written, the
// period's pourings copied, then the bills of the payment date read with their deductions and day lines and
// formatted into the texts the report layer gets (dates, amounts, deduction heads, day lines). Both sides
// leave the same day lines and copy, row by row, and hand over the same texts bill by bill. Prints
// `ratio half_page_bills <v>`.

#include "Bench.h"
#include "Society.h"

#include "billing/BillPrinting.h"
#include "collection/Words.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <array>
#include <charconv>
#include <string>
#include <vector>
#include <cstdio>
#include <map>

using namespace kovrel;

namespace {

const QDate kFrom(2027, 3, 1);
// Serves as the last day of the period as well as the payment date, so the period is the ten days
// from 1 to 10 March.
const QDate kPayment(2027, 3, 10);

void addPouringsAndBills(Database& db)
{
    // A whole year of pourings is added although the bills cover ten days, so both sides have to
    // pick the period out of a full table.
    bench::addPourings(db, 1, bench::kMembers, bench::kYearStart, bench::kYearDays);
    Transaction t(db);
    // The amounts are chosen to end on a half at the third decimal: member 1 gets 1501.125, to be
    // shown as 1501.13. The net bill is the total 1500 + m less the deductions of 100, and every
    // fourth member has a null address.
    for (int m = 1; m <= bench::kMembers; ++m) {
        db.execute(
            QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                           "MemberName, Animal, CowLiters, GrossLiters, CowAmount, GrossAmount, EkunJama, EkunNave, "
                           "NetBill, PreviousBalance, CurrentBalance, Address, City, RsInWords) VALUES (1, ?, ?, ?, "
                           "?, ?, 'naava', 'gaaya', ?, ?, ?, ?, ?, 100, ?, 12.5, 7.125, ?, 'gaava', 'ek hjaar')"),
            {kFrom, kPayment, kPayment, m, m, 50 + m % 7 * 0.1, 50 + m % 7 * 0.1, 1500.125 + m, 1500.125 + m, 1500 + m,
             1400 + m, m % 4 ? QVariant(QStringLiteral("peTh")) : QVariant()});
        // Every fifth bill has no deduction row.
        if (m % 5)
            db.execute(
                QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                               "MemberNo, PreDepoBal, CurrDepoBal, PreUchal1, UchalMinus1, CurrUchal1, PreUchal2, "
                               "UchalPlus2, CurrUchal2) VALUES (1, ?, ?, ?, ?, ?, 0, 10, 20.005, 5, 15.005, 0, "
                               "?, ?)"),
                {kFrom, kPayment, kPayment, m, m, m * 0.25, m * 0.25});
    }
    t.commit();
}

// Liters, fat, SNF, rate and amount, in the order in which bareHalfPage assigns them from its
// columns 3 to 7. The zeros stand for a side without a pouring, and a line whose liters are 0 on
// both sides is not written.
struct Side {
    double l = 0, f = 0, s = 0, r = 0, a = 0;
};
// One printed line: m takes a cow's pouring and e any other animal's, both of the same day, shift
// and place within the shift.
struct Line {
    std::string date, shift;
    Side m, e;
};

// A value to places decimals, halves away from zero on the shortest text of the value (25.625 gives 25.63).
std::string fixed(double v, int places)
{
    // Plain notation of the smallest doubles needs a little under 330 characters and of the
    // largest about 310, so 400 holds any finite value.
    char buffer[400];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // So 1.005, held as slightly less, is rounded from the text "1.005" to 1.01, where printf
    // would give 1.00.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const bool negative = text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point), fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Only the first dropped digit decides. The resize below then cuts a long fraction or fills a
    // short one with zeros, so 12.5 to two places becomes 50 after the point.
    const bool up = fraction.size() > size_t(places) && fraction[size_t(places)] >= '5';
    fraction.resize(size_t(places), '0');
    std::string digits = whole + fraction;
    if (up) {
        // Carries the one leftwards over nines, with the point left out. 9.996 to two places has
        // the digits 999; they turn to 000, a 1 goes in front, and 1000 is split again as 10.00.
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // The split counts from the right, since the carry may have made the whole part one digit
    // longer.
    whole = digits.substr(0, digits.size() - size_t(places));
    fraction = digits.substr(digits.size() - size_t(places));
    // A negative value that rounds to nothing loses its minus: -0.004 gives 0.00.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += whole;
    if (places > 0)
        out += "." + fraction;
    return out;
}

// "yyyy-MM-dd..." shown as "dd/MM/yyyy".
std::string dateText(const std::string& iso)
{
    // A missing or short date becomes an empty text, and anything after the tenth character, such
    // as a time, is ignored. 2027-03-10 gives 10/03/2027.
    if (iso.size() < 10)
        return {};
    return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

// A report row's fields by name, and the one text both sides' rows are compared by.
using Fields = std::map<std::string, std::string>;
// The map yields its keys in sorted order, so two rows with the same fields give the same text
// whatever order they were filled in.
std::string flat(const Fields& f)
{
    std::string out = "{";
    for (const auto& [k, v] : f)
        out += k + "=" + v + ";";
    return out + "}";
}
// Keeps the order of the items, so day lines or heads in a different order make the texts differ.
std::string listOf(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const std::string& i : items)
        out += i + ",";
    return out + "]";
}
std::string flat(const QVariant& v)
{
    // Turns the program's nested values into the same text the bare side builds: maps and lists
    // are walked down recursively, and the keys are sorted again by Fields. Any other value goes
    // through toString, which gives "true" for a bool, the text the bare side sets for lastBill.
    if (v.typeId() == QMetaType::QVariantMap) {
        Fields f;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            f[it.key().toStdString()] = flat(it.value());
        return flat(f);
    }
    if (v.typeId() == QMetaType::QVariantList) {
        std::vector<std::string> items;
        for (const QVariant& i : v.toList())
            items.push_back(flat(i));
        return listOf(items);
    }
    return v.toString().toStdString();
}

// The same slots as the program: five a shift and side, cow on the M side, anything else on the E side. The
// bills as the report layer gets them, one text each. The period's pourings are read through the date index
// (the member range is kept off the member index, which would walk the whole year).
std::vector<std::string> bareHalfPage(sqlite3* db)
{
    const std::string from = kFrom.toString(Qt::ISODate).toStdString();
    const std::string to = kPayment.toString(Qt::ISODate).toStdString();
    const std::string cow = collection::Cow.toStdString(), morning = collection::Morning.toStdString();
    // The deletes, day lines, period and copy are committed together; the bills are read only
    // after that.
    bench::bareExec(db, "BEGIN");
    bench::bareExec(db, "DELETE FROM DudhBillTable WHERE CompanyId = 0");
    bench::bareExec(db, "DELETE FROM DudhBillCollectionDetails");
    {
        bench::Stmt del(db, "DELETE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? "
                            "AND PaymentDate = ? AND MemberNo >= ? AND MemberNo <= ?");
        del.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, to).bind(5, 1LL).bind(6, (long long)bench::kMembers).run();
        // The order by member brings all rows of a member together, which the flush at each change
        // of member relies on. Pourings with a time other than the two shifts are left out.
        bench::Stmt read(db, "SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, SNF, Rate, Amount, MemberNo "
                             "FROM MilkCollections WHERE CompanyId = ? AND +MemberNo >= ? AND +MemberNo <= ? AND "
                             "CollectionDate >= ? AND CollectionDate <= ? AND CollectionTime IN (?, ?) ORDER BY "
                             "MemberNo, CollectionDate, CollectionNo");
        bench::Stmt insert(db,
                           "INSERT INTO DudhBillCollectionDetails (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                           "MemberNo, MemberName, BillwiseSrNo, CollectionDate, Animal, LitersM, FatM, SNFM, RateM, "
                           "AmountM, LitersE, FatE, SNFE, RateE, AmountE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?)");
        read.bind(1, 1LL).bind(2, 1LL).bind(3, (long long)bench::kMembers).bind(4, from).bind(5, to);
        read.bind(6, morning).bind(7, collection::Evening.toStdString());
        // No member yet: the first row therefore calls flush with nothing collected, which writes
        // nothing.
        long long member = -1;
        std::map<int, Line> lines;
        // Counts the slots taken, by day * 2 + half, the first number for cows and the second for
        // the rest. A new entry of the map starts with both at zero.
        std::map<int, std::array<int, 2>> used;
        auto flush = [&] {
            // The map is walked by serial, so a member's lines are inserted in printing order. The
            // shift goes into the column Animal, and the select for the bills below reads it back
            // from there as the shift.
            for (const auto& [serial, l] : lines) {
                if (l.m.l == 0 && l.e.l == 0)
                    continue;
                insert.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, to).bind(5, 0LL).bind(6, member);
                insert.bind(7, std::to_string(member)).bind(8, (long long)serial).bind(9, l.date).bind(10, l.shift);
                insert.bind(11, l.m.l).bind(12, l.m.f).bind(13, l.m.s).bind(14, l.m.r).bind(15, l.m.a);
                insert.bind(16, l.e.l).bind(17, l.e.f).bind(18, l.e.s).bind(19, l.e.r).bind(20, l.e.a).run();
            }
            // Both maps belong to one member; left filled, they would give his lines and used
            // slots to the next.
            lines.clear();
            used.clear();
        };
        while (read.step()) {
            if (read.integer(8) != member) {
                flush();
                member = read.integer(8);
            }
            const std::string date = read.text(0).substr(0, 10);
            // Days are counted from the start of the period: 0 for 1 March up to 9 for 10 March.
            const int day = int(kFrom.daysTo(QDate::fromString(QString::fromStdString(date), Qt::ISODate)));
            const std::string shift = read.text(1);
            const int half = shift == morning ? 0 : 1;
            const bool isCow = read.text(2) == cow;
            int& n = used[day * 2 + half][isCow ? 0 : 1];
            // From the sixth pouring on, those of the same day, shift and side are left out. A
            // sixth would take the serial of the next shift's first line.
            if (n >= 5)
                continue;
            // Ten serials a day, five a shift. The second cow pouring on the evening of 3 March
            // has day 2, half 1 and n 1, which gives 20 + 5 + 1 + 1 = 27; ten days use 1 to 100.
            const int serial = day * 10 + half * 5 + n + 1;
            ++n;
            // Finds the line already begun by the other side or starts a new one, so the first cow
            // pouring and the first other pouring of a shift share a line.
            Line& l = lines[serial];
            l.date = date;
            l.shift = shift;
            (isCow ? l.m : l.e) = {read.real(3), read.real(4), read.real(5), read.real(6), read.real(7)};
        }
        // The loop flushes only when the member changes, so the last member's lines are written
        // here.
        flush();
        bench::bareExec(db, "DELETE FROM ReportDates");
        bench::Stmt period(db, "INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (?, ?, ?)");
        period.bind(1, 1LL).bind(2, from).bind(3, to).run();
        bench::bareExec(db, "DELETE FROM MilkCollectionsDetailsTemp");
        // The select goes by rowid, so the copies are inserted in the order of the pourings; main
        // compares the copies of both sides in rowid order. Pourings of every collection time are
        // copied, unlike in the read above.
        bench::Stmt copy(db,
                         "INSERT INTO MilkCollectionsDetailsTemp (CompanyId, CollectionDate, CollectionTime, "
                         "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                         "ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                         "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) SELECT CompanyId, CollectionDate, "
                         "CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, "
                         "TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                         "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode FROM MilkCollections WHERE "
                         "CompanyId = ? AND CollectionDate >= ? AND CollectionDate <= ? AND +MemberNo >= ? AND "
                         "+MemberNo <= ? ORDER BY rowid");
        copy.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, 1LL).bind(5, (long long)bench::kMembers).run();
        bench::bareExec(db, "DELETE FROM MilkCollections WHERE CompanyId = 0");
    }
    bench::bareExec(db, "COMMIT");
    // The bills with their deductions, then the day lines, both in member order and merged, formatted as the
    // report layer takes them.
    std::vector<Fields> out;
    // The LEFT JOIN keeps the bills that have no deduction row. The columns are read by position
    // below: 2 to 6 texts, 7 to 9 dates, 10 to 31 the amounts of kAmounts, 32 and 33 the deposit
    // balances, and from 34 four columns for each of the four heads. A column added in between
    // shifts all that follow.
    bench::Stmt bills(db,
                      "SELECT b.MemberNo, b.TranId, b.MemberName, b.Animal, b.Address, b.City, b.RsInWords, "
                      "b.FromDate, b.ToDate, b.PaymentDate, b.CowLiters, b.BuffLiters, b.GrossLiters, b.CowAmount, "
                      "b.BuffAmount, b.GrossAmount, b.CowCommission, b.BuffCommission, b.CowTransport, "
                      "b.BuffTransport, b.GrossKharediAmount, b.MagilFarakJama, b.EkunJama, b.CowDeposit, "
                      "b.BuffDeposit, b.MagilFarakNave, b.EkunNave, b.GrossBill, b.Discount, b.NetBill, "
                      "b.PreviousBalance, b.CurrentBalance, n.PreDepoBal, n.CurrDepoBal, n.PreUchal1, n.UchalPlus1, "
                      "n.UchalMinus1, n.CurrUchal1, n.PreUchal2, n.UchalPlus2, n.UchalMinus2, n.CurrUchal2, "
                      "n.PreUchal3, n.UchalPlus3, n.UchalMinus3, n.CurrUchal3, n.PreUchal4, n.UchalPlus4, "
                      "n.UchalMinus4, n.CurrUchal4 FROM DudhBillTable b LEFT JOIN DudhBillNaveTable n ON "
                      "n.CompanyId = b.CompanyId AND n.FromDate = b.FromDate AND n.ToDate = b.ToDate AND "
                      "n.PaymentDate = b.PaymentDate AND n.TranId = b.TranId AND n.MemberNo = b.MemberNo WHERE "
                      "b.CompanyId = ? AND b.PaymentDate = ? AND b.MemberNo >= ? AND b.MemberNo <= ? ORDER BY "
                      "b.MemberNo, b.TranId");
    // Sorted by member like the bills, so that both results can be walked side by side in a single
    // pass.
    bench::Stmt lines(db,
                      "SELECT MemberNo, CollectionDate, Animal, LitersM, FatM, SNFM, RateM, AmountM, LitersE, FatE, "
                      "SNFE, RateE, AmountE FROM DudhBillCollectionDetails WHERE CompanyId = ? AND FromDate = ? AND "
                      "ToDate = ? AND MemberNo >= ? AND MemberNo <= ? ORDER BY MemberNo, BillwiseSrNo");
    static const char* const kAmounts[] = {
        "CowLiters",     "BuffLiters",     "GrossLiters",     "CowAmount",      "BuffAmount",         "GrossAmount",
        "CowCommission", "BuffCommission", "CowTransport",    "BuffTransport",  "GrossKharediAmount", "MagilFarakJama",
        "EkunJama",      "CowDeposit",     "BuffDeposit",     "MagilFarakNave", "EkunNave",           "GrossBill",
        "Discount",      "NetBill",        "PreviousBalance", "CurrentBalance"};
    static const char* const kHeads[] = {"sToSanarI", "KaV", "A^Dvhansa", "dUQa ivaËI"};
    // In the order of columns 3 to 12 of the day lines query, five for each side.
    static const char* const kSides[] = {"LitersM", "FatM", "SNFM", "RateM", "AmountM",
                                         "LitersE", "FatE", "SNFE", "RateE", "AmountE"};
    bills.bind(1, 1LL).bind(2, to).bind(3, 1LL).bind(4, (long long)bench::kMembers);
    lines.bind(1, 1LL).bind(2, from).bind(3, to).bind(4, 1LL).bind(5, (long long)bench::kMembers);
    // Remembers whether a row is at hand. Once step has returned false it must not be called
    // again, since SQLite would start the query over; each further step below is therefore guarded
    // by this flag.
    bool moreLines = lines.step();
    long long linesOf = -1;
    std::string memberLines;
    while (bills.step()) {
        const long long member = bills.integer(0);
        // The day lines of a member are used up by his first bill. A second bill of the same
        // member takes the text kept in memberLines instead of reading on.
        if (member != linesOf) {
            // Passes over the day lines of members who have no bill; otherwise the walk would stop
            // at them and later bills would get no lines.
            while (moreLines && lines.integer(0) < member)
                moreLines = lines.step();
            std::vector<std::string> list;
            for (; moreLines && lines.integer(0) == member; moreLines = lines.step()) {
                Fields line{{"date", dateText(lines.text(1))}, {"shift", lines.text(2)}};
                for (int i = 0; i < 10; ++i) {
                    const double v = lines.real(3 + i);
                    // Zero is shown as an empty text. Positions 1 and 2 of each five, fat and SNF,
                    // get one decimal and the rest two.
                    line[kSides[i]] = v == 0 ? std::string() : fixed(v, i % 5 == 1 || i % 5 == 2 ? 1 : 2);
                }
                list.push_back(flat(line));
            }
            memberLines = listOf(list);
            linesOf = member;
        }
        Fields bill{{"MemberNo", std::to_string(member)}, {"TranId", std::to_string(bills.integer(1))}};
        const char* const texts[] = {"MemberName", "Animal", "Address", "City", "RsInWords"};
        for (int i = 0; i < 5; ++i)
            bill[texts[i]] = bills.text(2 + i);
        bill["FromDate"] = dateText(bills.text(7));
        bill["ToDate"] = dateText(bills.text(8));
        bill["PaymentDate"] = dateText(bills.text(9));
        for (int i = 0; i < 22; ++i)
            bill[kAmounts[i]] = fixed(bills.real(10 + i), 2);
        // A null balance means that the join found no deduction row, as for every fifth member;
        // such a bill carries neither deposit balances nor heads. A balance of 0 is still shown,
        // as 0.00.
        if (!bills.null(33)) {
            bill["PreDepoBal"] = fixed(bills.real(32), 2);
            bill["CurrDepoBal"] = fixed(bills.real(33), 2);
            std::vector<std::string> heads;
            for (int k = 0; k < 4; ++k) {
                Fields h{{"head", std::to_string(k + 1)}, {"name", kHeads[k]}};
                const char* const parts[] = {"PreUchal", "UchalPlus", "UchalMinus", "CurrUchal"};
                for (int j = 0; j < 4; ++j)
                    h[parts[j]] = fixed(bills.real(34 + 4 * k + j), 2);
                heads.push_back(flat(h));
            }
            bill["heads"] = listOf(heads);
        }
        bill["lines"] = memberLines;
        out.push_back(std::move(bill));
    }
    // The last bill leaves no blank sheet after it.
    if (!out.empty())
        out.back()["lastBill"] = "true";
    std::vector<std::string> texts;
    for (const Fields& f : out)
        texts.push_back(flat(f));
    return texts;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("Bills.db"));
        Database& db = bench::connection();
        bench::newDatabase(db, path);
        addPouringsAndBills(db);
        sqlite3* bare = bench::openBare(path);

        const billing::BillPrint print{1, kPayment, 1, bench::kMembers, billing::BillRoad::HalfPage};
        std::vector<std::string> programBills;
        // Preparing comes first, because it yields the start of the period that the report data is
        // read with. The rows are turned into texts within the run, as bareHalfPage does with its
        // own.
        const auto program = [&] {
            const auto start = billing::prepareBillPrint(db, print, QStringLiteral("10 idvasa"));
            if (!start)
                throw DbError("no period");
            const ReportData data = billing::billReportData(db, print, *start, false, {});
            // The list outlives the call, so without the clear each run would add its bills to
            // those of the run before.
            programBills.clear();
            for (const QVariantMap& bill : data.rows())
                programBills.push_back(flat(QVariant(bill)));
        };
        std::vector<std::string> bareBills;
        bench::pair("half_page_bills", 7, program, [&] { bareBills = bareHalfPage(bare); });

        // Both sides write the same tables of one file, so these hold the work of whichever ran
        // last. The program is run once more and its rows are read out before the bare run empties
        // the tables and fills them again.
        program();
        const bench::Rows lines = bench::readRows(bare, "DudhBillCollectionDetails", "MemberNo, BillwiseSrNo, rowid");
        const bench::Rows copy = bench::readRows(bare, "MilkCollectionsDetailsTemp", "rowid");
        bareBills = bareHalfPage(bare);
        bench::sameRows("half_page_bills", lines,
                        bench::readRows(bare, "DudhBillCollectionDetails", "MemberNo, BillwiseSrNo, rowid"),
                        {"AmountM", "AmountE"});
        bench::sameRows("half_page_bills", copy, bench::readRows(bare, "MilkCollectionsDetailsTemp", "rowid"),
                        {"Amount"});
        // Runs to the longer of the two lists, so a bill that only one side produced is compared
        // with "(none)" and fails.
        for (size_t i = 0; i < std::max(programBills.size(), bareBills.size()); ++i) {
            const std::string a = i < programBills.size() ? programBills[i] : "(none)";
            const std::string b = i < bareBills.size() ? bareBills[i] : "(none)";
            bench::check("half_page_bills", a == b,
                         "in bill " + std::to_string(i + 1) + ":\n  report " + a + "\n  bare   " + b);
        }
        std::printf("half_page_bills: %zu bills with their day lines, %zu day lines, %zu pourings copied; all agreed\n",
                    bareBills.size(), lines.rows.size(), copy.rows.size());
        // Two empty lists would pass the comparison above; this asks for one bill a member.
        bench::check("half_page_bills", bareBills.size() == size_t(bench::kMembers), "in the number of bills");
        bench::closeBare(bare);
        db.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_bill_printing: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
