/*
 * Adds and deletes AdvanceReceipt rows whose type is kPaymentRecovery, so deductions made by a
 * payment can be recorded and taken back while receipts of other types stay.
 */
#include "advances/PaymentRecoveries.h"

namespace kovrel::advances {

void addPaymentRecovery(Database& db, int companyId, const QDate& billDate, qint64 tranId, qint64 memberNo,
                        double amount)
{
    db.execute(QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {companyId, billDate, tranId, memberNo, kPaymentRecovery, amount});
}

void removePaymentRecoveries(Database& db, int companyId, qint64 memberNo, const QDate& billDate)
{
    // TranId is not matched, so two recoveries of the member on that date both go.
    db.execute(QStringLiteral("DELETE FROM AdvanceReceipt WHERE CompanyId = ? AND MemberNo = ? AND TranDate = ? AND "
                              "AdvanceType = ?"),
               {companyId, memberNo, billDate, kPaymentRecovery});
}

} // namespace kovrel::advances
