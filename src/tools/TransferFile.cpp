/*
 * Replaces one centre's members, or one rate group's chart, in the database passed in: the old
 * rows are deleted and the given rows inserted inside one Transaction. The member insert is built
 * from the column list that memberColumns hands out, so each row has to carry its values in that
 * order and number. Neither function checks the rows. An exception from a statement leaves before
 * the commit is reached.
 */
#include "tools/TransferFile.h"

namespace kovrel::tools::transferfile {

const QStringList& memberColumns()
{
    static const QStringList columns = {
        "CompanyId",      "MemberNo",       "MemberName",     "AccountId",       "Address",       "City",
        "Animal",         "PaymentType",    "BankName",       "BankAccountNo",   "OpeningBalance", "OpeningDorC",
        "ClosingBalance", "ClosingDorC",    "CowOpeningThev", "CowClosingThev",  "BuffOpeningThev", "BuffClosingThev",
        "OpeningUchal",   "ClosingUchal",   "CowOpeningLits", "CowClosingLits",  "BuffOpeningLits", "BuffClosingLits",
        "FixFatCow",      "FixSnfCow",      "FixFatBuff",     "FixSnfBuff",      "BranchName",    "PayTo",
        "RTGS",           "IFSC",           "MemberType",     "AccThevNo",       "AccDudhPurchaseNo", "AccAdvanceNo",
        "AccKhadyaSaleNo", "AccDudhSaleNo", "FixTransport"};
    return columns;
}

void replaceCentreMembers(Database& transfer, const QString& centre, const QList<QVariantList>& rows)
{
    // One question mark is written out and the other 38 come from repeated, so 39 columns get 39
    // placeholders. The text is built on the first call and then reused.
    static const QString insert = QStringLiteral("INSERT INTO MembersMaster (") +
                                  memberColumns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?") +
                                  QStringLiteral(", ?").repeated(int(memberColumns().size()) - 1) + QStringLiteral(")");
    Transaction t(transfer);
    // Both sides are trimmed, so a city stored with stray spaces is cleared too. The match is on
    // City alone, and an empty rows list leaves the centre without members.
    transfer.execute(QStringLiteral("DELETE FROM MembersMaster WHERE trim(City) = ?"), {centre.trimmed()});
    for (const QVariantList& row : rows)
        transfer.execute(insert, row);
    t.commit();
}

void replaceGroupChart(Database& transfer, const QString& table, const QString& group, const QList<QVariantList>& rows)
{
    // The table is one of the two chart tables, chosen by the caller, never typed.
    const bool cow = table == QLatin1String("FatSnfRateEnglishCow");
    Transaction t(transfer);
    // All dated versions of the group go, not just those with the dates of the new rows.
    transfer.execute(cow ? QStringLiteral("DELETE FROM FatSnfRateEnglishCow WHERE RateGrp = ?")
                         : QStringLiteral("DELETE FROM FatSnfRateEnglishBuff WHERE RateGrp = ?"),
                     {group});
    for (const QVariantList& row : rows)
        transfer.execute(cow ? QStringLiteral("INSERT INTO FatSnfRateEnglishCow (FromDate, ToDate, RateGrp, Fat, Snf, "
                                              "Rate) VALUES (?, ?, ?, ?, ?, ?)")
                             : QStringLiteral("INSERT INTO FatSnfRateEnglishBuff (FromDate, ToDate, RateGrp, Fat, Snf, "
                                              "Rate) VALUES (?, ?, ?, ?, ?, ?)"),
                         row);
    t.commit();
}

} // namespace kovrel::tools::transferfile
