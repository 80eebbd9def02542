/*
 * Reads the openings of a member's five accounts as editable text and writes the edited texts back
 * as amounts. Both directions index the rows by the Account enum, and a code of 0 or less marks a
 * row that is not saved.
 */
#include "members/MemberOpeningBalances.h"

#include "accounts/LedgerAccounts.h"
#include "core/Numbers.h"

namespace kovrel::memberopenings {

Openings loadOpenings(Database& db, const QSqlRecord& member)
{
    // In the order of the Account enum, because the loop index picks both the column and the row.
    static const char* const columns[AccountCount] = {"AccThevNo", "AccDudhPurchaseNo", "AccAdvanceNo",
                                                      "AccKhadyaSaleNo", "AccDudhSaleNo"};
    Openings rows;
    for (int i = 0; i < AccountCount; ++i) {
        OpeningRow& row = rows[i];
        row.balanceText = QStringLiteral("0");
        const QVariant v = member.value(QLatin1String(columns[i]));
        if (v.isNull())
            continue;
        row.code = v.toLongLong();
        if (const auto acc = db.record(QStringLiteral("SELECT Ac_Name, Ac_Op_Bal FROM AccountMaster WHERE Ac_Code = ? "
                                                      "ORDER BY rowid LIMIT 1"),
                                       {row.code})) {
            row.name = acc->value(0).toString();
            // A null opening becomes empty text, while a missing account keeps the "0" set above.
            // Fifteen significant digits show 1234.5 as "1234.5", without binary residue.
            row.balanceText = acc->value(1).isNull() ? QString() : QString::number(acc->value(1).toDouble(), 'g', 15);
        }
    }
    return rows;
}

int saveOpenings(Database& db, const Openings& rows)
{
    Transaction t(db);
    int written = 0;
    for (const int i : {Deposit, Advance, MilkPurchase, MilkSale, Feed}) {
        const OpeningRow& row = rows[i];
        if (row.code <= 0)
            continue;
        LedgerAccounts::setOpeningBalance(db, row.code, numbers::amount(row.balanceText));
        ++written;
    }
    t.commit();
    return written;
}

} // namespace kovrel::memberopenings
