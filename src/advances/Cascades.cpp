/*
 * Hooks two steps into the members' change and removal lists under one key. Each step works on the
 * database passed to it, so the vouchers follow the member record.
 */
#include "advances/Cascades.h"

#include "members/MemberCascades.h"

namespace kovrel::advances {

void registerCascades()
{
    using namespace members;
    // The older journal names its two sides by name, so a rename follows on both.
    memberChanged().add(QStringLiteral("advances"), [](Database& db, const MemberChange& c) {
        // An empty previous name would match each voucher whose side is blank and write the new
        // name there.
        if (c.previousName.isEmpty())
            return;
        // The stored name is trimmed for the comparison, so vouchers saved with surrounding spaces
        // are renamed too.
        db.exec(QStringLiteral("UPDATE TransactionsMaster SET DAccountName = ? WHERE trim(DAccountName) = ?"),
                {c.name, c.previousName});
        db.exec(QStringLiteral("UPDATE TransactionsMaster SET CAccountName = ? WHERE trim(CAccountName) = ?"),
                {c.name, c.previousName});
    });
    memberDeleted().add(QStringLiteral("advances"), [](Database& db, const MemberRemoval& r) {
        if (!r.name.isEmpty())
            db.exec(QStringLiteral("DELETE FROM TransactionsMaster WHERE CompanyId = ? AND (trim(DAccountName) = ? OR "
                                   "trim(CAccountName) = ?)"),
                    {r.companyId, r.name, r.name});
        // Details and receipts are matched by member number, so they are removed even when the
        // member has no name.
        db.exec(QStringLiteral("DELETE FROM TransactionsDetails WHERE CompanyId = ? AND MemberNo = ?"),
                {r.companyId, r.memberNo});
        db.exec(QStringLiteral("DELETE FROM AdvanceReceipt WHERE CompanyId = ? AND MemberNo = ?"),
                {r.companyId, r.memberNo});
    });
}

} // namespace kovrel::advances
