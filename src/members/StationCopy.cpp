/*
 * Hands out the fixed column order of the member list and swaps one centre's rows in a transfer
 * database for a new set. The INSERT statement is built from that same column list, so names,
 * placeholders and the values in each row line up by position. The old rows go first and the new
 * ones follow, all inside one transaction on the transfer database.
 */
#include "members/StationCopy.h"

namespace kovrel::members::stationcopy {

const QStringList& memberColumns()
{
    // The order is a contract with whoever builds the rows: value i of a row is bound to column i.
    // Adding, dropping or moving a name here changes the INSERT by itself, but the rows must be
    // changed to match.
    static const QStringList columns = {"CompanyId",
                                        "MemberNo",
                                        "MemberName",
                                        "AccountId",
                                        "Address",
                                        "City",
                                        "Animal",
                                        "PaymentType",
                                        "BankName",
                                        "BankAccountNo",
                                        "OpeningBalance",
                                        "OpeningDorC",
                                        "ClosingBalance",
                                        "ClosingDorC",
                                        "CowOpeningThev",
                                        "CowClosingThev",
                                        "BuffOpeningThev",
                                        "BuffClosingThev",
                                        "OpeningUchal",
                                        "ClosingUchal",
                                        "CowOpeningLits",
                                        "CowClosingLits",
                                        "BuffOpeningLits",
                                        "BuffClosingLits",
                                        "FixFatCow",
                                        "FixSnfCow",
                                        "FixFatBuff",
                                        "FixSnfBuff",
                                        "BranchName",
                                        "PayTo",
                                        "RTGS",
                                        "IFSC",
                                        "MemberType",
                                        "AccThevNo",
                                        "AccDudhPurchaseNo",
                                        "AccAdvanceNo",
                                        "AccKhadyaSaleNo",
                                        "AccDudhSaleNo",
                                        "FixTransport"};
    return columns;
}

void replaceCentreMembers(Database& transfer, const QString& centre, const QList<QVariantList>& rows)
{
    // Built once, on the first call. The first placeholder is written out and the rest repeated,
    // so 39 columns give one "?" and 38 times ", ?".
    static const QString insert = QStringLiteral("INSERT INTO MembersMaster (") +
                                  memberColumns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?") +
                                  QStringLiteral(", ?").repeated(int(memberColumns().size()) - 1) + QStringLiteral(")");
    Transaction t(transfer);
    // Both sides are trimmed, so stray spaces around a city do not leave old rows behind. A row
    // whose City is NULL matches no centre and stays. With an empty rows list the centre simply
    // ends up without members.
    transfer.execute(QStringLiteral("DELETE FROM MembersMaster WHERE trim(City) = ?"), {centre.trimmed()});
    for (const QVariantList& row : rows)
        transfer.execute(insert, row);
    // An exception from the delete or an insert skips this line, so the commit is reached only
    // after every row has gone in.
    t.commit();
}

} // namespace kovrel::members::stationcopy
