#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportCatalog.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::billing {

// The first day of the bill period that ends on the payment date, or nothing when the date ends no
// period of the duration. Only the payment date's day (and, for ten days, February) is looked at;
// for every regular period it gives back the start periodEnd() went from.
std::optional<QDate> CalPeriodStart(const QDate& paymentDate, const QString& durationWord);

// The bill formats of the printing screen, compared exactly.
namespace billformat {
inline const QString kOne = QStringLiteral("namaunaa 1");
inline const QString kTwo = QStringLiteral("namaunaa 2");
inline const QString kThree = QStringLiteral("namaunaa 3");
inline const QString kFour = QStringLiteral("namaunaa 4");
inline const QString kFixed = QStringLiteral("if@sD");
QStringList list(); // the four numbered formats, as the format box lists them
} // namespace billformat

// The half-page formats rebuild the day lines before they print; the direct ones print as they stand.
enum class BillRoad { HalfPage, Direct };

struct BillFormat {
    BillRoad road = BillRoad::HalfPage;
    QString reportFile;           // empty: a text that names no format (the caller keeps its last file)
    bool periodSelection = false; // bills picked by the period's first day, not by the payment date
};

// What a format text chooses, with the company's SNF working, its Format2PeriodSelection and the fixed
// bill file of the settings (used as given: check it with checkFixedBillFile first).
BillFormat chooseBillFormat(const QString& formatText, bool snfWorking, bool format2PeriodSelection,
                            const QString& fixedBillFile);

// The fixed bill file's refusal, or an empty text when it is a bare file name (no folder, no "..")
// that the catalog has.
QString checkFixedBillFile(const QString& fileName, const ReportCatalog& catalog = ReportCatalog::builtIn());

// The company setting of the settings file that picks format 2's bills by their period; default no.
bool format2PeriodSelection(int companyId);

// One print of the bills of a payment date for a member range.
struct BillPrint {
    int companyId = 0;
    QDate paymentDate;
    qint64 fromNo = 0;
    qint64 toNo = 0;
    BillRoad road = BillRoad::Direct;
};

// Everything a bill print writes before its report runs, in one transaction: the scratch bills of
// company 0 go, the period goes into ReportDates, the period's pourings of the range are copied into
// MilkCollectionsDetailsTemp, company-0 pourings go, and on the half-page road the day lines are
// rebuilt for the range. The period start, or nothing (and nothing written) when the payment date
// ends no period of the duration.
std::optional<QDate> prepareBillPrint(Database& db, const BillPrint& print, const QString& durationWord);

// The bills a print shows: of the payment date (or, with the period selection, of the period's
// first day) in the member range, each with its deductions and its day lines of the period.
ReportData billReportData(Database& db, const BillPrint& print, const QDate& periodStart, bool periodSelection,
                          const QString& societyName);

// The scratch bill rows of company 0, which the bill reports must not show.
void deleteScratchBills(Database& db);

// The bills of the member range whose payment dates lie in the range, for the bill summaries: one row
// per bill, and the same bills grouped by member with each member's totals.
ReportData billSummaryData(Database& db, int companyId, const QDate& from, const QDate& to, qint64 fromNo, qint64 toNo,
                           const QString& societyName);

// The member's name in the company, or nothing when the company has no such member.
std::optional<QString> memberNameInCompany(Database& db, int companyId, qint64 memberNo);
// The company's highest member number; 1 when it has none.
qint64 highestMemberNo(Database& db, int companyId);

// Report names of the summaries.
inline const QString kBillSummaryReport = QStringLiteral("DudhBillSummary.rpt");
inline const QString kPersonalSummaryReport = QStringLiteral("DudhBillSummaryPersonal.rpt");
inline const QString kWrongPaymentDate = QStringLiteral("Please enter correct date for Payment");

} // namespace kovrel::billing
