#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// The bills of the older payment tables (MilkPayments and its deduction lines), which the previous
// edition prints: each paid member's day lines with the morning beside the evening, his deductions by
// kind and the dated deduction lines printed beside the days.
namespace kovrel::billing {

inline const QString kInvalidPaymentDate = QStringLiteral("Invalid Payment Date");

// One day line of an older bill. A filler carries only its company, date, member and animal, so that
// each animal of a bill shows at least six dated lines.
struct OlderBillDayLine {
    int companyId = 0;
    QDate date;
    qint64 memberNo = 0;
    QString memberName;
    QString animal;
    bool filler = false;
    double litersM = 0, fatM = 0, rateM = 0, amountM = 0;
    double litersE = 0, fatE = 0, rateE = 0, amountE = 0;
    bool operator==(const OlderBillDayLine&) const = default;
};

// Where the day lines go (MilkCollectionsME, which the reports own): the store empties it and writes
// these lines, inside the run's transaction.
using OlderBillDayLineStore = std::function<void(Database&, const QList<OlderBillDayLine>&)>;

struct PreviousBillInput {
    int companyId = 0;
    QDate paymentDate;
    qint64 firstMember = 0;
    qint64 lastMember = 0;
    QDate yearFrom;       // the first day of the deposit working period
    QString durationWord; // the company's PaymentDuration
};

struct PreviousBillResult {
    bool paymentDateKnown = false; // false: no payment at all on the date
    bool found = false;            // false: no payment of the range on the date, nothing touched
    QString report;                // the bill file of the duration; empty for an unknown duration
};

// Fills MilkPaymentsTemp, MilkCollectionsTemp, the day lines, KapatSummary and KapatDetails for the
// payments of the date in the member range, in one transaction; progress(done, total) after each
// payment.
PreviousBillResult runPreviousModelBills(Database& db, const PreviousBillInput& in, const OlderBillDayLineStore& store,
                                         const std::function<void(int done, int total)>& progress = {});

// The bill file of a payment duration, or an empty text for a word that names none.
QString previousBillReport(const QString& durationWord);

// The bills as the layout shows them, from what the run left: one per payment of the company.
ReportData previousBillData(Database& db, int companyId, const QString& societyName);

} // namespace kovrel::billing
