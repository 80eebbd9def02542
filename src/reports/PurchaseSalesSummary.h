#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace kovrel::reports {

// The five period statements of the purchase and sales screen, chosen by the report type the opener sets.
enum class Summary { PurchaseSales, MilkPurchase, MilkSale, FeedPurchase, FeedSale };

// "PS", "MP", "MS", "KhadyaPur" and "KhadyaSale", exactly; any other type chooses none.
std::optional<Summary> summaryOf(const QString& reportType);
QString summaryReportFile(Summary s);

// Steps of a pass of the daily summary: done of total (never called for a pass without steps).
using SummaryProgress = std::function<void(int done, int total)>;

// The daily purchase and sales summary: the company's cash and credit sales and purchases of the period
// copied into TransactionsMasterTemp, then one LedgersMaster row a day with the day's sales and purchases.
// One transaction; the day rows as the report prints them.
QList<QVariantMap> buildPurchaseSalesSummary(Database& db, int companyId, const QDate& from, const QDate& to,
                                             const SummaryProgress& copying = {}, const SummaryProgress& days = {});

// The milk purchase or sale report: the company's pourings (MilkCollectionsTemp) or sales (MilkSalesTemp) of
// the period copied whole and the period in ReportDates, in one transaction; the copied rows as the report
// prints them.
QList<QVariantMap> buildMilkPurchaseReport(Database& db, int companyId, const QDate& from, const QDate& to);
QList<QVariantMap> buildMilkSaleReport(Database& db, int companyId, const QDate& from, const QDate& to);

// The feed purchase or sale report: the period in ReportDates and the scratch company 999's bills dropped, in
// one transaction; the bills dated in the period as the report prints them.
QList<QVariantMap> buildFeedReport(Database& db, int companyId, const QDate& from, const QDate& to, bool purchases);

} // namespace kovrel::reports
