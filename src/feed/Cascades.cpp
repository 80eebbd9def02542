#include "feed/Cascades.h"

#include "accounts/AccountCascades.h"
#include "members/MemberCascades.h"

namespace kovrel::feed {

void registerCascades()
{
    // Sale bills name the member by number, purchase bills the vendor's account by code.
    members::memberChanged().add(QStringLiteral("feed"), [](Database& db, const members::MemberChange& c) {
        db.exec(QStringLiteral("UPDATE OutwardMaster SET Out_Party_Name = ? WHERE Out_Party_Code = ?"),
                {c.name, c.memberNo});
    });
    accounts::accountChanged().add(QStringLiteral("feed"), [](Database& db, const accounts::AccountChange& c) {
        db.exec(QStringLiteral("UPDATE InwardMaster SET Out_Party_Name = ? WHERE Out_Party_Code = ?"),
                {c.name, c.code});
    });
}

} // namespace kovrel::feed
