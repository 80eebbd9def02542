#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel::bonus {

// Report files of the bonus and payment screens.
namespace reports {
inline const QString kCashList = QStringLiteral("CashMilkPayment.rpt");
inline const QString kBankList = QStringLiteral("BankMilkPayment.rpt");
inline const QString kRtgsList = QStringLiteral("RtgsMilkPayment.rpt");
inline const QString kRtgsCheque = QStringLiteral("RtgsMilkPaymentCheque.rpt");
inline const QString kSummary = QStringLiteral("CashBankMilkPayment.rpt");
inline const QString kBonusList = QStringLiteral("BonusPayments.rpt");
inline const QString kSlip = QStringLiteral("ThevAndBonusSlipKovrelPlusSNF.rpt");
inline const QString kRegister = QStringLiteral("ThevAndBonusRegisteriKovrelPlusSNF.rpt");
inline const QString kToolRegister = QStringLiteral("BonusPaymentsNew.rpt");
inline const QString kToolSlip = QStringLiteral("PeriodicalThevSlip.rpt");
inline const QString kToolMonthlySlip = QStringLiteral("PeriodicalThevAndBonusSlip.rpt");
inline const QString kThevAndBonusList = QStringLiteral("ThevAndBonusPaymentReport.rpt");
inline const QString kFatBandList = QStringLiteral("BonusPaymentsNewConditional.rpt");
inline const QString kAdvice = QStringLiteral("Report123.rpt");
} // namespace reports

// Every table report here has the parameters "headers" (the column captions) and rows whose "cells" hold
// each cell's text ("v") and whether it is stored Marathi ("mr") or a number ("n"); each text is also under
// the column's key "c0", "c1" ... for a spreadsheet, with the parameter "formats" (each column's number
// format, empty for text) and the totals under the same keys.

// The bills paid on the date, by member number, with any company. Cash, bank and the summary list every
// bill of the date (the bank list with the member's bank fields; the summary totals cash-paid and bank-paid
// members apart); the transfer lists only those of members paid by transfer ("haoya"); the cheque list every
// bill, with the cheque date.
enum class PaymentList { Cash, Bank, Rtgs, Summary, Cheque };
QString paymentListFile(PaymentList kind);
ReportData paymentListData(Database& db, PaymentList kind, const QDate& paymentDate, const QString& chequeDate,
                           const QString& societyName);

// The previous edition's cash or bank list: the payments of the older table model (MilkPayments) paid on
// the date, by member number, with any company; the bank list with the member's bank name and account.
ReportData previousPaymentListData(Database& db, bool bank, const QDate& paymentDate, const QString& societyName);

// The rows of BonusPayments (serial numbers above 0) in their order.
ReportData bonusListData(Database& db, const QString& societyName);

// The bills of the member range for the deposit-and-bonus slips and registers. With a period only those paid
// inside it, priced at the rates per litre; the heading shows the period given.
struct BillSlip {
    qint64 fromNo = 0;
    qint64 toNo = 0;
    QDate from;
    QDate to;
    bool byPaymentDate = false;
    double cowRate = 0;
    double buffRate = 0;
};
ReportData billSlipData(Database& db, const BillSlip& slip, const QString& title, const QString& societyName);

// The header rows of the bonus tool's bill prints: ReportDates (for the monthly slips) and ReportDataTable
// (the period and the two rates) replaced through their owners. One transaction.
void writeToolHeaders(Database& db, int companyId, const QDate& from, const QDate& to, double cowRate, double buffRate,
                      bool reportDates);

// ThevAndBonusPayments and BonusPaymentsConditional as printed lists.
ReportData thevAndBonusListData(Database& db, const QString& societyName);
ReportData fatBandListData(Database& db, const QString& societyName);

} // namespace kovrel::bonus
