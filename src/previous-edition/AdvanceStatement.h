#pragma once

#include "platform/db/Database.h"

#include <QDate>

namespace kovrel::previous {

// The advance type of the statement's opening row, dated 01/01/1940.
inline const QString kOpeningBalance = QStringLiteral("OpeningBalance");

// One member's advance statement for a period, in AdvanceTemp (emptied first): an opening row with the
// advances given less received before the first day, then the advances given in the period and the
// amounts received back, each received amount with its sign turned, so that the rows add up to the
// balance. The deposit words given are not advances. One transaction.
void fillPersonalAdvanceStatement(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to);

} // namespace kovrel::previous
