/*
 * Writes new rates and amounts into saved pourings, by two routes. The apply functions let the
 * rates code compute a price list and then update row by row by rowid. The reRate functions leave
 * the work to SQL, setting the rate per animal and then recomputing the amounts. Each public
 * function holds one transaction from before its first read to its commit, so prices and rows
 * belong to the same state.
 */
#include "collection/Repricing.h"

namespace kovrel::collection {

namespace {

// Needs a transaction opened by the caller. The progress callback therefore runs before the
// commit, and a count it reports is not yet permanent.
int write(Database& db, const QList<rates::PouringPrice>& prices, const std::function<void(int)>& progress)
{
    int written = 0;
    for (const rates::PouringPrice& p : prices) {
        db.execute(QStringLiteral("UPDATE MilkCollections SET Rate = ?, Amount = ? WHERE rowid = ?"),
                   {p.rate, p.amount, p.rowid});
        ++written;
        if (progress)
            progress(written);
    }
    return written;
}

} // namespace

rates::ApplyResult applyRateChart(Database& db, int companyId, const QString& animal, const QString& group,
                                  const QDate& date, const std::function<void(int)>& progress)
{
    Transaction t(db);
    rates::ApplyResult result = rates::priceRateChart(db, companyId, animal, group, date);
    // Leaving without a commit drops the transaction, and no row has been written by then.
    if (result.outcome != rates::ApplyResult::Outcome::Done)
        return result;
    result.repriced = write(db, result.prices, progress);
    t.commit();
    return result;
}

overratecharts::Applied applyOverRateChart(Database& db, const QString& table, int companyId, const QString& animal,
                                           const QString& group, const QDate& date)
{
    Transaction t(db);
    overratecharts::Applied out = overratecharts::price(db, table, companyId, animal, group, date);
    if (!out.stoppedFor.isEmpty())
        return out;
    out.repriced = write(db, out.prices, {});
    t.commit();
    return out;
}

void reRateFromWorkingRows(Database& db, const datedcharts::Kind& kind, int companyId, const QString& centreText,
                           const QDate& date)
{
    const QString centre = centreText.trimmed();
    // The subquery stands in the text twice, once for the value and once in EXISTS, so its centre
    // is bound first and again last. Without EXISTS, a pouring that has no matching working row
    // would get a NULL rate.
    const QString update = QStringLiteral("UPDATE MilkCollections SET Rate = (%1) WHERE CompanyId = ? AND City = ? AND "
                                          "Animal = ? AND CollectionDate >= ? AND EXISTS (%1)");
    Transaction t(db);
    db.exec(update.arg(datedcharts::workingRateOf(kind, true)),
            {centre, companyId, centre, datedcharts::Cow, date, centre});
    db.exec(update.arg(datedcharts::workingRateOf(kind, false)),
            {centre, companyId, centre, datedcharts::Buffalo, date, centre});
    // Must follow both rate updates, as it multiplies by the rate they leave. It has no animal
    // condition, so pourings that kept their rate are recomputed too.
    db.exec(QStringLiteral("UPDATE MilkCollections SET Amount = Liters * Rate WHERE CompanyId = ? AND City = ? AND "
                           "CollectionDate >= ?"),
            {companyId, centre, date});
    t.commit();
}

void reRateFromWholeChart(Database& db, int companyId, const QDate& date)
{
    const QString update = QStringLiteral("UPDATE MilkCollections SET Rate = (%1) WHERE CompanyId = ? AND Animal = ? "
                                          "AND CollectionDate >= ? AND EXISTS (%1)");
    Transaction t(db);
    // The whole-chart subquery takes no centre, so only the three outer values are bound.
    db.exec(update.arg(datedcharts::wholechart::workingRateOf(true)), {companyId, datedcharts::Cow, date});
    db.exec(update.arg(datedcharts::wholechart::workingRateOf(false)), {companyId, datedcharts::Buffalo, date});
    db.exec(
        QStringLiteral("UPDATE MilkCollections SET Amount = Liters * Rate WHERE CompanyId = ? AND CollectionDate >= ?"),
        {companyId, date});
    t.commit();
}

} // namespace kovrel::collection
