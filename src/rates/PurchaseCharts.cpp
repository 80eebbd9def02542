/*
 * Keeps the purchase rate charts as rows in two tables and prices a pouring from them. Table names
 * go through one check before they enter the SQL text, while the values are bound. Centres are
 * trimmed on write and on lookup, so both sides compare the same text. Writing a cell and copying
 * a version take several statements without a transaction of their own, so a caller that needs
 * them whole opens one, as replaceChartVersion does.
 */
#include "rates/PurchaseCharts.h"

#include "core/Numbers.h"

namespace kovrel::rates {

namespace {

// Table names cannot be bound, so only the known ones ever reach the SQL text.
const QString& checked(const QString& table)
{
    if (!isChartTable(table))
        throw DbError(("Not a rate chart table: " + table).toStdString());
    return table;
}

} // namespace

QString chartTableFor(const QString& animal)
{
    return animal.trimmed() == kCow ? kCowChart : kBuffaloChart;
}

bool isChartTable(const QString& table)
{
    // The buffer table does not count as a chart, so checked() refuses it like an unknown name.
    return table == kCowChart || table == kBuffaloChart;
}

double tenths(double value)
{
    return numbers::roundHalfAway(value, 1);
}

void WriteChartCell(Database& db, const QString& table, const QDate& date, const QString& group, double fat, double snf,
                    double rate)
{
    const QString t = checked(table);
    const QString g = group.trimmed();
    // Deleting by the full key first keeps one row per cell; the insert alone would leave the old
    // rate beside the new one.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE FromDate = ? AND RateGrp = ? AND Fat = ? AND Snf = ?").arg(t),
            {date, g, fat, snf});
    // Both dates get the version's date, which FindChartRate relies on when it compares the two
    // columns with one date.
    db.exec(
        QStringLiteral("INSERT INTO %1 (FromDate, ToDate, RateGrp, Fat, Snf, Rate) VALUES (?, ?, ?, ?, ?, ?)").arg(t),
        {date, date, g, fat, snf, rate});
}

void DeleteChartVersion(Database& db, const QString& table, const QDate& date, const QString& group)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE FromDate = ? AND RateGrp = ?").arg(checked(table)),
            {date, group.trimmed()});
}

bool ChartVersionExists(Database& db, const QString& table, const QDate& date, const QString& group)
{
    return db
        .scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE RateGrp = ? AND FromDate = ?)").arg(checked(table)),
            {group.trimmed(), date})
        .toBool();
}

void replaceChartVersion(Database& db, const QString& table, const QDate& date, const QString& source,
                         const QString& target)
{
    Transaction t(db);
    // Must come before the copy, which only adds rows and would leave the target's old cells
    // beside the new ones. An exception in either step skips the commit.
    DeleteChartVersion(db, table, date, target);
    CopyChartVersion(db, table, date, source, target);
    t.commit();
}

void CopyChartVersion(Database& db, const QString& table, const QDate& date, const QString& source,
                      const QString& target)
{
    const QString t = checked(table);
    // Rows left in the buffer would otherwise be carried into the target.
    db.exec(QStringLiteral("DELETE FROM %1").arg(kChartBuffer));
    // SELECT * copies by position, so the buffer and the chart tables need the same columns in the
    // same order.
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE RateGrp = ? AND FromDate = ?").arg(kChartBuffer, t),
            {source.trimmed(), date});
    // The centre is changed in the buffer, so the source's own rows stay as they are.
    db.exec(QStringLiteral("UPDATE %1 SET RateGrp = ?").arg(kChartBuffer), {target.trimmed()});
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE RateGrp = ? AND FromDate = ?").arg(t, kChartBuffer),
            {target.trimmed(), date});
    db.exec(QStringLiteral("DELETE FROM %1").arg(kChartBuffer));
}

QList<QDate> ListChartDates(Database& db, const QString& table, const QString& group)
{
    QList<QDate> out;
    // A version has one row per cell, so its date would repeat without DISTINCT.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT DISTINCT FromDate FROM %1 WHERE RateGrp = ? ORDER BY FromDate DESC").arg(checked(table)),
        {group.trimmed()});
    while (q.next())
        out << QDate::fromString(q.value(0).toString(), Qt::ISODate);
    return out;
}

std::optional<QDate> NextChartDate(Database& db, const QString& table, const QString& group, const QDate& date)
{
    const QVariant v =
        db.scalar(QStringLiteral("SELECT MIN(FromDate) FROM %1 WHERE RateGrp = ? AND FromDate > ?").arg(checked(table)),
                  {group.trimmed(), date});
    // MIN over no rows still returns a row, holding NULL.
    if (v.isNull())
        return std::nullopt;
    return QDate::fromString(v.toString(), Qt::ISODate);
}

std::optional<double> FindChartRate(Database& db, const QString& table, const QString& group, const QDate& date,
                                    double fat, double snf)
{
    auto r = db.record(QStringLiteral("SELECT Rate FROM %1 WHERE Fat = ? AND Snf = ? AND RateGrp = ? AND FromDate >= ? "
                                      "AND ToDate <= ? LIMIT 1")
                           .arg(checked(table)),
                       {fat, snf, group.trimmed(), date, date});
    if (!r)
        return std::nullopt;
    return r->value(0).toDouble();
}

QList<ChartCell> chartVersion(Database& db, const QString& table, const QDate& date, const QString& group)
{
    QList<ChartCell> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Fat, Snf, Rate FROM %1 WHERE RateGrp = ? AND FromDate = ? "
                                         "ORDER BY rowid")
                              .arg(checked(table)),
                          {group.trimmed(), date});
    while (q.next())
        out << ChartCell{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
    return out;
}

double GetFatSnfRate(Database& db, const QString& animal, const QString& centre, const QDate& date, double fat,
                     double snf)
{
    // A cell absent from the newest version falls back to an older one: with versions of day 1 and
    // day 10, a pouring on day 12 takes a cell found only in the first version from day 1.
    const QVariant v = db.scalar(QStringLiteral("SELECT Rate FROM %1 WHERE RateGrp = ? AND Fat = ? AND Snf = ? "
                                                "AND ToDate <= ? ORDER BY ToDate DESC LIMIT 1")
                                     .arg(chartTableFor(animal)),
                                 {centre.trimmed(), fat, snf, date});
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace kovrel::rates
