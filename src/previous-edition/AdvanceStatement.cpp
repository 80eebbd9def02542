/*
 * Computes the opening balance from two sums over the days before the period, then copies the
 * period's own rows into AdvanceTemp with INSERT ... SELECT. The days before use a strict
 * comparison and the period includes both its ends, so a row dated on the first day is counted
 * once. The table is emptied in the same transaction that fills it.
 */
#include "previous-edition/AdvanceStatement.h"

#include "previous-edition/Payment.h"

namespace kovrel::previous {

void fillPersonalAdvanceStatement(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to)
{
    const QVariantList before = {companyId, memberNo, from, words::kCowDeposit, words::kBuffDeposit};
    // COALESCE turns a null type into an empty word. Without it NOT IN would yield null and SQL
    // would drop the row from the sum.
    const double given = db.scalar(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM TransactionsDetails WHERE "
                                                  "CompanyId = ? AND MemberNo = ? AND TranDate < ? AND "
                                                  "COALESCE(TRIM(AdvanceType), '') NOT IN (?, ?)"),
                                   before)
                             .toDouble();
    const double received = db.scalar(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM AdvanceReceipt WHERE "
                                                     "CompanyId = ? AND MemberNo = ? AND TranDate < ?"),
                                      {companyId, memberNo, from})
                                .toDouble();
    Transaction t(db);
    clearAdvanceTemp(db);
    // With 500 given and 200 received before the period the row holds 300. It is written even when
    // the balance is 0.
    db.execute(QStringLiteral("INSERT INTO AdvanceTemp (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                              "VALUES (?, ?, 0, ?, ?, ?)"),
               {companyId, QDate(1940, 1, 1), memberNo, kOpeningBalance, rupees(given - received)});
    // The sort order decides the order of insertion, which rowid then follows for readers of the
    // table.
    db.execute(
        QStringLiteral("INSERT INTO AdvanceTemp (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                       "SELECT CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount FROM TransactionsDetails "
                       "WHERE CompanyId = ? AND MemberNo = ? AND TranDate >= ? AND TranDate <= ? AND "
                       "COALESCE(TRIM(AdvanceType), '') NOT IN (?, ?) ORDER BY TranDate, TranId, rowid"),
        {companyId, memberNo, from, to, words::kCowDeposit, words::kBuffDeposit});
    db.execute(QStringLiteral("INSERT INTO AdvanceTemp (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                              "SELECT CompanyId, TranDate, TranId, MemberNo, AdvanceType, -Amount FROM AdvanceReceipt "
                              "WHERE CompanyId = ? AND MemberNo = ? AND TranDate >= ? AND TranDate <= ? ORDER BY "
                              "TranDate, TranId, rowid"),
               {companyId, memberNo, from, to});
    t.commit();
}

} // namespace kovrel::previous
