#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace kovrel::rates {

// Told when a re-rating would reach into a paid period.
inline const QString kPaidPeriodMessage = QStringLiteral("f^T dr badlalyaanaMtrcaI pomaonT roka^D-sa\\ Agaaodr KaoDa");

// True when a paid period of the company ends on or after the date: pourings from that date on are paid for and
// must not be re-priced.
bool paidPeriodReaches(Database& db, int companyId, const QDate& from);

} // namespace kovrel::rates
