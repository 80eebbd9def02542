/*
 * Takes two items and one saved sale through the stock report to a PDF, then reads the PDF back as
 * text with the external pdftotext program. The day's rows are filled first and the report data is
 * built after that. Figures are checked at the end of each item's printed line, so the column
 * order counts too.
 */
#include "FeedScreenFixture.h"

#include "feed/FeedStockReport.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace kovrel;
using namespace kovrel::feed;

namespace {

const QDate kDay(2026, 12, 19);

class FeedItemsTest : public test::FeedScreenTest {
protected:
    void SetUp() override
    {
        FeedScreenTest::SetUp();
        addMember(12, QStringLiteral("raama"));
        addSupplier(501, QStringLiteral("gaNaoSa TraoDsa-"));
    }
};

// The report is written as a real PDF whose text holds its rows.
TEST_F(FeedItemsTest, TheStockReportPrintsItsRowsToPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    addItem(71, QStringLiteral("paoND"), 40, 50, 12.5);
    addItem(72, QStringLiteral("Kura"), 40, 50, 0);
    // Kura starts at 0, so selling 3 gives a line ending 0 0 3 -3: the balance goes below zero.
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("Kura"), 3}});
    stockreport::fill(db(), 1, kDay);
    ReportRequest r;
    r.reportName = stockreport::kReport;
    r.data = stockreport::reportData(db(), QStringLiteral("saMsqaa"), kDay);
    r.destination = ReportDestination::Pdf;
    r.filePath = home() + QStringLiteral("/stock.pdf");
    ASSERT_TRUE(ReportOutput::run(r)) << ReportOutput::run(r).error.toStdString();
    QProcess p;
    // -layout keeps a printed row on one text line, which lineOf needs; the last argument sends
    // the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), r.filePath, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("19/12/2026"))) << text.toStdString();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Runs of spaces are cut to one so that columns compare simply. No match gives an empty
    // string, which fails the endsWith checks.
    auto lineOf = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.trimmed().startsWith(start))
                return l.simplified();
        return QString();
    };
    EXPECT_TRUE(lineOf(QStringLiteral("71")).endsWith(QStringLiteral("12.5 0 0 12.5"))) << text.toStdString();
    EXPECT_TRUE(lineOf(QStringLiteral("72")).endsWith(QStringLiteral("0 0 3 -3"))) << text.toStdString();
}

} // namespace
