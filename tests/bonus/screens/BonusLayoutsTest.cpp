/*
 * Renders the bonus report layouts from data built by hand, without a database or a screen, and
 * looks for known texts in the finished document. The reports in the loop share one generic table
 * of headers, cells and totals, while the advice is rendered on its own from named fields.
 */
#include "bonus/BonusReports.h"
#include "platform/reporting/ReportRenderer.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace kovrel::test {

namespace {

using namespace bonus;

// Every report file the bonus and payment screens request has its layout, which shows a table's headings,
// cells and totals.
TEST(BonusLayouts, EveryRequestedReportRenders)
{
    ReportData data;
    data.setParameter(ReportData::Title, QStringLiteral("Bonus payments"));
    data.setParameter(QStringLiteral("headers"), QStringList{"No.", "Bonus"});
    // A cell is a map with its text under "v" and a class under "cls"; a row is a map whose
    // "cells" list follows the order of the headers.
    const QVariantMap no{{"v", "7"}, {"cls", ""}};
    const QVariantMap bonus{{"v", "12.50"}, {"cls", "n"}};
    data.setRows(ReportData::DefaultRows, {QVariantMap{{"cells", QVariantList{no, bonus}}}});
    data.setParameter(QStringLiteral("hasTotals"), true);
    data.setParameter(QStringLiteral("totalCells"),
                      QVariantList{QVariantMap{{"v", "Total"}}, QVariantMap{{"v", "12.50"}}});
    for (const QString& name :
         {reports::kCashList, reports::kBankList, reports::kRtgsList, reports::kRtgsCheque, reports::kSummary,
          reports::kBonusList, reports::kSlip, reports::kRegister, reports::kToolRegister, reports::kToolSlip,
          reports::kToolMonthlySlip, reports::kThevAndBonusList, reports::kFatBandList}) {
        SCOPED_TRACE(name.toStdString());
        // A new renderer for each name keeps the text of an earlier report from satisfying the
        // checks of this one.
        ReportRenderer r;
        const ReportResult result = r.render(name, data);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const QString text = r.document().toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Bonus payments")));
        EXPECT_TRUE(text.contains(QStringLiteral("12.50")));
        EXPECT_TRUE(text.contains(QStringLiteral("Total")));
    }
    // The advice takes its values by field name, such as ChequeNo, so the cell rows above would
    // not fill it.
    ReportRenderer advice;
    ReportData a;
    a.setRows(ReportData::DefaultRows, {QVariantMap{{"ChequeNo", "000123"}, {"Amount", "1500.00"}}});
    ASSERT_TRUE(advice.render(reports::kAdvice, a).ok);
    EXPECT_TRUE(advice.document().toPlainText().contains(QStringLiteral("000123")));
}

} // namespace

} // namespace kovrel::test
