#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::reports {

// The kinds of the gain and loss statement: litres, rupees, or litres with the cow morning's union share
// taken by the sales' union mark.
enum class GainLossKind { Liters, Amount, Combined };

// One row of VadhTootReport: a date, shift and animal with milk collected or sold.
struct GainLossRow {
    QDate date;
    QString shift;
    QString animal;
    double in = 0;                   // collected from members
    double local = 0;                // sold locally: out less union
    double sangh = 0;                // sold to the union
    double out = 0;                  // sold in all
    std::optional<double> ourLiters; // 0 less the society's own measure of the litres sold; none for rupees
};

// The report file each kind prints through.
QString gainLossReportFile(GainLossKind kind);

// Builds the statement of the period over every pouring and sale of the file, whatever its company:
// VadhTootReport emptied and filled, ReportDates given the period, in one transaction. Rows come by date,
// then morning before evening, cow before buffalo; the open company's rows are returned (company 0 keeps
// none).
QList<GainLossRow> buildGainLossStatement(Database& db, int companyId, const QDate& from, const QDate& to,
                                          GainLossKind kind);

} // namespace kovrel::reports
