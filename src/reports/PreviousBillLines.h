#pragma once

#include "billing/PreviousBills.h"

namespace kovrel::reports {

// The day lines of the older payments' bills: MilkCollectionsME emptied and given these lines, the
// fillers with only their company, date, member and animal. Runs in the caller's transaction when
// there is one.
void storePreviousBillLines(Database& db, const QList<billing::OlderBillDayLine>& lines);

} // namespace kovrel::reports
