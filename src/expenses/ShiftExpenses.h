#pragma once

#include <QDate>
#include <QString>

namespace kovrel {
class Database;
}

namespace kovrel::expenses {

// The ten heads of a date and shift's expense sheet (DailyExpenses).
inline constexpr int kExpenseHeads = 10;

// The sheet a pouring save adds for its date and shift when the table has none for them, whatever company
// wrote it: the heads of the company's latest earlier sheet of that shift, or 0 in each. Runs in the caller's
// transaction when there is one. Returns whether a sheet was added.
bool addShiftSheetForPouring(Database& db, int companyId, const QDate& date, const QString& shift);

} // namespace kovrel::expenses
