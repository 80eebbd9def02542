#pragma once

#include "billing/Registers.h"

#include <functional>

namespace kovrel::billing {

// The payment ("PR"), deposit ("TR") and advance ("UR") registers of the older payment tables
// (MilkPayments and its deduction lines), which the previous edition wrote.

inline const QString kNoRecordsMessage = QStringLiteral("No Records");
inline const QString kNoRecordsTitle = QStringLiteral("Milk Payments");

struct PreviousRegisterInput {
    QString type;          // "PR", "TR" or "UR"; any other type is the payment register's deposit/advance neither
    RegisterRange range;   // the period (one payment period) and the member range
    QDate yearFrom;        // the first day of the deposit working period
    bool portrait = false; // the payment register's layout
};

struct PreviousRegisterResult {
    bool found = false; // false: no payment of the period in the range, nothing touched
    QString report;
};

// The period of the register, kept for the deduction sums.
struct RegisterPeriod {
    QDate from;
    QDate to;
};
RegisterPeriod StoreRegisterPeriod(const RegisterRange& r);

// Adds each member's carried-forward dues of his payment of the period to his KapatSummary row.
void AddArrearsToKapatSummary(Database& db, const RegisterRange& r);

// Fills MilkPaymentsTemp, MilkCollectionsTemp, MilkPaymentsRegister and, for "PR", KapatSummary for the
// period and range, in one transaction; progress(done, total) after each payment.
PreviousRegisterResult runPreviousModelRegister(Database& db, const PreviousRegisterInput& in,
                                                const std::function<void(int done, int total)>& progress = {});
ReportData previousRegisterData(Database& db, const PreviousRegisterInput& in);

// The previous edition's personal advance statement, from the member's rows the payment logic left in
// AdvanceTemp: the opening balance, then each advance given and each amount received (stored with its
// sign turned) with the balance after it.
inline const QString kPreviousPersonalAdvanceReport = QStringLiteral("PersonalUchalReport.rpt");
ReportData previousPersonalAdvanceData(Database& db, const RegisterRange& r, const QString& memberName);

} // namespace kovrel::billing
