/*
 * Keeps ShortMemberList, a working table of members without milk, by SQL alone. Each fill replaces
 * the whole list in one transaction, matching MilkCollections against itself to find pourings of
 * the day before with no counterpart on the date. The single add appends to whatever the table
 * holds, so a list of several members needs the table cleared once beforehand.
 */
#include "reports/AbsentMembers.h"

namespace kovrel::reports {

bool fillAbsentMembers(Database& db, int companyId, const QDate& date, const QString& shift, const QString& animal)
{
    // Leaving here also keeps the rows of an earlier fill.
    if (companyId == 0)
        return false;
    const QDate before = date.addDays(-1);
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM ShortMemberList"));
    // The outer read takes the day before and the NOT EXISTS the date itself: for 10 March,
    // pourings of 9 March are tested against those of 10 March.
    db.execute(
        QStringLiteral(
            "INSERT INTO ShortMemberList (CompanyId, MemberNo, MemberName) "
            "SELECT ?, p.MemberNo, p.MemberName FROM MilkCollections p "
            "WHERE p.CollectionDate = ? AND p.CollectionTime = ? AND p.Animal = ? AND NOT EXISTS "
            "(SELECT 1 FROM MilkCollections d WHERE d.CollectionDate = ? AND d.CollectionTime = p.CollectionTime "
            "AND d.MemberNo = p.MemberNo AND d.Animal = p.Animal) ORDER BY p.rowid"),
        {companyId, before, shift, animal.trimmed(), date});
    db.execute(QStringLiteral("DELETE FROM ShortMemberList WHERE CompanyId = 0"));
    t.commit();
    return true;
}

void addMemberWithoutMilk(Database& db, int companyId, qint64 memberNo, const QString& name)
{
    // Under company 0 this row is removed again by the next statement.
    db.execute(QStringLiteral("INSERT INTO ShortMemberList (CompanyId, MemberNo, MemberName) VALUES (?, ?, ?)"),
               {companyId, memberNo, name});
    db.execute(QStringLiteral("DELETE FROM ShortMemberList WHERE CompanyId = 0"));
}

bool fillAbsentMembersAnyAnimal(Database& db, int companyId, const QDate& date, const QString& shift)
{
    if (companyId == 0)
        return false;
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM ShortMemberList"));
    // Without the animal in the match, cow milk yesterday and buffalo milk today in the same shift
    // keeps a member off the list.
    db.execute(
        QStringLiteral(
            "INSERT INTO ShortMemberList (CompanyId, MemberNo, MemberName) "
            "SELECT ?, p.MemberNo, p.MemberName FROM MilkCollections p "
            "WHERE p.CollectionDate = ? AND p.CollectionTime = ? AND NOT EXISTS "
            "(SELECT 1 FROM MilkCollections d WHERE d.CollectionDate = ? AND d.CollectionTime = p.CollectionTime "
            "AND d.MemberNo = p.MemberNo) ORDER BY p.rowid"),
        {companyId, date.addDays(-1), shift, date});
    db.execute(QStringLiteral("DELETE FROM ShortMemberList WHERE CompanyId = 0"));
    t.commit();
    return true;
}

void clearAbsentMembers(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM ShortMemberList"));
}

} // namespace kovrel::reports
