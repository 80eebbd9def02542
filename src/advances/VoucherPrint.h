#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel::advances {

inline const QString kPaymentVoucherReport = QStringLiteral("PaymentVoucher.rpt");
// The question before a print, and the prompt over the name of the one who signs for the money.
inline const QString kPrintQuestion = QStringLiteral("vha}car ip`MT krayacao ka \u00C6");
inline const QString kPrintNamePrompt = QStringLiteral("pavatI ilahUna doNaar ");

// The amount in words as the voucher writes it: the rupees, " $pyao  ", then the paise and " pOsao" when it has
// any.
QString voucherWords(Database& db, double amount);

// Prints a stored advance voucher of the company: the words of its stored amount and the name are written into its
// row, and the row alone becomes the print copy, in one transaction. The report's data, read from the print copy;
// nothing when the voucher is not stored (nothing is written then).
std::optional<ReportData> PrintPaymentVoucher(Database& db, int companyId, const QDate& date, int voucherNo,
                                              const QString& printName, const QString& societyName);

} // namespace kovrel::advances
