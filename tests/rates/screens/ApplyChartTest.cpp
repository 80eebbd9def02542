#include "ShellFixture.h"

#include "collection/Repricing.h"
#include "rates/ApplyChart.h"
#include "rates/PaidPeriodGuard.h"
#include "rates/screens/frmFatSnfRateToolNew.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesScreenTest;

const QDate june1(2026, 6, 1);
const QDate june10(2026, 6, 10);
const QString question = QStringLiteral("01/06/2026 yaa tarKo Paasauna navaINa dr na@kI laagau krayacao ka \u00c6");
const QString closing = QStringLiteral("dr badla P`aaosaosa saMplaI");

class ApplyChartTest : public RatesScreenTest {
protected:
    void SetUp() override
    {
        RatesScreenTest::SetUp();
        runtime().gEditionCode = QStringLiteral("PS");
        runtime().gSnfMode = QStringLiteral("YESSNF");
        // Charts of 1 and 10 June for the cow milk of gaava; the older one alone has the cell (4.0, 8.5).
        WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 31.7);
        WriteChartCell(db(), kCowChart, june1, gaava, 4.0, 8.5, 32.3);
        WriteChartCell(db(), kCowChart, june10, gaava, 3.5, 8.5, 40);
        WriteChartCell(db(), kBuffaloChart, june1, gaava, 3.5, 8.5, 50);
        pour(june1, morning, 1, kCow, gaava, 3.333, 3.5, 8.5, 1, 1);
        pour(QDate(2026, 6, 9), evening, 2, kCow, gaava, 5.5, 4.0, 8.5, 1, 1);
        pour(june10, morning, 3, kCow, gaava, 2, 3.5, 8.5, 1, 1);                   // the next chart's days
        pour(QDate(2026, 6, 5), morning, 4, kCow, gaava, 2, 3.6, 8.5, 1, 1);        // no such cell
        pour(QDate(2026, 6, 5), morning, 5, kCow, gaava, 2, 3.5, QVariant(), 1, 1); // no SNF
        pour(QDate(2026, 6, 5), morning, 6, kBuffalo, gaava, 2, 3.5, 8.5, 1, 1);    // the other animal
        pour(QDate(2026, 6, 5), morning, 7, kCow, vaaDI, 2, 3.5, 8.5, 1, 1);        // another centre
        pour(QDate(2026, 5, 31), morning, 8, kCow, gaava, 2, 3.5, 8.5, 1, 1);       // before the chart
        pour(QDate(2026, 6, 5), morning, 9, kCow, gaava, 2, 3.5, 8.5, 1, 1, 2);     // another company
    }

    void applyOnScreen(const QString& animal, const QString& date)
    {
        frmFatSnfRateToolNew s;
        showScreen(s);
        typeInto(s.ComboRateGrp, gaava);
        typeInto(s.Combo1, animal);
        typeInto(s.maskDate, date);
        click(s.cmdOk);
        label = s.lblCounting->text();
    }
    QString label;
};

// Applying a chart re-prices the centre's and animal's pourings from its date up to the next chart, from the cells
// of exactly that chart.
TEST_F(ApplyChartTest, RepricesUpToTheNextChart)
{
    MessageService::queueAnswer(true);
    applyOnScreen(kCow, QStringLiteral("01062026"));
    EXPECT_EQ(shownTexts(), (QStringList{question, closing}));
    EXPECT_EQ(label, QStringLiteral("Updating ... 2"));
    EXPECT_EQ(priced(june1, morning, 1), QStringLiteral("31.7|105.6561"));
    EXPECT_EQ(priced(QDate(2026, 6, 9), evening, 2), QStringLiteral("32.3|177.65"));
    for (int no : {3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(value("SELECT Rate || '|' || Amount FROM MilkCollections WHERE CollectionNo = ?", {no}).toString(),
                  QStringLiteral("1.0|1.0"))
            << no;
}

// The latest chart has no end date: every later pouring is re-priced; a cell only an older chart has is not used.
TEST_F(ApplyChartTest, LatestChartReachesEveryLaterPouring)
{
    pour(QDate(2026, 9, 1), morning, 10, kCow, gaava, 10, 3.5, 8.5, 1, 1);
    MessageService::queueAnswer(true);
    applyOnScreen(kCow, QStringLiteral("10062026"));
    EXPECT_EQ(priced(june10, morning, 3), QStringLiteral("40|80"));
    EXPECT_EQ(priced(QDate(2026, 9, 1), morning, 10), QStringLiteral("40|400"));
    EXPECT_EQ(count("MilkCollections", "Rate = 1"), 8);
}

// Only a Yes goes on; a date without a chart re-prices nothing but ends as usual.
TEST_F(ApplyChartTest, NoOrNoChartChangesNothing)
{
    applyOnScreen(kCow, QStringLiteral("01062026")); // nothing queued: the question is answered No
    EXPECT_EQ(shownTexts(), QStringList{question});
    EXPECT_EQ(count("MilkCollections", "Rate = 1"), 9);

    MessageService::reset();
    MessageService::setBatchMode(true);
    MessageService::queueAnswer(true);
    applyOnScreen(kCow, QStringLiteral("02062026"));
    EXPECT_EQ(shownTexts().value(1), closing);
    EXPECT_EQ(count("MilkCollections", "Rate = 1"), 9);
}

// A paid period reaching the date, or a pouring with an SNF and no fat, stops the run before anything changes.
TEST_F(ApplyChartTest, RefusalsChangeNothing)
{
    db().exec("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate) VALUES (1, '2026-05-21', '2026-06-01')");
    MessageService::queueAnswer(true);
    applyOnScreen(kCow, QStringLiteral("01062026"));
    EXPECT_EQ(shownTexts(), (QStringList{question, kPaidPeriodMessage}));
    EXPECT_EQ(count("MilkCollections", "Rate = 1"), 9);
    // Another company's paid period does not count.
    db().exec("UPDATE MilkPayments SET CompanyId = 2");
    EXPECT_FALSE(paidPeriodReaches(db(), 1, june1));

    pour(QDate(2026, 6, 8), evening, 11, kCow, gaava, 2, QVariant(), 8.5, 1, 1);
    const ApplyResult r = collection::applyRateChart(db(), 1, kCow, gaava, june1);
    EXPECT_EQ(r.outcome, ApplyResult::Outcome::SnfWithoutFat);
    EXPECT_EQ(r.pouring, QStringLiteral("08/06/2026 saMQyaakaL 11"));
    EXPECT_EQ(count("MilkCollections", "Rate = 1"), 10);
}

} // namespace
