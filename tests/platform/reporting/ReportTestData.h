/*
 * Supplies the sample report name and a small data set for tests to render or alter; sampleData()
 * builds a new ReportData on each call, so one test's changes do not reach another.
 */
#pragma once

#include "platform/reportdata/ReportData.h"

#include <QString>
#include <QVariantMap>

namespace kovrel::test {

inline QVariantMap sampleRow(const QString& code, const QString& name, const QString& litres, const QString& amount)
{
    return {{"code", code}, {"name", name}, {"litres", litres}, {"amount", amount}};
}

// Three members' pourings, one with markup characters in its name, amounts pre-formatted.
inline ReportData sampleData()
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, QStringLiteral("EaIrama dUQa saMsqaa"));
    data.setParameter(ReportData::Title, QStringLiteral("Milk purchase register"));
    data.setParameter(ReportData::Period, QStringLiteral("01/04/2024 to 10/04/2024"));
    data.setRows(ReportData::DefaultRows,
                 {sampleRow("1", "Ramesh Patil", "12.50", "1,412.50"), sampleRow("2", "gaaya", "8.00", "264.00"),
                  sampleRow("3", "Sita & Sons <Dairy>", "4.25", "140.25")});
    // Totals are set by hand and must follow the rows: 12.50 + 8.00 + 4.25 = 24.75 and 1,412.50 +
    // 264.00 + 140.25 = 1,816.75.
    data.setTotal("litres", QStringLiteral("24.75"));
    data.setTotal("amount", QStringLiteral("1,816.75"));
    return data;
}

inline const QString kSampleReport = QStringLiteral("ReportSample.rpt");

} // namespace kovrel::test
