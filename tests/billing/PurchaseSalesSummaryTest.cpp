/*
 * Runs the report builders against seeded tables and compares what they return with what they
 * leave in the scratch tables. The daily summary fills TransactionsMasterTemp and LedgersMaster,
 * the milk reports fill a copy table, and the feed reports read the bill tables and delete from
 * them. The milk and feed reports also write their period to ReportDates. Each seed mixes rows
 * that belong with rows of another company or a day past the period, so a missing filter shows up
 * as an extra row or a wrong sum. The last test needs no database and maps report type codes to
 * report files.
 */
#include "BillingFixture.h"
#include "reports/PurchaseSalesSummary.h"

#include <gtest/gtest.h>

namespace kovrel::test {
namespace {

using namespace reports;

class PurchaseSalesSummaryTest : public BillingTest {
protected:
    // TranId is 1 for each voucher, and the account and narration are filled on purpose: the test
    // later checks that these three columns stay empty in the copy.
    void voucher(int company, const QDate& d, const QString& type, double amount)
    {
        db().execute(
            QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType, DAccountName, "
                           "Amount, Narration) VALUES (?, ?, 1, ?, 'x', ?, 'n')"),
            {company, d, type, amount});
    }
    void bill(const char* table, int company, const QDate& d, int no, double amount)
    {
        // The table name comes from the tests only.
        db().execute(
            QStringLiteral("INSERT INTO %1 (CompanyID, Out_Bill_No, Out_Sales_Date, Out_Party_Name, Out_Total_Amt) "
                           "VALUES (?, ?, ?, 'gaaihk', ?)")
                .arg(QLatin1String(table)),
            {company, no, d, amount});
    }
    // Joins each record's columns with '|', so a whole row compares as one string. A null and an
    // empty text look the same here.
    QStringList rows(const QString& sql)
    {
        QStringList out;
        auto q = db().exec(sql);
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < q.record().count(); ++i)
                v << q.value(i).toString();
            out << v.join('|');
        }
        return out;
    }
    // The period runs from d1 to d3, leaving 2 April without vouchers so that an empty day is
    // covered.
    const QDate d1{2026, 4, 1};
    const QDate d3{2026, 4, 3};
};

// The daily summary: one row a day of the period with its cash and credit sales and purchases, other types
// and other companies left out; the vouchers' copy holds the four columns only.
TEST_F(PurchaseSalesSummaryTest, DailySummaryOneRowADay)
{
    // On 1 April 100 + 50 make the 150 and 30 + 20 the 50 of the expected ledger row. The 999 is
    // of another type, the 500 of company 2, and the 7 falls a day after the period; none may be
    // counted.
    voucher(1, d1, QStringLiteral("raoK iva\u00CBI"), 100);
    voucher(1, d1, QStringLiteral("]Qaar iva\u00CBI"), 50);
    voucher(1, d1, QStringLiteral("raoK KrodI"), 30);
    voucher(1, d1, QStringLiteral("]Qaar KrodI"), 20);
    voucher(1, d1, QStringLiteral("jana-la"), 999);
    voucher(1, d3, QStringLiteral("raoK iva\u00CBI"), 10);
    voucher(2, d1, QStringLiteral("raoK iva\u00CBI"), 500);
    voucher(1, d3.addDays(1), QStringLiteral("raoK iva\u00CBI"), 7);
    // A ledger row reads company, day, sales, purchases, then the period's two ends. copied is the
    // number of vouchers expected in the temporary table, and dayProgress the (done, total) pairs
    // of the day pass.
    struct Case {
        int company;
        QDate from, to;
        QStringList ledger;
        int copied;
        QList<std::pair<int, int>> dayProgress;
    };
    // The full period copies five vouchers, four of 1 April and one of the 3rd; the single day
    // copies four. A period that ends before it starts has no days, so no rows and no progress.
    // Company 0 gets no ledger rows, yet its day pass still reports all three days.
    const Case cases[] = {
        {1,
         d1,
         d3,
         {QStringLiteral("1|2026-04-01|150|50|2026-04-01|2026-04-03"),
          QStringLiteral("1|2026-04-02|0|0|2026-04-01|2026-04-03"),
          QStringLiteral("1|2026-04-03|10|0|2026-04-01|2026-04-03")},
         5,
         {{1, 3}, {2, 3}, {3, 3}}},
        {1, d1, d1, {QStringLiteral("1|2026-04-01|150|50|2026-04-01|2026-04-01")}, 4, {{1, 1}}},
        {1, d3, d1, {}, 0, {}},
        {0, d1, d3, {}, 0, {{1, 3}, {2, 3}, {3, 3}}},
    };
    for (const Case& c : cases) {
        // Fresh lists for each case, one per callback: the builder reports copying vouchers and
        // walking the days separately.
        QList<std::pair<int, int>> copying, days;
        const auto built = buildPurchaseSalesSummary(
            db(), c.company, c.from, c.to,
            [&](int d, int t) {
                copying.append({d, t});
            },
            [&](int d, int t) {
                days.append({d, t});
            });
        // The cases share one database, so this also proves that a run clears the previous case's
        // rows: the third case expects an empty ledger after the second wrote one.
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM LedgersMaster ORDER BY rowid")), c.ledger) << c.company;
        EXPECT_EQ(built.size(), c.ledger.size());
        EXPECT_EQ(count(QStringLiteral("TransactionsMasterTemp")), c.copied);
        EXPECT_EQ(count(QStringLiteral("TransactionsMasterTemp"),
                        QStringLiteral("TranId IS NOT NULL OR DAccountName IS NOT NULL "
                                       "OR Narration IS NOT NULL")),
                  0);
        // No progress for a pass without steps.
        EXPECT_EQ(copying.isEmpty(), c.copied == 0);
        EXPECT_EQ(days, c.dayProgress);
    }
}

// The milk purchase and sale reports copy the company's whole rows of the period, empty the copy of what it
// held, and write the period.
TEST_F(PurchaseSalesSummaryTest, MilkReportsCopyThePeriodsRows)
{
    using namespace collection;
    // Only the first two pourings belong to the report; the third is a day late and the fourth is
    // company 2's.
    addPouring(1, d1, Morning, 1, Cow, 10, 4.0, 30, 300, 8.5);
    addPouring(2, d3, Evening, 1, Buffalo, 4, 6.5, 45, 180);
    addPouring(1, d3.addDays(1), Morning, 2, Cow, 5, 4.0, 30, 150);
    addPouring(3, d1, Morning, 3, Cow, 5, 4.0, 30, 150, 0, 2); // another company's
    // A leftover row of company 5, which the build must remove even though it is run for company
    // 1.
    db().execute(QStringLiteral("INSERT INTO MilkCollectionsTemp (CompanyId, CollectionNo) VALUES (5, 77)"));
    // Sale 1 is company 1's on 1 April, sale 2 is a day past the period, and sale 3 is company
    // 2's, so one sale remains.
    for (int i = 0; i < 3; ++i)
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, Animal, "
                           "Liters, Amount) VALUES (?, ?, ?, ?, 'gaaihk', ?, 5, 150)"),
            {i == 2 ? 2 : 1, i == 1 ? d3.addDays(1) : d1, Morning, i + 1, Cow});
    db().execute(QStringLiteral("INSERT INTO MilkSalesTemp (CompanyId, SalesNo) VALUES (5, 77)"));
    struct Case {
        bool purchases;
        QString copy, source, dateColumn;
    };
    const Case cases[] = {
        {true, QStringLiteral("MilkCollectionsTemp"), QStringLiteral("MilkCollections"),
         QStringLiteral("CollectionDate")},
        {false, QStringLiteral("MilkSalesTemp"), QStringLiteral("MilkSales"), QStringLiteral("SalesDate")},
    };
    for (const Case& c : cases) {
        const auto built = c.purchases ? buildMilkPurchaseReport(db(), 1, d1, d3)
                                       : buildMilkSaleReport(db(), 1, d1, d3);
        // The names come from the table above.
        const QStringList expected =
            rows(QStringLiteral("SELECT * FROM %1 WHERE CompanyId = 1 AND %2 >= '2026-04-01' AND "
                                "%2 <= '2026-04-03' ORDER BY rowid")
                     .arg(c.source, c.dateColumn));
        // SELECT * compares every column by position, so the copy table must keep its source's
        // column order as well as its values.
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(c.copy)), expected)
            << c.copy.toStdString();
        // Two pourings and one sale are expected by count, since two empty results would also
        // compare equal.
        EXPECT_EQ(expected.size(), c.purchases ? 2 : 1);
        EXPECT_EQ(built.size(), expected.size());
        EXPECT_EQ(fields(QStringLiteral("SELECT CompanyId, FromDate, ToDate FROM ReportDates")),
                  QStringLiteral("1|2026-04-01|2026-04-03"));
    }
}

// The feed reports take the bills of the period by their date and drop the scratch company 999's bills of
// their own table only.
TEST_F(PurchaseSalesSummaryTest, FeedReportsByDate)
{
    // Both tables get the same three bills: one inside the period, one a day late, and one of
    // company 999 inside the period.
    for (const char* table : {"InwardMaster", "OutwardMaster"}) {
        bill(table, 1, d1, 1, 100);
        bill(table, 1, d3.addDays(1), 2, 200);
        bill(table, 999, d1, 3, 300);
    }
    struct Case {
        bool purchases;
        QString own, other;
    };
    const Case cases[] = {
        {true, QStringLiteral("InwardMaster"), QStringLiteral("OutwardMaster")},
        {false, QStringLiteral("OutwardMaster"), QStringLiteral("InwardMaster")},
    };
    for (const Case& c : cases) {
        // Never committed, and the second case relies on that: the first deletes company 999's
        // bill from InwardMaster, and the second expects to find it there again.
        Transaction t(db());
        const auto built = buildFeedReport(db(), 1, d1, d3, c.purchases);
        // An assertion that stops the test, because the next lines index built[0]. Bill 1 alone
        // qualifies.
        ASSERT_EQ(built.size(), 1);
        EXPECT_EQ(built[0].value(QStringLiteral("no")).toInt(), 1);
        // The amount is compared as text, so its two decimals are part of the result.
        EXPECT_EQ(built[0].value(QStringLiteral("amount")).toString(), QStringLiteral("100.00"));
        EXPECT_EQ(count(c.own, QStringLiteral("CompanyID = 999")), 0);
        EXPECT_EQ(count(c.other, QStringLiteral("CompanyID = 999")), 1);
        EXPECT_EQ(fields(QStringLiteral("SELECT CompanyId, FromDate, ToDate FROM ReportDates")),
                  QStringLiteral("1|2026-04-01|2026-04-03"));
    }
}

// The report types the opener sets, exactly as spelled.
TEST(PurchaseSalesSummaryTypes, ChosenByTheReportType)
{
    // An empty summary means the code is not recognised; file is then unused.
    struct Case {
        const char* type;
        std::optional<Summary> summary;
        const char* file;
    };
    const Case cases[] = {
        {"PS", Summary::PurchaseSales, "PurchaseSalesReport.rpt"},
        {"MP", Summary::MilkPurchase, "MilkPurchaseReport.rpt"},
        {"MS", Summary::MilkSale, "MilkSalesReport.rpt"},
        {"KhadyaPur", Summary::FeedPurchase, "DailyPurchaseNew.rpt"},
        {"KhadyaSale", Summary::FeedSale, "DailySalesNew.rpt"},
        {"ps", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(summaryOf(QString::fromLatin1(c.type)), c.summary) << c.type;
        // summaryReportFile takes a Summary value, so rows without one, such as "ps" in lower
        // case, stop at the lookup.
        if (c.summary) {
            EXPECT_EQ(summaryReportFile(*c.summary), QString::fromLatin1(c.file));
        }
    }
}

} // namespace
} // namespace kovrel::test
