/*
 * Builds the feed stock report in two steps that meet in the KhadyaStockReport table: fill empties
 * and rewrites it, then reportData reads it back as text for the report. The stock is computed
 * from the bill lines up to the chosen date, so the stored closing quantity of the item is not
 * used. Two small functions turn the progress counts into a bar width and a percentage.
 */
#include "feed/FeedStockReport.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::feed::stockreport {

namespace {
constexpr int kTrackTwips = 4215;
}

QList<StockRow> fill(Database& db, int companyId, const QDate& asOn, const std::function<void(int, int)>& progress)
{
    Transaction t(db);
    // Clears the rows of every company, which is why reportData can read the table without a
    // company filter.
    db.exec(QStringLiteral("DELETE FROM KhadyaStockReport"));
    const QList<QSqlRecord> items =
        db.records(QStringLiteral("SELECT KhadyaNo, KhadyaName, OpQty FROM KhadyaMaster ORDER BY rowid"));
    QList<StockRow> out;
    const int n = int(items.size());
    int k = 0;
    for (const QSqlRecord& r : items) {
        StockRow s;
        s.itemNo = r.value(0).isNull() ? QString() : r.value(0).toString();
        s.itemName = r.value(1).toString();
        s.opening = r.value(2).toDouble();
        const QString name = s.itemName.trimmed();
        // Both sums are bounded by the same date, and TOTAL gives 0 for an item without lines, so
        // the row holds two numbers in any case.
        const auto moved = db.values(
            QStringLiteral("SELECT (SELECT TOTAL(Out_Qty) FROM InwardDetails WHERE Out_Item_Name = ? AND "
                           "Out_Sales_Date <= ?), (SELECT TOTAL(Out_Qty) FROM OutwardDetails WHERE Out_Item_Name = ? "
                           "AND Out_Sales_Date <= ?)"),
            {name, asOn, name, asOn});
        s.bought = moved->at(0).toDouble();
        s.sold = moved->at(1).toDouble();
        s.closing = s.opening + s.bought - s.sold;
        // An opening of 10 with 5 bought and 15 sold comes to 0 and is left out; with 18 sold it
        // comes to -3 and is written.
        if (s.closing != 0) {
            db.exec(QStringLiteral("INSERT INTO KhadyaStockReport (CompanyId, SR_KhadyaNo, SR_KhadyaName, SR_OpQty, "
                                   "SR_InQty, SR_OutQty, SR_ClQty) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {companyId, s.itemNo, s.itemName, s.opening, s.bought, s.sold, s.closing});
            // Rows written for company 0 are deleted again before the commit, so they are kept out
            // of the returned list as well.
            if (companyId != 0)
                out << s;
        }
        if (progress)
            progress(++k, n);
    }
    db.exec(QStringLiteral("DELETE FROM KhadyaStockReport WHERE CompanyId = 0"));
    t.commit();
    return out;
}

// Run fill for the same date first: the date here is only printed, and the quantities are whatever
// the last fill left.
ReportData reportData(Database& db, const QString& societyName, const QDate& asOn)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(QStringLiteral("Date"), dates::dateText(asOn));
    QList<QVariantMap> rows;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT SR_KhadyaNo, SR_KhadyaName, SR_OpQty, SR_InQty, SR_OutQty, SR_ClQty FROM "
                                   "KhadyaStockReport ORDER BY rowid"))) {
        QVariantMap m;
        m.insert(QStringLiteral("no"), r.value(0).toString());
        m.insert(QStringLiteral("name"), r.value(1).toString());
        m.insert(QStringLiteral("opening"), numbers::plainText(r.value(2).toDouble()));
        m.insert(QStringLiteral("bought"), numbers::plainText(r.value(3).toDouble()));
        m.insert(QStringLiteral("sold"), numbers::plainText(r.value(4).toDouble()));
        m.insert(QStringLiteral("closing"), numbers::plainText(r.value(5).toDouble()));
        rows << m;
    }
    d.setRows(ReportData::DefaultRows, rows);
    return d;
}

// Multiplies in 64 bits before dividing, so a large count does not overflow and the fraction is
// not lost early. 2 of 3 gives 2810 twips; an empty run gives 0 instead of dividing by zero.
int progressWidth(int done, int of)
{
    return of <= 0 ? 0 : int(qint64(done) * kTrackTwips / of);
}

// Rounds down, so 2 of 3 shows 66 and 100 appears only once the last item is done.
QString progressText(int done, int of)
{
    return of <= 0 ? QString() : QStringLiteral("%1 %").arg(qint64(done) * 100 / of);
}

} // namespace kovrel::feed::stockreport
