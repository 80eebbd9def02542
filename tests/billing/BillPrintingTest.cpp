/*
 * Checks the way from a payment date to a printed bill: finding the period's first day, choosing
 * the report file and road, filling the work tables and building the data a report shows. The
 * database tests first write pourings and bills, then call prepareBillPrint, which yields the
 * period's start or nothing, and hand that start to billReportData. The pure rules are tested from
 * tables of cases without a database.
 */
#include "BillPrintFixture.h"

#include "engine/Rows.h"

namespace kovrel::test {

using namespace billing;

// The backward rule as its table gives it, and for every regular period of two years (one a leap
// year) it gives back the start the forward rule went from.
TEST(CalPeriodStartTest, GoesBackFromThePaymentDateToThePeriodsFirstDay)
{
    // With ten-day periods the 31st goes back to the 21st and the end of February also to the
    // 21st, so the last period of a month varies in length. The 7-day case crosses a year's end: 3
    // January less six days is 28 December. A duration the rule doesn't know, such as the last
    // row's, gives no start.
    const struct {
        const char* duration;
        const char* payment;
        const char* start; // nullptr: no period ends on the date
    } cases[] = {
        {"10 idvasa", "10/03/2020", "01/03/2020"}, {"10 idvasa", "31/03/2020", "21/03/2020"},
        {"10 idvasa", "28/02/2019", "21/02/2019"}, {"10 idvasa", "29/02/2020", "21/02/2020"},
        {"10 idvasa", "15/02/2020", "08/02/2020"}, {"10 idvasa", "15/03/2020", "05/03/2020"},
        {"15 idvasa", "15/04/2020", "01/04/2020"}, {"15 idvasa", "30/04/2020", "16/04/2020"},
        {"15 idvasa", "31/03/2020", "16/03/2020"}, {"15 idvasa", "28/02/2019", "16/02/2019"},
        {"15 idvasa", "16/04/2020", nullptr},      {"15 idvasa", "20/04/2020", nullptr},
        {"1 maihnaa", "31/01/2020", "01/01/2020"}, {"1 maihnaa", "29/02/2020", "01/02/2020"},
        {"1 maihnaa", "27/03/2020", nullptr},      {"1 idvasa", "05/05/2020", "05/05/2020"},
        {"7 idvasa", "03/01/2024", "28/12/2023"},  {"2 idvasa", "10/03/2020", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " " + c.payment);
        const auto start = CalPeriodStart(d(c.payment), QString::fromLatin1(c.duration));
        if (c.start)
            EXPECT_EQ(start, d(c.start));
        else
            EXPECT_FALSE(start.has_value());
    }

    for (const QString& word :
         {duration::kOneDay, duration::kSevenDays, duration::kTenDays, duration::kFifteenDays, duration::kOneMonth}) {
        for (QDate s(2019, 1, 1); s <= QDate(2020, 12, 31); s = s.addDays(1)) {
            // A month's bill starts on the 1st; the other durations have their own starts.
            if (!startsPeriod(s, word) || (word == duration::kOneMonth && s.day() != 1))
                continue;
            // periodEnd is dereferenced without a check, which relies on the startsPeriod test
            // above having let only real starting days through.
            const QDate end = *periodEnd(s, word);
            // The optional is compared with the date directly, so a missing start fails the check
            // with the word and date instead of being dereferenced.
            EXPECT_EQ(CalPeriodStart(end, word), s) << word.toStdString() << " from " << s.toString().toStdString();
        }
    }
}

TEST(BillFormatTest, EachFormatTextChoosesItsRoadAndFile)
{
    // periodSelection is true only for kTwo with both flags set. A text that matches no format
    // falls back to the half-page road with no file name.
    const struct {
        QString text;
        bool snf;
        bool byPeriod;
        BillRoad road;
        const char* file;
        bool periodSelection;
    } cases[] = {
        {billformat::kOne, false, false, BillRoad::HalfPage, "MilkPaymentsReport1HalfPageFormat1 Plus.rpt", false},
        {billformat::kOne, true, true, BillRoad::HalfPage, "MilkPaymentsReportSNF1HalfPageFormat1 Plus.rpt", false},
        {billformat::kTwo, false, true, BillRoad::HalfPage, "MilkPaymentsReportSNF1HalfPageFormat1 Plus.rpt", false},
        {billformat::kTwo, true, false, BillRoad::HalfPage, "MilkPaymentsReportSNF1HalfPageFormat1 PlusSNF.rpt", false},
        {billformat::kTwo, true, true, BillRoad::HalfPage, "milkpaymentsreportsnf1halfpageformat1.rpt", true},
        {billformat::kThree, true, true, BillRoad::Direct, "MilkPaymentsReportSNF1HalfPageFormat1 Plus.rpt", false},
        {billformat::kFour, false, false, BillRoad::Direct, "BillNamuna4.rpt", false},
        {billformat::kFixed, false, false, BillRoad::Direct, "MyBill.rpt", false},
        {QStringLiteral("namaunaa 5"), true, false, BillRoad::HalfPage, "", false},
        {QStringLiteral("Namaunaa 4"), false, false, BillRoad::HalfPage, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The same padded fixed name is passed for every case, yet only kFixed returns it, trimmed
        // to "MyBill.rpt"; the others must ignore it.
        const BillFormat f = chooseBillFormat(c.text, c.snf, c.byPeriod, QStringLiteral("  MyBill.rpt "));
        EXPECT_EQ(f.road, c.road);
        EXPECT_EQ(f.reportFile, QString::fromLatin1(c.file));
        EXPECT_EQ(f.periodSelection, c.periodSelection);
    }
    // Every file a format names is in the catalog.
    for (const QString& text : billformat::list())
        for (bool snf : {false, true})
            for (bool byPeriod : {false, true})
                EXPECT_TRUE(checkFixedBillFile(chooseBillFormat(text, snf, byPeriod, {}).reportFile).isEmpty());
}

TEST(BillFormatTest, TheFixedBillFileMustBeABareNameOfTheCatalog)
{
    // An empty result means the name is accepted; otherwise the result is the refusal text. Spaces
    // around a name don't count.
    EXPECT_EQ(checkFixedBillFile(QStringLiteral(" BillNamuna4.rpt ")), QString());
    for (const char* name : {"../BillNamuna4.rpt", "C:\\Reports\\BillNamuna4.rpt", "reports/BillNamuna4.rpt",
                             "C:BillNamuna4.rpt", "Unknown.rpt", ""}) {
        const QString refusal = checkFixedBillFile(QString::fromLatin1(name));
        EXPECT_FALSE(refusal.isEmpty()) << name;
        // The refusal must quote the rejected name, so the user can see which entry was meant.
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(name).trimmed())) << name;
    }
}

TEST_F(BillPrintTest, TheHalfPageRoadLaysTheRangesPouringsIntoSlotsInOneGo)
{
    addPeriodPourings();
    addBill(5, d("01/03/2020"), d("10/03/2020"), 0, 1, 0); // a scratch bill
    // Lines of an earlier print go.
    db().execute(QStringLiteral("INSERT INTO DudhBillCollectionDetails (CompanyId, MemberNo, BillwiseSrNo, LitersM) "
                                "VALUES (1, 77, 1, 3)"));

    // The fields are company, payment date, first and last member number, and road.
    const BillPrint p{1, d("10/03/2020"), 5, 6, BillRoad::HalfPage};
    const auto start = prepareBillPrint(db(), p, duration::kTenDays);
    ASSERT_EQ(start, d("01/03/2020"));

    EXPECT_EQ(lines(5), (QStringList{"1 sakaL 5/4 #0 5", "2 sakaL 3/0 #0 5", "11 sakaL 1/0 #0 5", "12 sakaL 2/0 #0 5",
                                     "13 sakaL 3/0 #0 5", "14 sakaL 4/0 #0 5", "15 sakaL 5/0 #0 5"}));
    // The tenth day starts at 91 and its evening at 96: 9 x 10 + 5 + 1.
    EXPECT_EQ(lines(6), QStringList{"96 saMQyaakaL 0/7 #0 6"});
    // Seven lines of member 5 and one of member 6; the line of member 77 is gone.
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 8);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{"1|2020-03-01|2020-03-10"});
    // The copy holds the company's pourings of the period and range, whole rows.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 11);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp"), QStringLiteral("CompanyId <> 1 OR MemberNo = 9 OR "
                                                                                 "CollectionDate > '2020-03-10'")),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT Amount FROM MilkCollectionsDetailsTemp WHERE MemberNo = 6")).toDouble(),
              336);
    // Preparing a print also removes the rows of company 0 from the pourings and the bills
    // themselves, not just from the copy. The only bill here was such a row, so the bill table
    // ends up empty.
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CompanyId = 0")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);

    // The direct road keeps the lines of the last half-page print.
    const BillPrint direct{1, d("10/03/2020"), 6, 6, BillRoad::Direct};
    ASSERT_TRUE(prepareBillPrint(db(), direct, duration::kTenDays));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 8);
    // The copy is refilled for the new range on this road too: member 6 has one pouring in the
    // period.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 1);
}

TEST_F(BillPrintTest, APaymentDateThatEndsNoPeriodWritesNothing)
{
    addPeriodPourings();
    addBill(5, d("01/03/2020"), d("10/03/2020"), 0, 1, 0);
    const QStringList before = rowsOf(db(), QStringLiteral("MilkCollections"));
    // The 10th ends a ten-day period but no fifteen-day one. The refusal must come before any
    // clean-up, so the bill of company 0 is still there afterwards.
    EXPECT_FALSE(prepareBillPrint(db(), {1, d("10/03/2020"), 1, 10, BillRoad::HalfPage}, duration::kFifteenDays));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollections")), before);
    EXPECT_EQ(count(QStringLiteral("ReportDates")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
}

TEST_F(BillPrintTest, AFirstNumberAboveTheLastBuildsNoLines)
{
    addPeriodPourings();
    // A reversed range isn't refused: the period's start still comes back, there are just no
    // lines.
    ASSERT_TRUE(prepareBillPrint(db(), {1, d("10/03/2020"), 6, 5, BillRoad::HalfPage}, duration::kTenDays));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
}

TEST_F(BillPrintTest, TheBillsOfTheDateAndRangeCarryTheirDayLines)
{
    addPeriodPourings();
    addBill(5, d("01/03/2020"), d("10/03/2020"), 3, 412.5);
    addBill(6, d("01/03/2020"), d("10/03/2020"), 4, 336);
    addBill(7, d("01/03/2020"), d("10/03/2020"), 5, 99);  // outside the range
    addBill(5, d("21/02/2020"), d("29/02/2020"), 2, 120); // another payment date
    const BillPrint p{1, d("10/03/2020"), 5, 6, BillRoad::HalfPage};
    const QDate start = *prepareBillPrint(db(), p, duration::kTenDays);
    // The false picks bills by payment date; the start is used when this flag is true.
    const ReportData data = billReportData(db(), p, start, false, QStringLiteral("saMsqaa"));
    const auto bills = data.rows();
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].value("MemberNo").toInt(), 5);
    EXPECT_EQ(bills[0].value("NetBill").toString(), "412.50");
    EXPECT_EQ(bills[0].value("lines").toList().size(), 7);
    // The first line's AmountE is the 200 of the buffalo pouring that shares the line with the
    // first cow pouring.
    EXPECT_EQ(bills[0].value("lines").toList().first().toMap().value("AmountE").toString(), "200.00");
    EXPECT_EQ(bills[1].value("lines").toList().size(), 1);

    // Picked by the period's first day, the bill of another payment date of that period shows too.
    addBill(6, d("01/03/2020"), d("09/03/2020"), 6, 10);
    // The two bills from before plus the new one. The bill starting 21 February and that of member
    // 7 stay out, and no second preparation is needed for a bill added later.
    EXPECT_EQ(billReportData(db(), p, start, true, {}).rows().size(), 3);
}

TEST_F(BillPrintTest, TheSummariesListTheBillsOfTheDateRangeByMember)
{
    addBill(5, d("01/04/2020"), d("10/04/2020"), 1, 100);
    addBill(5, d("11/04/2020"), d("20/04/2020"), 2, 50.25);
    addBill(6, d("01/04/2020"), d("10/04/2020"), 3, 70);
    addBill(6, d("01/04/2021"), d("10/04/2021"), 4, 70); // after the range
    // The range is a whole year, April to March, so the bills of April 2021 fall just after it.
    const ReportData data = billSummaryData(db(), 1, d("01/04/2020"), d("31/03/2021"), 1, 50, {});
    EXPECT_EQ(data.rows().size(), 3);
    const auto members = data.rows(QStringLiteral("members"));
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].value("bills").toList().size(), 2);
    // 100 + 50.25 for member 5; with the 70 of member 6 the grand total is 220.25.
    EXPECT_EQ(members[0].value("totalNetBill").toString(), "150.25");
    EXPECT_EQ(data.totals.value("NetBill").toString(), "220.25");
}
} // namespace kovrel::test
