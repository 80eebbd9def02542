/*
 * Stores and reads the older inward and outward entries through one set of functions, with the
 * kind choosing the table and its column names. Each write runs in a transaction together with
 * UpdateFeedClosingStock for the item named. That function sums the bill lines only, so the
 * quantity of an entry does not move the stock figure.
 */
#include "feed/OlderEntries.h"

#include "core/DateText.h"
#include "feed/FeedStock.h"
#include "feed/FeedItems.h"

#include <QSqlRecord>

namespace kovrel::feed::entries {

namespace {

bool outward(EntryKind k)
{
    return k == EntryKind::Outward;
}

QString table(EntryKind k)
{
    // Table and column names cannot be bound as SQL parameters, so these helpers supply them as
    // fixed text for the statement, while the values themselves are bound.
    return outward(k) ? QStringLiteral("JavakMaster") : QStringLiteral("AavakMaster");
}

QString noColumn(EntryKind k)
{
    return outward(k) ? QStringLiteral("JavakNo") : QStringLiteral("AavakNo");
}

QString dateColumn(EntryKind k)
{
    return outward(k) ? QStringLiteral("JavakDate") : QStringLiteral("AavakDate");
}

} // namespace

// Each kind counts in its own table, so an inward and an outward entry can have the same number.
// The company plays no part in the count.
std::optional<qint64> nextNo(Database& db, EntryKind kind)
{
    return nextBoxNumber(db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(noColumn(kind), table(kind))));
}

std::optional<OlderEntry> byNo(Database& db, EntryKind kind, qint64 no)
{
    // The inward table is read without a member column; selecting NULL in its place keeps the
    // later columns at the same positions for both kinds, and the member name comes back empty.
    const QString member = outward(kind) ? QStringLiteral("MemberName") : QStringLiteral("NULL");
    const auto r = db.record(QStringLiteral("SELECT %1, %2, %3, KhadyaName, Qty, Rate, Total FROM %4 WHERE %2 = ? "
                                            "ORDER BY rowid LIMIT 1")
                                 .arg(dateColumn(kind), noColumn(kind), member, table(kind)),
                             {no});
    if (!r)
        return std::nullopt;
    OlderEntry e;
    e.date = dates::fromIsoDate(r->value(0).toString());
    e.no = r->value(1).toLongLong();
    e.memberName = r->value(2).toString();
    e.itemName = r->value(3).toString();
    e.qty = r->value(4).toDouble();
    e.rate = r->value(5).toDouble();
    e.total = r->value(6).toDouble();
    return e;
}

// The caller supplies the number, usually from nextNo. For an inward entry the member name is not
// stored, whatever the struct holds.
void add(Database& db, EntryKind kind, int companyId, const OlderEntry& e)
{
    Transaction t(db);
    if (outward(kind))
        db.exec(QStringLiteral("INSERT INTO JavakMaster (CompanyId, JavakDate, JavakNo, MemberName, KhadyaName, Qty, "
                               "Rate, Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {companyId, e.date, e.no, e.memberName, e.itemName, e.qty, e.rate, e.total});
    else
        db.exec(QStringLiteral("INSERT INTO AavakMaster (CompanyId, AavakDate, AavakNo, KhadyaName, Qty, Rate, Total) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {companyId, e.date, e.no, e.itemName, e.qty, e.rate, e.total});
    UpdateFeedClosingStock(db, e.itemName);
    t.commit();
}

// The number only selects the entry and cannot itself be changed here; the company of the row
// stays as it was. If rows share the number, all of them take the new values.
bool change(Database& db, EntryKind kind, const OlderEntry& e)
{
    Transaction t(db);
    int changed = 0;
    if (outward(kind))
        changed = db.execute(QStringLiteral("UPDATE JavakMaster SET MemberName = ?, KhadyaName = ?, Qty = ?, Rate = ?, "
                                            "Total = ?, JavakDate = ? WHERE JavakNo = ?"),
                             {e.memberName, e.itemName, e.qty, e.rate, e.total, e.date, e.no});
    else
        changed = db.execute(QStringLiteral("UPDATE AavakMaster SET KhadyaName = ?, Qty = ?, Rate = ?, Total = ?, "
                                            "AavakDate = ? WHERE AavakNo = ?"),
                             {e.itemName, e.qty, e.rate, e.total, e.date, e.no});
    // Only the new item is recomputed. An item the entry named before needs nothing, because its
    // closing quantity does not depend on these entries.
    UpdateFeedClosingStock(db, e.itemName);
    t.commit();
    return changed > 0;
}

// Rows are chosen by number alone; itemName does not narrow the delete and serves only the
// recompute after it.
void remove(Database& db, EntryKind kind, qint64 no, const QString& itemName)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(kind), noColumn(kind)), {no});
    UpdateFeedClosingStock(db, itemName);
    t.commit();
}

// Names come from the member or vendor master, not from the entries, so a party without any entry
// is listed too. DISTINCT compares case exactly, so two spellings that differ in case both stay
// and end up next to each other after the sort.
QStringList partyNames(Database& db, EntryKind kind)
{
    const QString sql =
        outward(kind) ? QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster WHERE MemberName IS NOT NULL "
                                       "AND MemberName <> ''")
                      : QStringLiteral("SELECT DISTINCT VendorName FROM VendorMaster WHERE VendorName IS NOT NULL "
                                       "AND VendorName <> ''");
    QStringList out;
    for (const QSqlRecord& r : db.records(sql))
        out << r.value(0).toString();
    sortNames(out);
    return out;
}

} // namespace kovrel::feed::entries
