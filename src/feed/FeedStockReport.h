#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace kovrel::feed {

// One item's stock as on a date: its opening, the quantities bought and sold up to and including the
// date (bill lines matched by the item's trimmed name), and what is left.
struct StockRow {
    QString itemNo;
    QString itemName;
    double opening = 0;
    double bought = 0;
    double sold = 0;
    double closing = 0;
};

namespace stockreport {

inline const QString kReport = QStringLiteral("KhadyaStockReport.rpt");

// Rebuilds KhadyaStockReport as on the date in one transaction: every item whose stock is not 0, in the
// item master's order; the company's rows only (rows of company 0 are scratch and are dropped).
// progress(k, n) is called after each item. Returns the rows written.
QList<StockRow> fill(Database& db, int companyId, const QDate& asOn,
                     const std::function<void(int done, int of)>& progress = {});

// The rows of KhadyaStockReport as the report shows them, with the date.
ReportData reportData(Database& db, const QString& societyName, const QDate& asOn);

// The progress bar's width in twips after k of n items, on a track of 4215 twips, and its percentage text.
int progressWidth(int done, int of);
QString progressText(int done, int of);

} // namespace stockreport

} // namespace kovrel::feed
