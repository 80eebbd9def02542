/*
 * Carries the City of the member master onto the pouring and bill rows that keep a copy of it, for
 * all members at once or for one member's bills.
 */
#include "billing/MemberCity.h"

#include "collection/MemberCopies.h"

#include <QSqlRecord>

namespace kovrel::billing {

void propagateMemberCity(Database& db)
{
    // Without a member master there is nothing to copy from; the two target tables are each
    // optional.
    if (!db.tableExists(QStringLiteral("MembersMaster")))
        return;
    const bool pourings = db.tableExists(QStringLiteral("MilkCollections"));
    const bool bills = db.tableExists(QStringLiteral("DudhBillTable"));
    Transaction tr(db);
    const QList<QSqlRecord> members =
        db.records(QStringLiteral("SELECT CompanyId, MemberNo, City FROM MembersMaster ORDER BY MemberNo"));
    for (const QSqlRecord& m : members) {
        // A null city is written as empty text, not as null.
        const QString city = m.value(2).isNull() ? QString("") : m.value(2).toString();
        // A member's city goes to its own company's rows only.
        if (pourings)
            collection::copyMemberCity(db, m.value(0).toInt(), m.value(1).toLongLong(), city);
        if (bills)
            db.exec(QStringLiteral("UPDATE DudhBillTable SET City = ? WHERE MemberNo = ? AND CompanyId = ?"),
                    {city, m.value(1), m.value(0)});
    }
    tr.commit();
}

void copyMemberCityToBills(Database& db, int companyId, qint64 memberNo, const QString& city)
{
    // Touches the bills only; his pourings keep their city.
    db.execute(QStringLiteral("UPDATE DudhBillTable SET City = ? WHERE CompanyId = ? AND MemberNo = ?"),
               {city, companyId, memberNo});
}

} // namespace kovrel::billing
