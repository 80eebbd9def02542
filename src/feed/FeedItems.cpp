/*
 * Keeps the feed items of KhadyaMaster: numbering, lookup, adding, changing and deleting. An item
 * is tied to its entries and bill lines by name alone, so a rename has to be carried into the
 * tables of kNamedBy, and a delete is refused while a table there that is not a working one still
 * holds the name. After a change or a delete, UpdateFeedClosingStock works out the closing
 * quantity again from the bill lines. nextBoxNumber and sortNames also serve the older entries.
 */
#include "feed/FeedItems.h"

#include "feed/FeedStock.h"

#include <QSqlRecord>
#include <algorithm>

namespace kovrel::feed {

// A null value, which MAX gives on an empty table, leads to 1, and so does a negative largest
// number because it is raised to 0 first. 99998 gives 99999, and 99999 gives nothing. Gaps left by
// deleted rows are not filled.
std::optional<qint64> nextBoxNumber(const QVariant& largest)
{
    const qint64 next = largest.isNull() ? 1 : std::max<qint64>(largest.toLongLong(), 0) + 1;
    if (next > kLargestBoxNumber)
        return std::nullopt;
    return next;
}

QString numbersUsedUpMessage()
{
    return QStringLiteral("The numbers up to %1 are all used; no new number can be given.").arg(kLargestBoxNumber);
}

void sortNames(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

namespace {

// Reads by position, so the record must come from a query that selects kItemColumns in its written
// order.
FeedItem itemOf(const QSqlRecord& r)
{
    FeedItem i;
    i.no = r.value(0).toLongLong();
    i.name = r.value(1).toString();
    i.purchaseRate = r.value(2).toDouble();
    i.salesRate = r.value(3).toDouble();
    i.opQty = r.value(4).toDouble();
    i.clQty = r.value(5).toDouble();
    return i;
}

const QString kItemColumns = QStringLiteral("KhadyaNo, KhadyaName, PurchaseRate, SalesRate, OpQty, ClQty");

// The tables that name an item, with their name column.
struct NameColumn {
    const char* table;
    const char* column;
};
// Both modify and inUse walk this list. A table added here takes part in renames, and it also
// blocks deletes unless its name ends in Temp.
constexpr NameColumn kNamedBy[] = {
    {"AavakMaster", "KhadyaName"},          {"JavakMaster", "KhadyaName"},
    {"InwardDetails", "Out_Item_Name"},     {"OutwardDetails", "Out_Item_Name"},
    {"InwardDetailsTemp", "Out_Item_Name"}, {"OutwardDetailsTemp", "Out_Item_Name"},
};

} // namespace

namespace items {

std::optional<qint64> nextNo(Database& db)
{
    return nextBoxNumber(db.scalar(QStringLiteral("SELECT MAX(KhadyaNo) FROM KhadyaMaster")));
}

// Should several rows share the number, the one with the lowest rowid is returned.
std::optional<FeedItem> byNo(Database& db, qint64 no)
{
    const auto r = db.record(
        QStringLiteral("SELECT %1 FROM KhadyaMaster WHERE KhadyaNo = ? ORDER BY rowid LIMIT 1").arg(kItemColumns),
        {no});
    if (!r)
        return std::nullopt;
    return itemOf(*r);
}

std::optional<FeedItem> byName(Database& db, const QString& name)
{
    const auto r =
        db.record(QStringLiteral("SELECT %1 FROM KhadyaMaster WHERE TRIM(KhadyaName) = ? ORDER BY rowid LIMIT 1")
                      .arg(kItemColumns),
                  {name.trimmed()});
    if (!r)
        return std::nullopt;
    return itemOf(*r);
}

QStringList names(Database& db)
{
    QStringList out;
    for (const QSqlRecord& r : db.records(QStringLiteral(
             "SELECT DISTINCT KhadyaName FROM KhadyaMaster WHERE KhadyaName IS NOT NULL AND KhadyaName <> ''")))
        out << r.value(0).toString();
    sortNames(out);
    return out;
}

// The closing quantity is stored as passed in; modify, by contrast, recomputes it.
void add(Database& db, int companyId, const FeedItem& i)
{
    db.exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, PurchaseRate, SalesRate, OpQty, "
                           "ClQty) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {companyId, i.no, i.name.trimmed(), i.purchaseRate, i.salesRate, i.opQty, i.clQty});
}

bool modify(Database& db, const FeedItem& i)
{
    Transaction t(db);
    // Read before the update, which would otherwise overwrite the old name needed for the rename
    // below.
    const auto before = byNo(db, i.no);
    if (!before)
        return false;
    db.exec(QStringLiteral("UPDATE KhadyaMaster SET KhadyaName = ?, PurchaseRate = ?, SalesRate = ?, OpQty = ?, "
                           "ClQty = ? WHERE KhadyaNo = ?"),
            {i.name.trimmed(), i.purchaseRate, i.salesRate, i.opQty, i.clQty, i.no});
    const QString oldName = before->name.trimmed();
    const QString newName = i.name.trimmed();
    // Both names are compared trimmed, so a change of outer blanks alone touches no other table.
    // An empty old name is left out because it would match every line without a name and give them
    // all the new one.
    if (oldName != newName && !oldName.isEmpty()) {
        // Table and column names come from the list above, never from outside.
        for (const NameColumn& n : kNamedBy)
            db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TRIM(%2) = ?")
                        .arg(QLatin1String(n.table), QLatin1String(n.column)),
                    {newName, oldName});
    }
    // Has to follow the renames, since it sums the bill lines under the new name. With an opening
    // of 10, 50 bought and 20 sold, it gives 40; run before the renames it would miss those lines
    // and give 10. It also replaces the closing quantity written by the update above.
    UpdateFeedClosingStock(db, newName);
    t.commit();
    return true;
}

bool inUse(Database& db, const QString& name)
{
    const QString n = name.trimmed();
    for (const NameColumn& c : kNamedBy) {
        // Working lines belong to a bill still on the screen and do not block a delete, though
        // modify does rename them.
        if (QLatin1String(c.table).endsWith(QLatin1String("Temp")))
            continue;
        if (db.record(QStringLiteral("SELECT 1 FROM %1 WHERE TRIM(%2) = ? LIMIT 1")
                          .arg(QLatin1String(c.table), QLatin1String(c.column)),
                      {n}))
            return true;
    }
    return false;
}

Removal remove(Database& db, qint64 no)
{
    Transaction t(db);
    const auto before = byNo(db, no);
    if (!before)
        return Removal::NoSuchItem;
    // The row's own name decides, whatever a screen shows beside its number.
    if (inUse(db, before->name))
        return Removal::InUse;
    db.exec(QStringLiteral("DELETE FROM KhadyaMaster WHERE KhadyaNo = ?"), {no});
    // Matters only when another row carries the same name; otherwise no item is found and nothing
    // is updated.
    UpdateFeedClosingStock(db, before->name);
    t.commit();
    return Removal::Removed;
}

} // namespace items

} // namespace kovrel::feed
