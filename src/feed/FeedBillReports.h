#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>

namespace kovrel::feed::billreports {

inline const QString kReceipt = QStringLiteral("KhadyaReceipt.rpt");
inline const QString kDayBills = QStringLiteral("DailyKhadyViktriBillwise.rpt");

// The printed sale bill: its header, its lines and the total in words.
ReportData receiptData(Database& db, qint64 billNo, const QString& societyName);
// The sale bills of one date, bill by bill, with their total.
ReportData dayBillsData(Database& db, const QDate& date, const QString& societyName);

} // namespace kovrel::feed::billreports
