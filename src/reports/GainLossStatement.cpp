/*
 * Sets milk taken in against milk sold, by day, shift and animal, in litres or in amounts. Two
 * grouped queries, over MilkCollections and MilkSales, fill one hash under a shared text key; a
 * walk over the days then picks the groups in a fixed order and works out the local part. The same
 * rows are written to VadhTootReport and returned, with the report dates written in the same
 * transaction.
 */
#include "reports/GainLossStatement.h"

#include "billing/ReportLists.h"
#include "collection/Words.h"
#include "core/DateText.h"

#include <QHash>
#include <array>

namespace kovrel::reports {

namespace {

// The customer type of a union customer and the mark of a sale to the union.
const QString kUnionSale = QStringLiteral("saMGa iva\u00CBI");

// in comes from the collections, the other three from the sales. A side without rows for the key
// stays at zero.
struct Sums {
    double in = 0;
    double out = 0;
    double sangh = 0;
    double own = 0;
};

// Both queries and the day walk must build the same text: the SQL trims shift and animal, and the
// stored date has to read like isoDate's result.
QString keyOf(const QString& date, const QString& shift, const QString& animal)
{
    return date + QLatin1Char('|') + shift + QLatin1Char('|') + animal;
}

} // namespace

// Kinds other than Amount, Combined included, print with the litres file.
QString gainLossReportFile(GainLossKind kind)
{
    return kind == GainLossKind::Amount ? QStringLiteral("VadhTootAmountPatrak.rpt")
                                        : QStringLiteral("VadhTootLitersPatrak.rpt");
}

QList<GainLossRow> buildGainLossStatement(Database& db, int companyId, const QDate& from, const QDate& to,
                                          GainLossKind kind)
{
    const bool amounts = kind == GainLossKind::Amount;
    // A column name cannot be bound as a parameter, so it is put into the SQL as one of these two
    // fixed words.
    const QString measure = amounts ? QStringLiteral("Amount") : QStringLiteral("Liters");
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM VadhTootReport"));
    billing::writeReportDates(db, companyId, from, to);

    // One grouped pass over each table in place of a sum per day, shift and animal.
    QHash<QString, Sums> sums;
    {
        auto q = db.exec(QStringLiteral("SELECT CollectionDate, trim(CollectionTime), trim(Animal), SUM(%1) FROM "
                                        "MilkCollections WHERE CollectionDate >= ? AND CollectionDate <= ? "
                                        "GROUP BY 1, 2, 3")
                             .arg(measure),
                         {from, to});
        while (q.next())
            sums[keyOf(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())].in = q.value(3).toDouble();
    }
    {
        // A union sale goes to a union customer of the open company by name (blanks aside); the combined
        // kind takes the cow morning's by the sale's own mark.
        const QString byCustomer = QStringLiteral(
            "trim(CustomerName) IN (SELECT trim(CustomerName) FROM CustomersMaster WHERE CompanyId = ? AND "
            "trim(CustomerType) = ?)");
        // For Combined, cow milk of the morning is judged by SaleType1 alone, even when the
        // customer is a union customer; other sales still go by the customer's name.
        const QString unionCase =
            kind == GainLossKind::Combined
                ? QStringLiteral(
                      "CASE WHEN trim(SalesTime) = ? AND trim(Animal) = ? THEN trim(SaleType1) = ? ELSE %1 END")
                      .arg(byCustomer)
                : byCustomer;
        // Placeholders are filled by position, and the CASE stands ahead of the customer test and
        // the dates. Combined therefore binds three more values, and they must come first.
        QVariantList params;
        if (kind == GainLossKind::Combined)
            params << collection::Morning << collection::Cow << kUnionSale;
        params << companyId << kUnionSale << from << to;
        auto q = db.exec(QStringLiteral("SELECT SalesDate, trim(SalesTime), trim(Animal), SUM(%1), "
                                        "SUM(CASE WHEN %2 THEN %1 ELSE 0 END), SUM(OurLiters) FROM MilkSales "
                                        "WHERE SalesDate >= ? AND SalesDate <= ? GROUP BY 1, 2, 3")
                             .arg(measure, unionCase),
                         params);
        while (q.next()) {
            // Creates the entry when nothing was collected under the key, so a sale without intake
            // still reaches the statement.
            Sums& s = sums[keyOf(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())];
            s.out = q.value(3).toDouble();
            s.sangh = q.value(4).toDouble();
            s.own = q.value(5).toDouble();
        }
    }

    QList<GainLossRow> rows;
    // Fixes the order of rows within a day. Groups with any other shift or animal word are left
    // out.
    const std::array<std::pair<QString, QString>, 4> pairs{{{collection::Morning, collection::Cow},
                                                            {collection::Morning, collection::Buffalo},
                                                            {collection::Evening, collection::Cow},
                                                            {collection::Evening, collection::Buffalo}}};
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1)) {
        const QString iso = dates::isoDate(d);
        for (const auto& [shift, animal] : pairs) {
            const auto it = sums.constFind(keyOf(iso, shift, animal));
            // Skipped only when neither side is above zero: in 0 with out 12 is kept.
            if (it == sums.constEnd() || (it->in <= 0 && it->out <= 0))
                continue;
            GainLossRow r;
            r.date = d;
            r.shift = shift;
            r.animal = animal;
            r.in = it->in;
            r.sangh = it->sangh;
            r.out = it->out;
            // Whatever did not go to the union counts as local: out 100 with 80 to the union
            // leaves 20.
            r.local = r.out - r.sangh;
            // Stored with the sign turned, so an OurLiters sum of 3 becomes -3. For amounts it
            // stays unset and is written as NULL.
            if (!amounts)
                r.ourLiters = 0 - it->own;
            rows.append(r);
        }
    }
    for (const GainLossRow& r : rows)
        db.execute(QStringLiteral("INSERT INTO VadhTootReport (CompanyId, CollectionDate, CollectionTime, Animal, "
                                  "LitersIn, LitersLocal, LitersSangh, LitersOut, OurLiters) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {companyId, r.date, r.shift, r.animal, r.in, r.local, r.sangh, r.out,
                    r.ourLiters ? QVariant(*r.ourLiters) : QVariant()});
    db.execute(QStringLiteral("DELETE FROM VadhTootReport WHERE CompanyId = 0"));
    t.commit();
    // Keeps the returned list in step with the table, whose company 0 rows were just removed.
    if (companyId == 0)
        rows.clear();
    return rows;
}

} // namespace kovrel::reports
