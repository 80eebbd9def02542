/*
 * Reads and edits two deduction tables through one set of functions, with RateGrid choosing the
 * table and its columns. A column index means the same in the row reader, the check and the
 * writer, because all follow the order of rateColumns. A typed cell goes through checkRateCell
 * first and is written by setRateCell only after that.
 */
#include "advances/DeductionRates.h"

#include "core/Numbers.h"
#include "platform/db/Database.h"

#include <QSqlQuery>

namespace kovrel::advances {

namespace {

// Table and column names come from these fixed lists only.
QString tableOf(RateGrid grid)
{
    return grid == RateGrid::Advance ? QStringLiteral("InstallmentTable") : QStringLiteral("InstallmentTable1");
}

// Accepts surrounding spaces but no fraction, sign below zero or other text: " 12 " gives 12,
// while "0", "-3" and "1.5" give nothing.
std::optional<qint64> wholeAboveZero(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

} // namespace

QStringList rateColumns(RateGrid grid)
{
    if (grid == RateGrid::Advance)
        return {QStringLiteral("MemberNo"), QStringLiteral("MemberName"), QStringLiteral("Kapat")};
    return {QStringLiteral("MemberNo"), QStringLiteral("MemberName"), QStringLiteral("CowDKapat"),
            QStringLiteral("BuffDKapat")};
}

// The rowid is selected ahead of the grid's own columns, so grid column c is query value c + 1.
// Rows with the same member number keep a steady order by rowid.
QList<RateRow> rateRows(Database& db, RateGrid grid)
{
    const QStringList columns = rateColumns(grid);
    QSqlQuery q = db.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY MemberNo, rowid")
                              .arg(columns.join(QStringLiteral(", ")), tableOf(grid)));
    QList<RateRow> rows;
    while (q.next()) {
        RateRow r{q.value(0).toLongLong(), {}};
        for (int c = 0; c < columns.size(); ++c)
            r.values << q.value(c + 1);
        rows << r;
    }
    return rows;
}

QString checkRateCell(Database& db, RateGrid grid, std::optional<qint64> rowId, int column, const QString& text)
{
    if (column == 0) {
        const auto n = wholeAboveZero(text);
        if (!n)
            return kMemberNoNotValid;
        // The row being edited is left out of the search, so retyping its own number is no
        // duplicate. A new row has no rowid yet and passes -1 to leave none out.
        const bool listed =
            db.record(QStringLiteral("SELECT 1 FROM %1 WHERE MemberNo = ? AND rowid <> ? LIMIT 1").arg(tableOf(grid)),
                      {*n, rowId.value_or(-1)})
                .has_value();
        return listed ? kMemberListed : QString();
    }
    // Column 1, the name, is accepted as typed; the columns after it hold rates.
    if (column >= 2 && !numbers::isNumeric(text))
        return kRateNotNumber;
    return {};
}

// Inserts the row and reads its rowid on the same connection within one transaction, before
// another insert there could change the answer.
qint64 addRateRow(Database& db, RateGrid grid, qint64 memberNo)
{
    Transaction t(db);
    const QString sql =
        grid == RateGrid::Advance
            ? QStringLiteral("INSERT INTO InstallmentTable (MemberNo, MemberName, Kapat) VALUES (?, '', 0)")
            : QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, MemberName, CowDKapat, "
                             "BuffDKapat) VALUES (?, '', 0, 0)");
    db.execute(sql, {memberNo});
    const qint64 id = db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    t.commit();
    return id;
}

void setRateCell(Database& db, RateGrid grid, qint64 rowId, int column, const QString& text)
{
    const QStringList columns = rateColumns(grid);
    // An index outside the grid's columns is ignored, which also keeps the column name in the
    // statement to the fixed list.
    if (column < 0 || column >= columns.size())
        return;
    QVariant value = text;
    // The value is converted again for storing. A number that checkRateCell would refuse is
    // written as 0, so the check has to come first.
    if (column == 0)
        value = wholeAboveZero(text).value_or(0);
    else if (column >= 2)
        value = numbers::val(text);
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(tableOf(grid), columns[column]),
               {value, rowId});
}

void deleteRateRow(Database& db, RateGrid grid, qint64 rowId)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(tableOf(grid)), {rowId});
}

} // namespace kovrel::advances
