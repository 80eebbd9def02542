#include "collection/Cascades.h"

#include "members/MemberCascades.h"

namespace kovrel::collection {

void registerCascades()
{
    using namespace members;
    // Pourings keep the member's name and centre as they were poured; a rename and a new centre follow.
    memberChanged().add(QStringLiteral("collection"), [](Database& db, const MemberChange& c) {
        if (!c.previousName.isEmpty())
            db.exec(QStringLiteral("UPDATE MilkCollections SET MemberName = ? WHERE trim(MemberName) = ?"),
                    {c.name, c.previousName});
    });
    memberChanged().add(QStringLiteral("collection-centre"), [](Database& db, const MemberChange& c) {
        db.exec(QStringLiteral("UPDATE MilkCollections SET City = ? WHERE MemberNo = ?"), {c.city, c.memberNo});
    });
    memberDeleted().add(QStringLiteral("collection"), [](Database& db, const MemberRemoval& r) {
        db.exec(QStringLiteral("DELETE FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ?"),
                {r.companyId, r.memberNo});
    });
}

} // namespace kovrel::collection
