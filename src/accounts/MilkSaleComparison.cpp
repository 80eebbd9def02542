/*
 * Gathers the names and dates around a milk-sale comparison and turns the rows of MilkSalesTemp
 * into its report. The name lists come from the accounts of one group or from the customers table,
 * and isBuyer checks a name against such a list. comparisonData reads MilkSalesTemp as it finds
 * it, so the table must be filled for the buyer and period before the call.
 */
#include "accounts/MilkSaleComparison.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <QVariantMap>
#include <algorithm>

namespace kovrel::accountreports {

QStringList buyerNames(Database& db, int companyId)
{
    QStringList names;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE CompanyID = ? AND Ac_Gr_Name = ? "
                                         "ORDER BY rowid"),
                          {companyId, kMilkSaleReceivable});
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

QStringList customerNames(Database& db)
{
    QStringList names;
    QSqlQuery q = db.exec(QStringLiteral("SELECT CustomerName FROM CustomersMaster ORDER BY rowid"));
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

QStringList customerNames(Database& db, int companyId)
{
    QStringList names;
    QSqlQuery q = db.exec(QStringLiteral("SELECT CustomerName FROM CustomersMaster WHERE CompanyId = ? ORDER BY rowid"),
                          {companyId});
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

bool isBuyer(const QStringList& buyers, const QString& name)
{
    const QString n = name.trimmed();
    // Both sides are trimmed because the lists hold names as stored. An empty name matches only if
    // the list has a blank entry; an empty list matches nothing.
    return std::any_of(buyers.begin(), buyers.end(), [&n](const QString& b) { return b.trimmed() == n; });
}

QDate latestOlderVoucherDate(Database& db, int companyId)
{
    // MAX over no rows is NULL, which reads as an empty text and so gives no date.
    return dates::fromIsoDate(
        db.scalar(QStringLiteral("SELECT MAX(TranDate) FROM TransactionsMaster WHERE CompanyID = ?"), {companyId})
            .toString());
}

ReportData comparisonData(Database& db, const QString& societyName, const QString& buyer, const QDate& from,
                          const QDate& to)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral("Comparison Statement"));
    d.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" to ") + dates::dateText(to));
    d.setParameter(QStringLiteral("buyer"), buyer.trimmed());
    QList<QVariantMap> rows;
    double litres = 0, amount = 0, ourLitres = 0, ourAmount = 0;
    // buyer, from and to are printed in the heading but do not narrow this query; a row left from
    // another run would be listed and added.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SalesDate, SalesTime, Liters, Fat, Rate, Amount, OurLiters, OurFat, "
                                         "OurRate, OurAmount FROM MilkSalesTemp ORDER BY rowid"));
    while (q.next()) {
        // A NULL column reads as 0, so a missing measurement prints as a zero figure rather than
        // an empty cell.
        const auto n = [&q](int i, int decimals) { return numbers::format(q.value(i).toDouble(), decimals); };
        rows.append({{QStringLiteral("date"), dates::dateText(dates::fromIsoDate(q.value(0).toString()))},
                     {QStringLiteral("shift"), q.value(1).toString()},
                     {QStringLiteral("litres"), n(2, 2)},
                     {QStringLiteral("fat"), n(3, 1)},
                     {QStringLiteral("rate"), n(4, 2)},
                     {QStringLiteral("amount"), n(5, 2)},
                     {QStringLiteral("ourLitres"), n(6, 2)},
                     {QStringLiteral("ourFat"), n(7, 1)},
                     {QStringLiteral("ourRate"), n(8, 2)},
                     {QStringLiteral("ourAmount"), n(9, 2)}});
        // The totals add the stored values, not the printed ones: two rows of 1.004 litres add up
        // to 2.008 before formatting. Fat and rate are not totalled.
        litres += q.value(2).toDouble();
        amount += q.value(5).toDouble();
        ourLitres += q.value(6).toDouble();
        ourAmount += q.value(9).toDouble();
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("litres"), numbers::format(litres, 2));
    d.setTotal(QStringLiteral("amount"), numbers::format(amount, 2));
    d.setTotal(QStringLiteral("ourLitres"), numbers::format(ourLitres, 2));
    d.setTotal(QStringLiteral("ourAmount"), numbers::format(ourAmount, 2));
    return d;
}

} // namespace kovrel::accountreports
