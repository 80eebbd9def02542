#include "previous-edition/Cascades.h"

#include "members/MemberCascades.h"

namespace kovrel::previous {

void registerCascades()
{
    using namespace members;
    // Payments keep the member's name as it was shown, so a rename follows the stored name.
    memberChanged().add(QStringLiteral("previous-edition"), [](Database& db, const MemberChange& c) {
        if (c.previousName.isEmpty())
            return;
        db.exec(QStringLiteral("UPDATE MilkPayments SET MemberName = ? WHERE trim(MemberName) = ?"),
                {c.name, c.previousName});
    });
    memberDeleted().add(QStringLiteral("previous-edition"), [](Database& db, const MemberRemoval& r) {
        db.exec(QStringLiteral("DELETE FROM MilkPayments WHERE CompanyId = ? AND MemberNo = ?"),
                {r.companyId, r.memberNo});
        db.exec(QStringLiteral("DELETE FROM MilkPaymentsDetails WHERE CompanyId = ? AND MemberNo = ?"),
                {r.companyId, r.memberNo});
    });
}

} // namespace kovrel::previous
