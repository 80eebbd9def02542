#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QStringList>

namespace kovrel::advances {

// The print copy of the older advance vouchers: TransactionsMasterTemp emptied (every company) and given the
// company's vouchers of the period whose type is one of the words, with only their company, date, amount and
// type. The number of rows copied. Runs in the caller's transaction when there is one.
int refillTransactionsCopy(Database& db, int companyId, const QDate& from, const QDate& to, const QStringList& types);

} // namespace kovrel::advances
