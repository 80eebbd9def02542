#pragma once

#include "accounts/AccountReports.h"

namespace kovrel::accountreports {

// Fixed line texts of the final accounts, as stored.
inline const QString kMilkOpeningStock = QStringLiteral("dUQa saurvaatIcaI iSallak");
inline const QString kFeedOpeningStock = QStringLiteral("KaV saurvaatIcaI iSallak");
inline const QString kMilkPurchase = QStringLiteral("dUQa KrodI");
inline const QString kFeedPurchase = QStringLiteral("KaV KrodI");
inline const QString kMilkSale = QStringLiteral("dUQa iva\u00CBI");
inline const QString kFeedSale = QStringLiteral("KaV iva\u00CBI");
inline const QString kMilkStock = QStringLiteral("dUQa iSallak");
inline const QString kFeedStock = QStringLiteral("KaV iSallak");
inline const QString kGrossProfit = QStringLiteral("ZaobaL nafa");
inline const QString kGrossLoss = QStringLiteral("ZaobaL taoTa");
inline const QString kNetProfit = QStringLiteral("inavvaL nafa");
inline const QString kNetLoss = QStringLiteral("inavvaL taoTa");
inline const QString kClosingStock = QStringLiteral("AKorcaI iSallak");

// The stock values typed on the report screen.
struct Stocks {
    double milkOpening = 0;
    double feedOpening = 0;
    double milkClosing = 0;
    double feedClosing = 0;
};

// A statement's two totals and its result; at most one of loss and profit is not 0. Totals are to the
// paisa, so float noise never turns a result.
struct Result {
    double expenses = 0; // or liabilities
    double incomes = 0;  // or assets
    double loss = 0;     // or the liabilities' excess
    double profit = 0;   // or the assets' excess
    ReportHeader header;
};

// The trading account of the range into TradingReport: the stocks, the milk and feed purchases and sales
// (accounts 7, 9, 8, 10) and every direct expense and income; the gross result. With forPrint the lines
// of company 0 are removed afterwards.
Result FillTradingAccount(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks,
                          bool forPrint, const Progress& progress = {});

// The trading account, then the profit and loss account, in one transaction, as its click runs them. The
// profit and loss account goes into TradingReport from the trading account's gross result: the gross lines and
// every indirect expense and income; the net result.
Result ProfitAndLossClick(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks,
                          const Progress& progress = {});
// The three in one transaction, as the balance-sheet click runs them. The balance sheet at the end of the to
// date goes into BalanceSheetReport: the closing stocks, the net result and every account of a balance-sheet
// group, each heading given its order from GroupSetting (a new heading appended there with its first line's
// side), then the lines of 0 removed. TradingReport is emptied.
Result BalanceSheetClick(Database& db, int companyId, const QDate& from, const QDate& to, const Stocks& stocks);

// What TradingReport holds (trading or profit and loss), as a layout's two sides.
ReportData tradingData(Database& db, const Result& r, const QString& societyName, const QString& title,
                       const QDate& from, const QDate& to, bool profitAndLoss);
// What BalanceSheetReport holds, its headings in their order on each side.
ReportData balanceSheetData(Database& db, const Result& r, const QString& societyName, const QString& title,
                            const QDate& from, const QDate& to);

} // namespace kovrel::accountreports
