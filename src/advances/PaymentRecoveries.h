#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace kovrel::advances {

// The word of an advance recovered through an older milk payment; such rows count as received.
inline const QString kPaymentRecovery = QStringLiteral("Uchal Kapat");

// Records the advance a payment deducted. Runs in the caller's transaction.
void addPaymentRecovery(Database& db, int companyId, const QDate& billDate, qint64 tranId, qint64 memberNo,
                        double amount);

// Removes the recoveries of the member's payments of that bill date.
void removePaymentRecoveries(Database& db, int companyId, qint64 memberNo, const QDate& billDate);

} // namespace kovrel::advances
