/*
 * Tests for a sheet, reads the one to copy from and inserts the new row, all under one Transaction
 * that is committed only after the insert.
 */
#include "expenses/ShiftExpenses.h"

#include "platform/db/Database.h"

namespace kovrel::expenses {

bool addShiftSheetForPouring(Database& db, int companyId, const QDate& date, const QString& shift)
{
    Transaction t(db);
    // The sheet screen keys the table by date and shift alone, so the pouring does too.
    const bool exists =
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM DailyExpenses WHERE ExpDate = ? AND ExpShift = ?)"),
                  {date, shift})
            .toBool();
    // Nothing has been written at this point, so there is nothing to commit.
    if (exists)
        return false;
    QVariantList values{companyId, date, shift};
    const auto earlier = db.record(
        QStringLiteral("SELECT Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, Exp7, Exp8, Exp9, Exp10 FROM DailyExpenses WHERE "
                       "CompanyId = ? AND ExpShift = ? AND ExpDate < ? ORDER BY ExpDate DESC LIMIT 1"),
        {companyId, shift, date});
    // The values follow the column order of the insert: company, date and shift, then Exp1 to
    // Exp10, so value(0) goes to Exp1. A NULL head converts to 0.0.
    for (int i = 0; i < kExpenseHeads; ++i)
        values.append(earlier ? earlier->value(i).toDouble() : 0.0);
    db.execute(QStringLiteral("INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, Exp5, "
                              "Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               values);
    t.commit();
    return true;
}

} // namespace kovrel::expenses
