#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>

namespace kovrel::reports {

inline const QString DailyReportTitle = QStringLiteral("DolaI irpaoT-");
inline const QString AdvanceStatementTitle = QStringLiteral("vaOyai@tk ]cala");

inline const QString DailyReportFile = QStringLiteral("DailyAdvanceKhadyaNew.rpt");
inline const QString AdvanceStatementFile = QStringLiteral("PersonalUchal.rpt");
inline const QString CollectionReportFile = QStringLiteral("MilkCollectionsReportRoutewise.rpt");
inline const QString CollectionSummaryFile = QStringLiteral("MilkCollectionsSummaryReportRoutewise.rpt");
inline const QString OlderCollectionReportFile = QStringLiteral("MilkCollectionsReport.rpt");

enum class ShiftChoice { Morning, Evening, Both };

struct CollectionReportRequest {
    QDate date;
    ShiftChoice shift = ShiftChoice::Both;
    QString animal; // as typed: empty or "daonhI" is both animals
    bool routeWise = false;
    bool summary = false;
    // The previous edition's report: no routes, the copied rows kept as they are.
    bool previousEdition = false;
};

// Copies the pourings of the date, shift and animal into MilkCollectionsTemp (emptied first) and gives each the
// route of its member (the member's centre, or "$T naahI" without one) when the report is route-wise, else an
// empty route; one transaction. Returns the report to print, or empty when there is nothing to print (no company
// open, or a route-wise report with no member at all).
QString fillCollectionReport(Database& db, int companyId, const CollectionReportRequest& request);

// The report of what MilkCollectionsTemp holds: the shift by animal table, and the pourings by route (or each
// route's totals for the summary).
ReportData collectionReportData(Database& db, const QString& title, const QDate& date, const QString& societyName);

// The receipt and payment vouchers of the date, after the scratch vouchers (company 0) are removed.
ReportData dailyReportData(Database& db, const QString& title, const QDate& date, const QString& societyName);
// The advance sheets dated up to the date, after the scratch sheets (company 0) are removed.
ReportData advanceStatementData(Database& db, const QString& title, const QDate& date, const QString& societyName);

} // namespace kovrel::reports
