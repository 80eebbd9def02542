/*
 * Empties the print copy and refills it from TransactionsMaster, type by type, in one transaction,
 * so the emptied table is not committed without its new rows.
 */
#include "advances/TransactionsCopy.h"

namespace kovrel::advances {

int refillTransactionsCopy(Database& db, int companyId, const QDate& from, const QDate& to, const QStringList& types)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM TransactionsMasterTemp"));
    int copied = 0;
    // One statement a type, each prepared once: the types are few and bound.
    for (const QString& type : types) {
        // Both end dates count. A word given twice copies its vouchers twice; an empty list leaves
        // the copy empty and returns 0.
        copied += db.execute(
            QStringLiteral("INSERT INTO TransactionsMasterTemp (CompanyId, TranDate, Amount, TranType) SELECT ?, "
                           "TranDate, Amount, TranType FROM TransactionsMaster WHERE CompanyId = ? AND TranDate >= ? "
                           "AND TranDate <= ? AND TranType = ?"),
            {companyId, companyId, from, to, type});
    }
    t.commit();
    return copied;
}

} // namespace kovrel::advances
