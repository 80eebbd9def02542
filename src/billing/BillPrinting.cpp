/*
 * Chooses the layout for printing saved bills, prepares the working rows it needs and gathers the
 * bills into report data. prepareBillPrint works out the first day of the period and rewrites the
 * working rows in one transaction; billReportData is then given that day to find the bills and
 * their day lines. billSummaryData reads the bills of a range of payment dates and needs no such
 * preparation. Both readers share kBillColumns and billRow, so a column shown on a layout has to
 * be in the query as well as in the row.
 */
#include "billing/BillPrinting.h"

#include "billing/Bill.h"
#include "billing/DayLines.h"
#include "billing/PaymentPeriod.h"
#include "billing/ReportLists.h"
#include "collection/WorkingCopies.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/Numbers.h"
#include "members/MemberLookup.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

namespace kovrel::billing {

namespace {

// kHalfPageSnf serves three choices in chooseBillFormat: format 3, format 1 with SNF and format 2
// without it.
const QString kHalfPageFat = QStringLiteral("MilkPaymentsReport1HalfPageFormat1 Plus.rpt");
const QString kHalfPageSnf = QStringLiteral("MilkPaymentsReportSNF1HalfPageFormat1 Plus.rpt");
const QString kHalfPageSnfTwo = QStringLiteral("MilkPaymentsReportSNF1HalfPageFormat1 PlusSNF.rpt");
const QString kHalfPageSnfByPeriod = QStringLiteral("milkpaymentsreportsnf1halfpageformat1.rpt");
const QString kBillFour = QStringLiteral("BillNamuna4.rpt");

// The setting is kept per company: company 3 uses "Company3/Format2PeriodSelection".
QString formatKey(int companyId)
{
    return QStringLiteral("Company%1/Format2PeriodSelection").arg(companyId);
}

// A Null amount counts as 0 and prints as a zero with two decimals, not as a blank.
QString money(const QVariant& v)
{
    return numbers::format(v.toDouble(), 2);
}

QString dateOf(const QVariant& v)
{
    return dates::dateText(dates::fromIsoDate(v.toString()));
}

// The bill columns a layout shows, as display texts.
const char* const kAmountColumns[] = {
    "CowLiters",     "BuffLiters",     "GrossLiters",     "CowAmount",      "BuffAmount",         "GrossAmount",
    "CowCommission", "BuffCommission", "CowTransport",    "BuffTransport",  "GrossKharediAmount", "MagilFarakJama",
    "EkunJama",      "CowDeposit",     "BuffDeposit",     "MagilFarakNave", "EkunNave",           "GrossBill",
    "Discount",      "NetBill",        "PreviousBalance", "CurrentBalance"};

// Values are fetched by column name, so this does not depend on the order of kBillColumns.
QVariantMap billRow(const QSqlQuery& q)
{
    QVariantMap row;
    row.insert(QStringLiteral("MemberNo"), q.value(QStringLiteral("MemberNo")).toLongLong());
    row.insert(QStringLiteral("TranId"), q.value(QStringLiteral("TranId")).toLongLong());
    for (const char* text : {"MemberName", "Animal", "Address", "City", "RsInWords"})
        row.insert(QLatin1String(text), q.value(QLatin1String(text)).toString());
    for (const char* date : {"FromDate", "ToDate", "PaymentDate"})
        row.insert(QLatin1String(date), dateOf(q.value(QLatin1String(date))));
    // A name that the query does not select gives an invalid value, which would print as zero; a
    // new entry in kAmountColumns needs its column in kBillColumns too.
    for (const char* amount : kAmountColumns)
        row.insert(QLatin1String(amount), money(q.value(QLatin1String(amount))));
    // The deductions of heads 1 to 4 and the deposit, when the bill has its deduction row.
    if (!q.value(QStringLiteral("CurrDepoBal")).isNull()) {
        row.insert(QStringLiteral("PreDepoBal"), money(q.value(QStringLiteral("PreDepoBal"))));
        row.insert(QStringLiteral("CurrDepoBal"), money(q.value(QStringLiteral("CurrDepoBal"))));
        QVariantList heads;
        // The column names are built from the part and the head number, such as PreUchal1 or
        // CurrUchal4; the query selects these for heads 1 to 4 only.
        for (int k = 1; k <= 4; ++k) {
            QVariantMap h;
            h.insert(QStringLiteral("head"), k);
            h.insert(QStringLiteral("name"), kHeadNames[size_t(k - 1)]);
            for (const char* part : {"PreUchal", "UchalPlus", "UchalMinus", "CurrUchal"})
                h.insert(QLatin1String(part), money(q.value(QLatin1String(part) + QString::number(k))));
            heads.append(h);
        }
        row.insert(QStringLiteral("heads"), heads);
    }
    return row;
}

// Includes the FROM and the join, so a caller puts SELECT before it and WHERE straight after. The
// join compares the whole bill key, so a bill meets its own deduction row and no other bill's; the
// left join keeps a bill that has none, with Null in the n columns.
const QString kBillColumns = QStringLiteral(
    "b.CompanyId, b.FromDate, b.ToDate, b.PaymentDate, b.TranId, b.MemberNo, b.MemberName, b.Animal, b.CowLiters, "
    "b.BuffLiters, b.GrossLiters, b.CowAmount, b.BuffAmount, b.GrossAmount, b.CowCommission, b.BuffCommission, "
    "b.CowTransport, b.BuffTransport, b.GrossKharediAmount, b.MagilFarakJama, b.EkunJama, b.CowDeposit, "
    "b.BuffDeposit, b.MagilFarakNave, b.EkunNave, b.GrossBill, b.Discount, b.NetBill, b.PreviousBalance, "
    "b.CurrentBalance, b.Address, b.City, b.RsInWords, n.PreDepoBal, n.CurrDepoBal, "
    "n.PreUchal1, n.UchalPlus1, n.UchalMinus1, n.CurrUchal1, n.PreUchal2, n.UchalPlus2, n.UchalMinus2, n.CurrUchal2, "
    "n.PreUchal3, n.UchalPlus3, n.UchalMinus3, n.CurrUchal3, n.PreUchal4, n.UchalPlus4, n.UchalMinus4, n.CurrUchal4 "
    "FROM DudhBillTable b LEFT JOIN DudhBillNaveTable n ON n.CompanyId = b.CompanyId AND n.FromDate = b.FromDate "
    "AND n.ToDate = b.ToDate AND n.PaymentDate = b.PaymentDate AND n.TranId = b.TranId AND n.MemberNo = b.MemberNo ");

} // namespace

// Counts back from the period's last day to its first, both included. No value means that no
// period of this length ends on that day.
std::optional<QDate> CalPeriodStart(const QDate& d, const QString& durationWord)
{
    if (!d.isValid())
        return std::nullopt;
    const int day = d.day();
    if (durationWord == duration::kOneDay)
        return d;
    // Seven days with both ends counted: the 14th gives the 8th.
    if (durationWord == duration::kSevenDays)
        return d.addDays(-6);
    if (durationWord == duration::kTenDays) {
        // The 10th, 20th and 30th give the 1st, 11th and 21st.
        if (day == 10 || day == 20 || day == 30)
            return d.addDays(-9);
        // The last third of a month starts on the 21st, whatever its length: the 29th goes back 8
        // days. This comes before the February test so that 29 February also gives the 21st.
        if (day == 29)
            return d.addDays(-8);
        // The 28th gives the 21st. The other February days that reach this line go back 7 days
        // too.
        if (day == 28 || d.month() == 2)
            return d.addDays(-7);
        // The 31st gives the 21st.
        return d.addDays(-10);
    }
    if (durationWord == duration::kFifteenDays) {
        if (day == 15)
            return d.addDays(-14);
        // A second half may end on any day from the 28th and starts on the 16th.
        if (day >= 28)
            return QDate(d.year(), d.month(), 16);
        return std::nullopt;
    }
    if (durationWord == duration::kOneMonth) {
        // From the 28th on, the day counts as a month's end and the period starts on the 1st.
        if (day >= 28)
            return QDate(d.year(), d.month(), 1);
        return std::nullopt;
    }
    return std::nullopt;
}

// kFixed is not among the choices listed, though chooseBillFormat accepts it.
QStringList billformat::list()
{
    return {kOne, kTwo, kThree, kFour};
}

BillFormat chooseBillFormat(const QString& text, bool snf, bool format2Period, const QString& fixedBillFile)
{
    using namespace billformat;
    // The name is only trimmed here; checkFixedBillFile is what tests it against the catalogue.
    if (text == kFixed)
        return {BillRoad::Direct, fixedBillFile.trimmed(), false};
    if (text == kFour)
        return {BillRoad::Direct, kBillFour, false};
    if (text == kThree)
        return {BillRoad::Direct, kHalfPageSnf, false};
    if (text == kOne)
        return {BillRoad::HalfPage, snf ? kHalfPageSnf : kHalfPageFat, false};
    if (text == kTwo) {
        // Without SNF the period setting has no effect. The flag in the result is true in one case
        // alone: format 2 with SNF and the period setting on.
        if (!snf)
            return {BillRoad::HalfPage, kHalfPageSnf, false};
        if (format2Period)
            return {BillRoad::HalfPage, kHalfPageSnfByPeriod, true};
        return {BillRoad::HalfPage, kHalfPageSnfTwo, false};
    }
    // An unknown text gives the half-page road with an empty file name.
    return {BillRoad::HalfPage, QString(), false};
}

// Returns the refusal to show, or an empty string when the file can be used.
QString checkFixedBillFile(const QString& fileName, const ReportCatalog& catalog)
{
    const QString name = fileName.trimmed();
    const QString refusal = QStringLiteral("The bill file \"%1\" is not one of the program's reports.").arg(name);
    // The name has to be a bare file name: one with a slash, backslash, colon or two dots in a row
    // is refused before the catalogue is asked.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QLatin1String("..")))
        return refusal;
    ReportEntry entry;
    if (!catalog.find(name, &entry))
        return refusal;
    return {};
}

// A setting that was not saved reads as false.
bool format2PeriodSelection(int companyId)
{
    return settings::value(formatKey(companyId)).toBool();
}

// No value means there is no such member; a member whose name is blank gives an empty string
// instead.
std::optional<QString> memberNameInCompany(Database& db, int companyId, qint64 memberNo)
{
    const auto m = members::findMember(db, members::By::Number(memberNo), members::Company::Open(companyId),
                                       members::Order::RowId);
    if (!m)
        return std::nullopt;
    return m->name;
}

qint64 highestMemberNo(Database& db, int companyId)
{
    const QVariant v =
        db.scalar(QStringLiteral("SELECT max(MemberNo) FROM MembersMaster WHERE CompanyId = ?"), {companyId});
    // max over a company without members is Null. The result is at least 1, so it can serve as the
    // upper end of a range that starts at 1.
    return v.isNull() || v.toLongLong() < 1 ? 1 : v.toLongLong();
}

// Company 0 marks the scratch rows; bills of other company numbers are not touched.
void deleteScratchBills(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM DudhBillTable WHERE CompanyId = 0"));
}

std::optional<QDate> prepareBillPrint(Database& db, const BillPrint& p, const QString& durationWord)
{
    // Worked out before the transaction opens, so a day that ends no such period leaves the
    // database as it was.
    const std::optional<QDate> start = CalPeriodStart(p.paymentDate, durationWord);
    if (!start)
        return std::nullopt;
    // The old working rows are deleted and the new ones written under one commit, so no
    // half-finished set is saved.
    Transaction t(db);
    deleteScratchBills(db);
    if (p.road == BillRoad::HalfPage) {
        // Day lines are rebuilt for the half-page layouts only. The old ones go even when the
        // member range is empty, so lines of an earlier print do not stay behind.
        deleteAllDayLines(db);
        if (p.fromNo <= p.toNo)
            BuildBillDayLinesForRange(db, p.companyId, *start, p.paymentDate, p.fromNo, p.toNo);
    }
    writeReportDates(db, p.companyId, *start, p.paymentDate);
    collection::copyPouringsForBills(db, p.companyId, *start, p.paymentDate, p.fromNo, p.toNo);
    collection::dropScratchPourings(db);
    t.commit();
    return start;
}

ReportData billReportData(Database& db, const BillPrint& p, const QDate& start, bool periodSelection,
                          const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    data.setParameter(ReportData::Period,
                      QStringLiteral("%1 - %2").arg(dates::dateText(start), dates::dateText(p.paymentDate)));
    // With period selection the bills are those that start on the given day, whatever their
    // payment date; otherwise those paid on the payment date, whatever their start.
    QSqlQuery q =
        periodSelection
            ? db.exec(QStringLiteral("SELECT ") + kBillColumns +
                          QStringLiteral("WHERE b.CompanyId = ? AND b.FromDate = ? AND b.MemberNo >= ? AND "
                                         "b.MemberNo <= ? ORDER BY b.MemberNo, b.TranId"),
                      {p.companyId, start, p.fromNo, p.toNo})
            : db.exec(QStringLiteral("SELECT ") + kBillColumns +
                          QStringLiteral("WHERE b.CompanyId = ? AND b.PaymentDate = ? AND b.MemberNo >= ? AND "
                                         "b.MemberNo <= ? ORDER BY b.MemberNo, b.TranId"),
                      {p.companyId, p.paymentDate, p.fromNo, p.toNo});
    QList<QVariantMap> bills;
    while (q.next())
        bills.append(billRow(q));

    // The day lines of the period, per member, as the half-page layouts list them.
    QHash<qint64, QVariantList> lines;
    // The lines are matched on both ends of the period, so start has to be the day for which
    // prepareBillPrint built them.
    QSqlQuery l =
        db.exec(QStringLiteral("SELECT MemberNo, CollectionDate, Animal, LitersM, FatM, SNFM, RateM, AmountM, "
                               "LitersE, FatE, SNFE, RateE, AmountE FROM DudhBillCollectionDetails WHERE "
                               "CompanyId = ? AND FromDate = ? AND ToDate = ? AND MemberNo >= ? AND "
                               "MemberNo <= ? ORDER BY MemberNo, BillwiseSrNo"),
                {p.companyId, start, p.paymentDate, p.fromNo, p.toNo});
    static const QString kDate = QStringLiteral("date"), kShift = QStringLiteral("shift");
    // Same order as the query's columns from index 3 on: five figures for M, then the same five
    // for E.
    static const QString kSides[] = {QStringLiteral("LitersM"), QStringLiteral("FatM"),    QStringLiteral("SNFM"),
                                     QStringLiteral("RateM"),   QStringLiteral("AmountM"), QStringLiteral("LitersE"),
                                     QStringLiteral("FatE"),    QStringLiteral("SNFE"),    QStringLiteral("RateE"),
                                     QStringLiteral("AmountE")};
    while (l.next()) {
        QVariantMap line;
        line.insert(kDate, dateOf(l.value(1)));
        line.insert(kShift, l.value(2).toString());
        for (int i = 0; i < 10; ++i) {
            // Positions 1 and 2 of each group of five are fat and SNF, shown with one decimal; i =
            // 6 is FatE, as 6 % 5 is 1. Litres, rate and amount get two.
            const int decimals = (i % 5 == 1 || i % 5 == 2) ? 1 : 2;
            const double v = l.value(3 + i).toDouble();
            // A zero is left blank, so a side without milk shows no figures.
            line.insert(kSides[i], v == 0 ? QString() : numbers::format(v, decimals));
        }
        lines[l.value(0).toLongLong()].append(line);
    }
    // Lines go by member number alone, so two bills of one member in the print carry the same
    // lines; a member without lines gets an empty list.
    for (QVariantMap& bill : bills)
        bill.insert(QStringLiteral("lines"), lines.value(bill.value(QStringLiteral("MemberNo")).toLongLong()));
    // Each bill starts a sheet; the last one leaves no blank sheet after it.
    if (!bills.isEmpty())
        bills.last().insert(QStringLiteral("lastBill"), true);
    data.setRows(ReportData::DefaultRows, bills);
    return data;
}

ReportData billSummaryData(Database& db, int companyId, const QDate& from, const QDate& to, qint64 fromNo, qint64 toNo,
                           const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    data.setParameter(ReportData::Period, QStringLiteral("%1 - %2").arg(dates::dateText(from), dates::dateText(to)));
    QSqlQuery q = db.exec(QStringLiteral("SELECT ") + kBillColumns +
                              QStringLiteral("WHERE b.CompanyId = ? AND b.PaymentDate >= ? AND b.PaymentDate <= ? AND "
                                             "b.MemberNo >= ? AND b.MemberNo <= ? ORDER BY b.MemberNo, b.PaymentDate, "
                                             "b.TranId"),
                          {companyId, from, to, fromNo, toNo});
    // The rows go out twice: as a flat list of bills, and grouped with one entry per member that
    // holds his bills and totals.
    QList<QVariantMap> bills;
    QList<QVariantMap> members;
    // The position in this list ties a column to its place in both arrays of totals; the sizes and
    // loops of 5 have to follow its length.
    const char* const summed[] = {"GrossLiters", "GrossAmount", "EkunJama", "EkunNave", "NetBill"};
    double total[5] = {};
    double memberTotal[5] = {};
    QVariantList memberBills;
    // Ends one member's group. The entry takes the name and other fields of his first bill, the
    // earliest paid, then the bills and totals are emptied for the next member. With no bills
    // gathered it does nothing, which covers the first row and an empty result.
    auto closeMember = [&] {
        if (memberBills.isEmpty())
            return;
        QVariantMap m = memberBills.first().toMap();
        m.insert(QStringLiteral("bills"), memberBills);
        for (int i = 0; i < 5; ++i)
            m.insert(QStringLiteral("total") + QLatin1String(summed[i]), numbers::format(memberTotal[i], 2));
        members.append(m);
        memberBills.clear();
        std::fill(std::begin(memberTotal), std::end(memberTotal), 0.0);
    };
    qint64 member = -1;
    while (q.next()) {
        const QVariantMap row = billRow(q);
        const qint64 no = row.value(QStringLiteral("MemberNo")).toLongLong();
        // A change of number ends the group, which works because the query sorts by member first;
        // in another order a member would be split over several entries.
        if (no != member) {
            closeMember();
            member = no;
        }
        for (int i = 0; i < 5; ++i) {
            // Sums the stored number, not the text in the row, so rounding for display does not
            // build up in the totals.
            const double v = q.value(QLatin1String(summed[i])).toDouble();
            total[i] += v;
            memberTotal[i] += v;
        }
        bills.append(row);
        memberBills.append(row);
    }
    // No change of number follows the last member, so his group is closed here.
    closeMember();
    data.setRows(ReportData::DefaultRows, bills);
    data.setRows(QStringLiteral("members"), members);
    for (int i = 0; i < 5; ++i)
        data.setTotal(QLatin1String(summed[i]), numbers::format(total[i], 2));
    return data;
}

} // namespace kovrel::billing
