/*
 * Keeps the four step lists that run when a member or customer is rewritten or removed. Each list
 * is a function-local static, built on the first call, so steps can be added whatever order the
 * program's other statics start in.
 */
#include "members/MemberCascades.h"

#include "accounts/AccountCascades.h"

namespace kovrel::members {

Cascade<MemberChange>& memberChanged()
{
    static Cascade<MemberChange> steps;
    return steps;
}

Cascade<MemberRemoval>& memberDeleted()
{
    static Cascade<MemberRemoval> steps;
    return steps;
}

Cascade<CustomerChange>& customerChanged()
{
    static Cascade<CustomerChange> steps;
    return steps;
}

Cascade<CustomerRemoval>& customerDeleted()
{
    static Cascade<CustomerRemoval> steps;
    return steps;
}

void registerCascades()
{
    // A deleted account leaves no member pointing at it.
    accounts::accountDeleted().add(QStringLiteral("members"), [](Database& db, const accounts::AccountRemoval& r) {
        // A placeholder can bind a value but not a column name, hence the %1. Zero is stored as
        // the code for no account.
        for (const char* column :
             {"AccThevNo", "AccDudhPurchaseNo", "AccAdvanceNo", "AccKhadyaSaleNo", "AccDudhSaleNo"})
            db.exec(QStringLiteral("UPDATE MembersMaster SET %1 = 0 WHERE %1 = ?").arg(QLatin1String(column)),
                    {r.code});
    });
}

} // namespace kovrel::members
