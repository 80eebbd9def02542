/*
 * Computes the pack-sale reports from PackSalesBooking and AccountMaster: a party's bill, the
 * dealers' dues or crates, and the daily figures of a route. The bill and the dealer list take two
 * steps: the first works out RemainingRow values and stores them through writeRemaining, the
 * second turns the returned rows into ReportData. Both replace the whole of
 * CustomerRemainingPayment, so each run discards the rows of the one before. The route report
 * reads the bookings directly and writes nothing. Where a title selects the variant, it is
 * compared exactly with the constants below.
 */
#include "sales/PackSales.h"

#include "billing/ReportLists.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::sales {

namespace n = numbers;

namespace {

// Matched as data against AccountMaster.CustType, so it has to stay letter for letter as the
// accounts store it.
const QString kDealer = QStringLiteral("iDlar");
const QString kCrateTitle = QStringLiteral("Balance Crate Report");
const QString kDailyBalanceTitle = QStringLiteral("Daily Balance Report");

QString money(double v)
{
    return n::format(v, 2);
}

// A table's rows for a generic layout: the headings and each row's cells, dates shown as on the screens.
void putRows(Database& db, ReportData& d, const QString& sql, const QVariantList& params, const QStringList& headings,
             const QList<int>& dateColumns = {}, const QList<int>& moneyColumns = {})
{
    // Cells are placed by position, so the headings must follow the order and number of the
    // SELECT's columns.
    d.setParameter(QStringLiteral("headings"), headings);
    QList<QVariantMap> rows;
    for (const QSqlRecord& r : db.records(sql, params)) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = r.value(i);
            // Both column lists hold zero-based positions in the SELECT; a column named in both is
            // treated as a date. Columns in neither list keep their stored text.
            if (dateColumns.contains(i))
                cells << dates::dateText(dates::fromIsoDate(v.toString()));
            else if (moneyColumns.contains(i))
                cells << money(v.toDouble());
            else
                cells << v.toString();
        }
        rows.append({{QStringLiteral("cells"), cells}});
    }
    d.setRows(ReportData::DefaultRows, rows);
}

} // namespace

void writeRemaining(Database& db, const QList<RemainingRow>& rows)
{
    Transaction t(db);
    // There is no WHERE because the table holds one list at a time, whichever company it was made
    // for. An empty `rows` therefore leaves the table empty.
    db.execute(QStringLiteral("DELETE FROM CustomerRemainingPayment"));
    for (const RemainingRow& r : rows)
        db.execute(
            QStringLiteral("INSERT INTO CustomerRemainingPayment (CompanyId, Vd_Code, Vd_Vendor_Name, Vd_Address, "
                           "Vd_City, Vd_Mobile_No, Vd_Op_Bal, Vd_Payment_Bal, Vd_Received_Bal, Vd_Cl_Bal, "
                           "BookingDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {r.companyId, r.code, r.name, r.address, r.city, r.mobile, r.first, r.charged, r.returned, r.balance,
             r.bookingDate.isEmpty() ? QVariant() : QVariant(r.bookingDate)});
    t.commit();
}

namespace {

// The party's booking sums, before the date or up to and including it.
PartyDues bookingSums(Database& db, qint64 party, const QDate& date, bool throughDate)
{
    // The two statements differ only in the last comparison: `<=` counts the day itself, `<` stops
    // the day before. Neither filters by company, so a party's bookings under every company are
    // added up.
    const QString sql = throughDate ? QStringLiteral("SELECT COALESCE(SUM(NetBill), 0), COALESCE(SUM(RecdAmt), 0), "
                                                     "COALESCE(SUM(GivenCrate), 0), COALESCE(SUM(RecdCrate), 0) FROM "
                                                     "PackSalesBooking WHERE CustomerNo = ? AND BookingDate <= ?")
                                    : QStringLiteral("SELECT COALESCE(SUM(NetBill), 0), COALESCE(SUM(RecdAmt), 0), "
                                                     "COALESCE(SUM(GivenCrate), 0), COALESCE(SUM(RecdCrate), 0) FROM "
                                                     "PackSalesBooking WHERE CustomerNo = ? AND BookingDate < ?");
    // A SUM without GROUP BY yields one row even when no booking matches, and COALESCE turns its
    // NULLs into 0, so the result is read without a test for a missing row. `opening` stays 0
    // here; the caller fills it.
    const auto v = db.values(sql, {party, date});
    PartyDues p;
    p.billed = (*v)[0].toDouble();
    p.received = (*v)[1].toDouble();
    p.given = (*v)[2].toDouble();
    p.takenBack = (*v)[3].toDouble();
    return p;
}

} // namespace

RemainingRow packSaleBill(Database& db, int companyId, qint64 party, const QDate& date)
{
    Transaction t(db);
    // The sums are read before the scratch bookings are deleted further down, so rows of the
    // scratch company for this party count in them. Moving the delete up would change the figures.
    PartyDues p = bookingSums(db, party, date, false);
    // Should several accounts share the code, the one with the lowest rowid supplies the opening.
    p.opening = db.scalar(QStringLiteral("SELECT COALESCE(Ac_Op_Bal, 0) FROM AccountMaster WHERE Ac_Code = ? ORDER BY "
                                         "rowid LIMIT 1"),
                          {party})
                    .toDouble();
    RemainingRow r;
    r.companyId = companyId;
    r.code = party;
    r.name = QStringLiteral("ABCD");
    // In a bill row `first` holds crates while the other figures are money, so the balance can't
    // be rebuilt from the row as it can for a dealer. With opening 100, billed 500, received 450,
    // 12 crates given and 9 taken back, `first` is 3 and the balance 100 + 500 - 450 = 150.
    r.first = p.given - p.takenBack;
    r.charged = p.billed;
    r.returned = p.received;
    r.balance = p.owed();
    r.bookingDate = dates::dateText(date);
    writeRemaining(db, {r});
    db.execute(QStringLiteral("DELETE FROM PackSalesBooking WHERE CompanyId = ?"), {kScratchCompany});
    t.commit();
    return r;
}

// `date` must be the one packSaleBill was given: the period shown comes from the row, the bookings
// from `date`. The brought-forward sum stops before that day and the rows listed are of that day
// alone, so no booking appears in both.
ReportData packSaleBillReport(Database& db, const RemainingRow& bill, const QDate& date)
{
    ReportData d;
    d.setParameter(ReportData::Title, QStringLiteral("Bill Report"));
    d.setParameter(ReportData::Period, bill.bookingDate);
    d.setParameter(QStringLiteral("formulas"),
                   QStringList{QStringLiteral("Party %1").arg(bill.code),
                               QStringLiteral("Brought forward %1").arg(money(bill.balance)),
                               QStringLiteral("Crates held %1").arg(bill.first)});
    putRows(db, d,
            QStringLiteral("SELECT BookingDate, Route, NetBill, RecdAmt, GivenCrate, RecdCrate FROM PackSalesBooking "
                           "WHERE BookingDate = ? AND CustomerNo = ? ORDER BY rowid"),
            {date, bill.code},
            {QStringLiteral("Date"), QStringLiteral("Route"), QStringLiteral("Bill"), QStringLiteral("Received"),
             QStringLiteral("Crates given"), QStringLiteral("Crates back")},
            {0}, {2, 3});
    return d;
}

DealerList dealerListOf(const QString& reportTitle)
{
    return reportTitle == kCrateTitle ? DealerList::Crates : DealerList::Dues;
}

QString dealerReportFile(DealerList list)
{
    return list == DealerList::Crates ? QStringLiteral("RemainingCrateReport.rpt")
                                      : QStringLiteral("RemainingPaymentReport.rpt");
}

QList<RemainingRow> dealerList(Database& db, int companyId, DealerList list, const QDate& asOf,
                               const std::function<void(int done, int total)>& progress)
{
    const bool crates = list == DealerList::Crates;
    Transaction t(db);
    QList<RemainingRow> rows;
    // One read: each dealer with its sums up to the date, from the bookings' party and date index.
    const QString sums = crates ? QStringLiteral("SUM(b.GivenCrate), SUM(b.RecdCrate)")
                                : QStringLiteral("SUM(b.NetBill), SUM(b.RecdAmt)");
    // The pair in `sums` is split at its ", " to fill %1 and %2, so neither expression may contain
    // that separator. The parameters follow the question marks: the date once for each subquery,
    // then the dealer type. Dealers without bookings still come back, with sums of 0.
    const QList<QSqlRecord> dealers =
        db.records(QStringLiteral("SELECT a.Ac_Code, COALESCE(a.Ac_Name, ''), COALESCE(a.Ac_Address, ''), "
                                  "COALESCE(a.Ac_City, ''), COALESCE(a.Ac_Mobile, ''), COALESCE(a.Ac_Op_Bal, 0), "
                                  "(SELECT COALESCE(%1, 0) FROM PackSalesBooking b WHERE b.CustomerNo = a.Ac_Code AND "
                                  "b.BookingDate <= ?), "
                                  "(SELECT COALESCE(%2, 0) FROM PackSalesBooking b WHERE b.CustomerNo = a.Ac_Code AND "
                                  "b.BookingDate <= ?) "
                                  "FROM AccountMaster a WHERE a.CustType = ? ORDER BY a.Ac_Code")
                       .arg(sums.section(QStringLiteral(", "), 0, 0), sums.section(QStringLiteral(", "), 1, 1)),
                   {asOf, asOf, kDealer});
    int done = 0;
    for (const QSqlRecord& r : dealers) {
        RemainingRow row;
        row.companyId = companyId;
        row.code = r.value(0).toLongLong();
        row.name = r.value(1).toString();
        row.address = r.value(2).toString();
        row.city = r.value(3).toString();
        row.mobile = r.value(4).toString();
        // Ac_Op_Bal enters the dues alone; a crate balance is simply crates given less crates
        // taken back.
        row.first = crates ? 0 : r.value(5).toDouble();
        row.charged = r.value(6).toDouble();
        row.returned = r.value(7).toDouble();
        row.balance = row.first + row.charged - row.returned;
        // The test looks at the three figures, not the balance, so a settled dealer stays listed:
        // opening 200, charged 500 and returned 700 leave 0 but still make a row.
        if (row.first != 0 || row.charged != 0 || row.returned != 0)
            rows.append(row);
        // Dealers left out of the list are counted too, so `done` reaches the total. The calls
        // come while the transaction is open and before the list is written.
        if (progress)
            progress(++done, int(dealers.size()));
    }
    writeRemaining(db, rows);
    // This has to follow writeRemaining, which has just inserted rows carrying `companyId`. Run
    // for company 0, it empties the table again, while the returned rows stay complete.
    db.execute(QStringLiteral("DELETE FROM CustomerRemainingPayment WHERE CompanyId = 0"));
    t.commit();
    return rows;
}

// Crate counts go through `money` here as well, whereas the route report shows them as stored.
ReportData dealerListReport(const QList<RemainingRow>& rows, const QString& caption, const QString& dateText)
{
    ReportData d;
    d.setParameter(ReportData::Title, caption);
    d.setParameter(ReportData::Period, dateText);
    d.setParameter(QStringLiteral("Date"), dateText);
    d.setParameter(QStringLiteral("headings"),
                   QStringList{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("City"),
                               QStringLiteral("Opening"), QStringLiteral("Charged"), QStringLiteral("Returned"),
                               QStringLiteral("Balance")});
    QList<QVariantMap> list;
    for (const RemainingRow& r : rows)
        list.append({{QStringLiteral("cells"), QStringList{QString::number(r.code), r.name, r.city, money(r.first),
                                                           money(r.charged), money(r.returned), money(r.balance)}}});
    d.setRows(ReportData::DefaultRows, list);
    return d;
}

// Any title but the daily balance one falls to crates, the reverse of dealerListOf, where crates
// need the exact title. routeReport makes the same test, and the two must agree for the file to
// fit its data.
QString dailyReportFile(const QString& reportTitle)
{
    return reportTitle == kDailyBalanceTitle ? QStringLiteral("DailyBalanceReport.rpt")
                                             : QStringLiteral("DailyCrateReport.rpt");
}

ReportData routeReport(Database& db, const QString& title, const QDate& date, const QString& route)
{
    ReportData d;
    d.setParameter(ReportData::Title, title);
    d.setParameter(ReportData::Period, dates::dateText(date));
    d.setParameter(QStringLiteral("formulas"), QStringList{route});
    const bool balance = title == kDailyBalanceTitle;
    // Both variants select three columns with the party first, so the money positions 1 and 2
    // apply to the balance form alone. Bookings of every company are included, and several for one
    // party stay separate rows in rowid order.
    putRows(
        db, d,
        balance ? QStringLiteral("SELECT CustomerNo, NetBill, RecdAmt FROM PackSalesBooking WHERE BookingDate = ? AND "
                                 "Route = ? ORDER BY CustomerNo, rowid")
                : QStringLiteral("SELECT CustomerNo, GivenCrate, RecdCrate FROM PackSalesBooking WHERE BookingDate = "
                                 "? AND Route = ? ORDER BY CustomerNo, rowid"),
        {date, route},
        balance ? QStringList{QStringLiteral("Party"), QStringLiteral("Bill"), QStringLiteral("Received")}
                : QStringList{QStringLiteral("Party"), QStringLiteral("Crates given"), QStringLiteral("Crates back")},
        {}, balance ? QList<int>{1, 2} : QList<int>{});
    return d;
}

} // namespace kovrel::sales
