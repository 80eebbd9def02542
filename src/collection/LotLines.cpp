/*
 * Keeps the can lines of a pouring in the working table MilkCollectionsDetailsTemp and adds them
 * up. A line's number is stored in TranId and its free text in EntryMode, so the reads and the
 * insert have to agree on those two columns. A new line takes its number from nextLine, and save
 * writes it under that number. CalLotTotals works on the list it is given and does not touch the
 * database.
 */
#include "collection/LotLines.h"

#include <QSqlRecord>

namespace kovrel::collection {

const QString kLotGridQuery = QStringLiteral("SELECT TranId,Liters,Fat,CLR,SNF FROM MilkCollectionsDetailsTemp");

std::optional<LotLine> LotLines::find(const QDate& date, const QString& shift, int line)
{
    const auto r = m_db.record(QStringLiteral("SELECT TranId, EntryMode, Liters, Fat, CLR, SNF FROM "
                                              "MilkCollectionsDetailsTemp WHERE CollectionDate = ? AND "
                                              "CollectionTime = ? AND TranId = ? ORDER BY rowid LIMIT 1"),
                               {date, shift, line});
    if (!r)
        return std::nullopt;
    // The positions follow the SELECT list, which has the order of LotLine's fields; a column
    // moved in one must move in the other.
    return LotLine{r->value(0).toInt(),    r->value(1).toString(), r->value(2).toDouble(),
                   r->value(3).toDouble(), r->value(4).toDouble(), r->value(5).toDouble()};
}

int LotLines::nextLine(const QDate& date, const QString& shift)
{
    const QVariant top = m_db.scalar(QStringLiteral("SELECT MAX(TranId) FROM MilkCollectionsDetailsTemp WHERE "
                                                    "CollectionDate = ? AND CollectionTime = ?"),
                                     {date, shift});
    return top.isNull() ? 1 : top.toInt() + 1;
}

void LotLines::save(const LotPouring& p, const LotLine& l)
{
    // The delete and the insert share one transaction, so a replaced line is not committed as gone
    // without its successor.
    Transaction t(m_db);
    remove(l.line);
    // Rate and Amount are written as 0. The lot text is bound last because EntryMode closes the
    // column list.
    m_db.execute(QStringLiteral("INSERT INTO MilkCollectionsDetailsTemp (CompanyId, CollectionDate, CollectionTime, "
                                "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                "ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
                                "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                "?, ?, 0, 0, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, ?)"),
                 {m_company, p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal, l.liters, l.fat, l.line,
                  p.time, p.city.trimmed(), l.clr, l.snf, l.lot});
    t.commit();
}

void LotLines::remove(int line)
{
    m_db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetailsTemp WHERE TranId = ?"), {line});
}

QList<LotLine> LotLines::lines()
{
    QList<LotLine> out;
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT TranId, EntryMode, Liters, Fat, CLR, SNF FROM "
                                           "MilkCollectionsDetailsTemp WHERE CompanyId = ? ORDER BY TranId"),
                            {m_company});
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                    q.value(4).toDouble(), q.value(5).toDouble()});
    return out;
}

LotTotals CalLotTotals(const QList<LotLine>& lines)
{
    LotTotals t;
    double fatLitres = 0, snfLitres = 0;
    for (const LotLine& l : lines) {
        t.liters += l.liters;
        fatLitres += l.fat * l.liters;
        snfLitres += l.snf * l.liters;
    }
    // Cans of 10 litres at fat 4.0 and 30 litres at 6.0 give 220 / 40 = 5.5. Without litres the
    // averages keep their initial 0 and nothing is divided by zero.
    if (t.liters != 0) {
        t.fat = fatLitres / t.liters;
        t.snf = snfLitres / t.liters;
    }
    return t;
}

} // namespace kovrel::collection
