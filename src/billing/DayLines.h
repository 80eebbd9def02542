#pragma once

#include "billing/BillKey.h"
#include "platform/db/Database.h"

#include <QString>

namespace kovrel::billing {

// Which day lines a build replaces: those of the bill's six key fields, or, for the lines bill printing
// builds (bill number 0), the member's lines of the period and payment date whatever their number.
enum class ReplaceLines { OfThisBill, OfAnyBillNumber };

// Lays the member's pourings of the bill period into DudhBillCollectionDetails as numbered slots: day k of
// the period owns lines 10k+1..10k+5 ("sakaL") and 10k+6..10k+10 ("saMQyaakaL"); the n-th cow pouring of a
// shift fills the M side of the shift's n-th line, the n-th pouring of any other animal the E side, as the
// bill pays it. A shift's pourings come in CollectionNo order; a sixth one of a side finds no line. Lines
// left without litres on both sides are not kept. One transaction.
void BuildBillDayLines(Database& db, const BillKey& key, const QString& memberName,
                       ReplaceLines replace = ReplaceLines::OfThisBill);

// The day lines bill printing builds for every member number of the range at once, from one read of the
// range's pourings: bill number 0, the member's number as his name, the payment date as the period's
// last day. The range's earlier lines of the same period and date are replaced. One transaction.
void BuildBillDayLinesForRange(Database& db, int companyId, const QDate& from, const QDate& paymentDate, qint64 fromNo,
                               qint64 toNo);

// Empties the table, as a half-page print does before it builds its lines.
void deleteAllDayLines(Database& db);

} // namespace kovrel::billing
