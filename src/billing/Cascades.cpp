#include "billing/Cascades.h"

#include "members/MemberCascades.h"

namespace kovrel::billing {

void registerCascades()
{
    using namespace members;
    memberChanged().add(QStringLiteral("billing"), [](Database& db, const MemberChange& c) {
        // A database without the bill table has no bills to follow.
        if (db.tableExists(QStringLiteral("DudhBillTable")))
            db.exec(QStringLiteral("UPDATE DudhBillTable SET City = ?, MemberName = ? WHERE MemberNo = ?"),
                    {c.city, c.name, c.memberNo});
    });
}

} // namespace kovrel::billing
