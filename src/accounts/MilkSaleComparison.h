#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QStringList>

namespace kovrel::accountreports {

inline const QString kComparisonReport = QStringLiteral("MilkSalesComparisonReport.rpt");
// The group of the members' milk-sale accounts, whose names are the buyers.
inline const QString kMilkSaleReceivable = QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4");

// The buyers: the company's accounts of the milk-sale group, as the table gives them.
QStringList buyerNames(Database& db, int companyId);
// The previous edition's buyers: the customers' names, of every company or of one, as the table gives them.
QStringList customerNames(Database& db);
QStringList customerNames(Database& db, int companyId);
// Whether the name (blanks around it ignored) is one of them.
bool isBuyer(const QStringList& buyers, const QString& name);
// The latest date of the older voucher table of the company; none when it has no row.
QDate latestOlderVoucherDate(Database& db, int companyId);
// What MilkSalesTemp holds, the buyer's two measurements side by side.
ReportData comparisonData(Database& db, const QString& societyName, const QString& buyer, const QDate& from,
                          const QDate& to);

} // namespace kovrel::accountreports
