#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>

namespace kovrel::reports {

inline const QString ReviewSummaryFile = QStringLiteral("SankalanReport.rpt");
inline const QString MemberReviewFile = QStringLiteral("MemberSankalanReport.rpt");

// Every line SankalanReport holds (the last review computed), with totals.
ReportData reviewReportData(Database& db, const QString& title, const QString& societyName);
// The member's pourings of the period, both shifts, by date.
ReportData memberReviewData(Database& db, const QString& title, qint64 memberNo, const QDate& from, const QDate& to,
                            const QString& societyName);

// The MIS report of a box (0 for MIS-1): the statement rows for the collection and quality statements, the
// quality summary rows for the payment summaries.
ReportData misReportData(Database& db, int box, const QString& title, const QDate& from, const QDate& to,
                         const QString& societyName);

} // namespace kovrel::reports
