/*
 * Overwrites the city on every pouring the member has in the company, whatever its date.
 */
#include "collection/MemberCopies.h"

namespace kovrel::collection {

void copyMemberCity(Database& db, int companyId, qint64 memberNo, const QString& city)
{
    db.exec(QStringLiteral("UPDATE MilkCollections SET City = ? WHERE MemberNo = ? AND CompanyId = ?"),
            {city, memberNo, companyId});
}

} // namespace kovrel::collection
