/*
 * Fills, marks and empties the two working tables of pourings, with all state in the database and
 * none kept here. The copyPouringsOf functions add to what MilkCollectionsTemp already holds, so a
 * caller that wants a fresh copy runs clearPouringsCopy first. The refill for one member and the
 * copy for the bills do their own clearing. Routes are written onto rows already copied, so
 * marking comes after the filling.
 */
#include "collection/WorkingCopies.h"

namespace kovrel::collection {

namespace {

// The same list names the columns on both sides of an INSERT, so those copies do not depend on the
// column order of the two tables. The copies that use SELECT * do: there source and copy must have
// the same columns in the same order.
const QString kColumns = QStringLiteral(
    "CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, "
    "Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission, "
    "BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode");

} // namespace

void clearPouringsCopy(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp"));
}

// Both ends of the dates and of the numbers are included. Members 1 to 50 differ by 49 and are
// looked up by number; members 1 to 51 differ by 50 and are looked up by date.
void copyPouringsOfMembers(Database& db, bool older, int companyId, const QDate& from, const QDate& to,
                           qint64 firstMember, qint64 lastMember)
{
    // The year's table has an index by member and one by date: the unary plus keeps the other one out. The
    // older pourings have one index, by date.
    const QString pourings =
        older ? QStringLiteral(" WHERE CompanyId = ? AND CollectionDate >= ? AND CollectionDate <= ? AND "
                               "MemberNo >= ? AND MemberNo <= ?")
        : fewMembers(firstMember, lastMember)
            ? QStringLiteral(" WHERE CompanyId = ? AND +CollectionDate >= ? AND +CollectionDate <= ? AND "
                             "MemberNo >= ? AND MemberNo <= ?")
            : QStringLiteral(" WHERE CompanyId = ? AND CollectionDate >= ? AND CollectionDate <= ? AND "
                             "+MemberNo >= ? AND +MemberNo <= ?");
    // The three WHERE texts take their five values in the same order, so one list serves them all;
    // a reordered condition needs its own list.
    const QVariantList values = {companyId, from, to, firstMember, lastMember};
    if (older)
        db.execute(QStringLiteral("INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollectionsOld") + pourings,
                   values);
    else
        db.execute(QStringLiteral("INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections") + pourings, values);
}

void refillMemberPouringsCopy(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to)
{
    // Removes the company's rows of every member, not just this one, and leaves other companies'
    // rows in place.
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CompanyId = ?"), {companyId});
    db.execute(QStringLiteral("INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CompanyId = ? AND "
                              "MemberNo = ? AND CollectionDate >= ? AND CollectionDate <= ?"),
               {companyId, memberNo, from, to});
}

void copyPouringsOfDay(Database& db, const QDate& date, const std::optional<QString>& shift,
                       const std::optional<QString>& animal)
{
    // Each optional filter binds two values: a flag that is true when no filter is given, and the
    // word to match. With a shift but no animal the flags are false and true, so the shift must
    // match while any animal passes. There is no company condition, so the day's pourings of all
    // companies are copied.
    db.execute(QStringLiteral("INSERT INTO MilkCollectionsTemp (%1) SELECT %1 FROM MilkCollections WHERE "
                              "CollectionDate = ? AND (? OR CollectionTime = ?) AND (? OR Animal = ?) ORDER BY rowid")
                   .arg(kColumns),
               {date, !shift.has_value(), shift.value_or(QString()), !animal.has_value(), animal.value_or(QString())});
}

void markCopyRoutes(Database& db, const QString& noRoute)
{
    // The last member read of a number gives its route.
    db.execute(
        QStringLiteral("UPDATE MilkCollectionsTemp SET ActualCollectionTime = (SELECT CASE WHEN trim(COALESCE(m.City, "
                       "'')) = '' THEN ? ELSE m.City END FROM MembersMaster m WHERE m.MemberNo = "
                       "MilkCollectionsTemp.MemberNo ORDER BY m.rowid DESC LIMIT 1) WHERE EXISTS (SELECT 1 FROM "
                       "MembersMaster m WHERE m.MemberNo = MilkCollectionsTemp.MemberNo)"),
        {noRoute});
}

void clearCopyRoutes(Database& db)
{
    db.execute(QStringLiteral("UPDATE MilkCollectionsTemp SET ActualCollectionTime = ''"));
}

void dropScratchCopyRows(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsTemp WHERE CompanyId = 0"));
}

void copyPouringsForBills(Database& db, int companyId, const QDate& from, const QDate& to, qint64 firstMember,
                          qint64 lastMember)
{
    // Empties the whole table, whatever the company, so it holds one bill run's pourings at a
    // time.
    db.execute(QStringLiteral("DELETE FROM MilkCollectionsDetailsTemp"));
    // The unary plus keeps the other index out.
    static const QString sql = QStringLiteral("INSERT INTO MilkCollectionsDetailsTemp (%1) SELECT %1 FROM "
                                              "MilkCollections WHERE CompanyId = ? AND %2 >= ? AND %2 <= ? AND %3 >= ? "
                                              "AND %3 <= ? ORDER BY rowid");
    // Built once and kept, as the texts differ just in which column carries the plus.
    static const QString byMember = sql.arg(kColumns, QStringLiteral("+CollectionDate"), QStringLiteral("MemberNo"));
    static const QString byDate = sql.arg(kColumns, QStringLiteral("CollectionDate"), QStringLiteral("+MemberNo"));
    db.execute(fewMembers(firstMember, lastMember) ? byMember : byDate, {companyId, from, to, firstMember, lastMember});
}

void dropScratchPourings(Database& db)
{
    // Unlike dropScratchCopyRows, this deletes from the table of saved pourings itself.
    db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CompanyId = 0"));
}

} // namespace kovrel::collection
