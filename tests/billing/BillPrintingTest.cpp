#include "BillingFixture.h"

#include "billing/BillPrinting.h"
#include "billing/PaymentPeriod.h"
#include "billing/screens/frmReportMilkPayments.h"
#include "collection/Words.h"
#include "core/DateText.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/ui/MessageService.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

using namespace billing;

namespace {

QDate d(const char* text)
{
    return dates::parseDateText(QString::fromLatin1(text));
}

} // namespace

// The backward rule as its table gives it, and for every regular period of two years (one a leap
// year) it gives back the start the forward rule went from.
TEST(CalPeriodStartTest, GoesBackFromThePaymentDateToThePeriodsFirstDay)
{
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

    for (const QString& word : {duration::kOneDay, duration::kSevenDays, duration::kTenDays, duration::kFifteenDays,
                                duration::kOneMonth}) {
        for (QDate s(2019, 1, 1); s <= QDate(2020, 12, 31); s = s.addDays(1)) {
            // A month's bill starts on the 1st; the other durations have their own starts.
            if (!startsPeriod(s, word) || (word == duration::kOneMonth && s.day() != 1))
                continue;
            const QDate end = *periodEnd(s, word);
            EXPECT_EQ(CalPeriodStart(end, word), s) << word.toStdString() << " from " << s.toString().toStdString();
        }
    }
}

TEST(BillFormatTest, EachFormatTextChoosesItsRoadAndFile)
{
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
    EXPECT_EQ(checkFixedBillFile(QStringLiteral(" BillNamuna4.rpt ")), QString());
    for (const char* name : {"../BillNamuna4.rpt", "C:\\Reports\\BillNamuna4.rpt", "reports/BillNamuna4.rpt",
                             "C:BillNamuna4.rpt", "Unknown.rpt", ""}) {
        const QString refusal = checkFixedBillFile(QString::fromLatin1(name));
        EXPECT_FALSE(refusal.isEmpty()) << name;
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(name).trimmed())) << name;
    }
}

class BillPrintTest : public BillingTest {
protected:
    void SetUp() override
    {
        BillingTest::SetUp();
        runtime().gPaymentDuration = duration::kTenDays;
    }

    void addMember(qint64 no, const QString& name, int company = 1)
    {
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (?, ?, ?)"),
                     {company, no, name});
    }
    void addBill(qint64 member, const QDate& from, const QDate& to, qint64 number, double net, int company = 1)
    {
        db().execute(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                                    "MemberNo, MemberName, GrossLiters, GrossAmount, EkunJama, EkunNave, NetBill) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 'naava', 10, ?, ?, 0, ?)"),
                     {company, from, to, to, number, member, net, net, net});
    }
    // The member's day lines: serial, cow litres and buffalo litres.
    QStringList lines(qint64 member)
    {
        QStringList out;
        auto q = db().exec(QStringLiteral("SELECT BillwiseSrNo, Animal, LitersM, LitersE, TranId, MemberName FROM "
                                          "DudhBillCollectionDetails WHERE MemberNo = ? ORDER BY BillwiseSrNo"),
                           {member});
        while (q.next())
            out << QStringLiteral("%1 %2 %3/%4 #%5 %6")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toString())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble())
                       .arg(q.value(4).toInt())
                       .arg(q.value(5).toString());
        return out;
    }
    // A fixture period 01/03/2020 - 10/03/2020 for members 5 and 6.
    void addPeriodPourings()
    {
        const QString m = collection::Morning;
        const QString e = collection::Evening;
        const QString cow = collection::Cow;
        const QString buff = collection::Buffalo;
        addPouring(5, d("01/03/2020"), m, 1, cow, 5, 4.0, 30, 150);
        addPouring(5, d("01/03/2020"), m, 2, buff, 4, 6.5, 50, 200);
        addPouring(5, d("01/03/2020"), m, 3, cow, 3, 4.1, 31, 93);
        addPouring(5, d("01/03/2020"), e, 1, cow, 0, 0, 0, 0); // nothing poured: no line
        for (int n = 1; n <= 6; ++n) // a sixth cow pouring of one shift finds no line
            addPouring(5, d("02/03/2020"), m, n, cow, n, 4.0, 30, 30.0 * n);
        addPouring(6, d("10/03/2020"), e, 1, buff, 7, 6.0, 48, 336);
        addPouring(6, d("11/03/2020"), m, 1, buff, 9, 6.0, 48, 432); // the next period
        addPouring(5, d("01/03/2020"), m, 1, cow, 8, 4.0, 30, 240, 0, 2); // another company
        addPouring(9, d("01/03/2020"), m, 1, cow, 8, 4.0, 30, 240);       // outside the range
        addPouring(5, d("03/03/2020"), m, 1, cow, 1, 4.0, 30, 30, 0, 0);  // a scratch row
    }
};

TEST_F(BillPrintTest, TheHalfPageRoadLaysTheRangesPouringsIntoSlotsInOneGo)
{
    addPeriodPourings();
    addBill(5, d("01/03/2020"), d("10/03/2020"), 0, 1, 0); // a scratch bill
    // Lines of an earlier print go.
    db().execute(QStringLiteral("INSERT INTO DudhBillCollectionDetails (CompanyId, MemberNo, BillwiseSrNo, LitersM) "
                                "VALUES (1, 77, 1, 3)"));

    const BillPrint p{1, d("10/03/2020"), 5, 6, BillRoad::HalfPage};
    const auto start = prepareBillPrint(db(), p, duration::kTenDays);
    ASSERT_EQ(start, d("01/03/2020"));

    EXPECT_EQ(lines(5), (QStringList{"1 sakaL 5/4 #0 5", "2 sakaL 3/0 #0 5", "11 sakaL 1/0 #0 5", "12 sakaL 2/0 #0 5",
                                     "13 sakaL 3/0 #0 5", "14 sakaL 4/0 #0 5", "15 sakaL 5/0 #0 5"}));
    EXPECT_EQ(lines(6), QStringList{"96 saMQyaakaL 0/7 #0 6"});
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 8);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{"1|2020-03-01|2020-03-10"});
    // The copy holds the company's pourings of the period and range, whole rows.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 11);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp"), QStringLiteral("CompanyId <> 1 OR MemberNo = 9 OR "
                                                                               "CollectionDate > '2020-03-10'")),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT Amount FROM MilkCollectionsDetailsTemp WHERE MemberNo = 6")).toDouble(), 336);
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CompanyId = 0")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);

    // The direct road keeps the lines of the last half-page print.
    const BillPrint direct{1, d("10/03/2020"), 6, 6, BillRoad::Direct};
    ASSERT_TRUE(prepareBillPrint(db(), direct, duration::kTenDays));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 8);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 1);
}

TEST_F(BillPrintTest, APaymentDateThatEndsNoPeriodWritesNothing)
{
    addPeriodPourings();
    addBill(5, d("01/03/2020"), d("10/03/2020"), 0, 1, 0);
    const QStringList before = rowsOf(db(), QStringLiteral("MilkCollections"));
    runtime().gPaymentDuration = duration::kFifteenDays;
    EXPECT_FALSE(prepareBillPrint(db(), {1, d("10/03/2020"), 1, 10, BillRoad::HalfPage}, duration::kFifteenDays));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollections")), before);
    EXPECT_EQ(count(QStringLiteral("ReportDates")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
}

TEST_F(BillPrintTest, AFirstNumberAboveTheLastBuildsNoLines)
{
    addPeriodPourings();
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
    const ReportData data = billReportData(db(), p, start, false, QStringLiteral("saMsqaa"));
    const auto bills = data.rows();
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].value("MemberNo").toInt(), 5);
    EXPECT_EQ(bills[0].value("NetBill").toString(), "412.50");
    EXPECT_EQ(bills[0].value("lines").toList().size(), 7);
    EXPECT_EQ(bills[0].value("lines").toList().first().toMap().value("AmountE").toString(), "200.00");
    EXPECT_EQ(bills[1].value("lines").toList().size(), 1);

    // Picked by the period's first day, the bill of another payment date of that period shows too.
    addBill(6, d("01/03/2020"), d("09/03/2020"), 6, 10);
    EXPECT_EQ(billReportData(db(), p, start, true, {}).rows().size(), 3);
}

TEST_F(BillPrintTest, TheSummariesListTheBillsOfTheDateRangeByMember)
{
    addBill(5, d("01/04/2020"), d("10/04/2020"), 1, 100);
    addBill(5, d("11/04/2020"), d("20/04/2020"), 2, 50.25);
    addBill(6, d("01/04/2020"), d("10/04/2020"), 3, 70);
    addBill(6, d("01/04/2021"), d("10/04/2021"), 4, 70); // after the range
    const ReportData data = billSummaryData(db(), 1, d("01/04/2020"), d("31/03/2021"), 1, 50, {});
    EXPECT_EQ(data.rows().size(), 3);
    const auto members = data.rows(QStringLiteral("members"));
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].value("bills").toList().size(), 2);
    EXPECT_EQ(members[0].value("totalNetBill").toString(), "150.25");
    EXPECT_EQ(data.totals.value("NetBill").toString(), "220.25");
}

class BillPrintingScreenTest : public BillPrintTest {
protected:
    void SetUp() override
    {
        BillPrintTest::SetUp();
        ReportOutput::setPreviewHook([this](QTextDocument& doc) {
            titles << doc.metaInformation(QTextDocument::DocumentTitle);
            previewed << doc.toPlainText();
        });
        addMember(5, QStringLiteral("rmaoSa paTIla"));
        addMember(6, QStringLiteral("gaNaoSa"));
        addMember(8, QStringLiteral("saurosa"));
        addMember(40, QStringLiteral("dusarI kMpnaI"), 2);
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        BillPrintTest::TearDown();
    }
    frmReportMilkPayments& open(const QString& reportType = {})
    {
        runtime().gReportType = reportType;
        screen = std::make_unique<frmReportMilkPayments>();
        showScreen(*screen);
        settle();
        return *screen;
    }
    void type(const QString& text)
    {
        typeText(QApplication::focusWidget(), text);
    }
    void key(Qt::Key k)
    {
        pressKey(QApplication::focusWidget(), k);
        settle();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    std::unique_ptr<frmReportMilkPayments> screen;
    QStringList titles;
    QStringList previewed;
};

TEST_F(BillPrintingScreenTest, BillsOfAPaymentDatePrintThroughTheChosenFormat)
{
    addPeriodPourings();
    addBill(5, d("01/03/2020"), d("10/03/2020"), 3, 412.5);
    addBill(6, d("01/03/2020"), d("10/03/2020"), 4, 336);
    frmReportMilkPayments& s = open();
    EXPECT_FALSE(s.summaryMode());
    EXPECT_EQ(s.cmbNamuna->currentText(), billformat::kFour);
    EXPECT_FALSE(s.MaskEdBox1->isVisible());
    EXPECT_FALSE(s.Command3->isVisible());
    ASSERT_EQ(focused(), s.MaskUserDate);
    type(QStringLiteral("10032020"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtFromNo);
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.lblFromMember->text(), QStringLiteral("rmaoSa paTIla"));
    ASSERT_EQ(focused(), s.txtToNo);
    EXPECT_EQ(s.txtToNo->text(), QStringLiteral("8")); // the company's highest number, not another company's
    type(QStringLiteral("6"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.lblToMember->text(), QStringLiteral("gaNaoSa"));
    ASSERT_EQ(focused(), s.cmbNamuna);

    // The direct road: no day lines.
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.Command1);
    key(Qt::Key_Return);
    ASSERT_EQ(titles, QStringList{"Milk Bill"});
    EXPECT_TRUE(previewed.last().contains("412.50"));
    EXPECT_TRUE(previewed.last().contains("336.00"));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
    EXPECT_EQ(s.MaskEdBox1->legacyText(), QStringLiteral("01/03/2020"));

    // Format 1 builds the day lines before it prints.
    s.cmbNamuna->setEditText(billformat::kOne);
    s.Command1->setFocus();
    key(Qt::Key_Return);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.last(), QStringLiteral("Milk Bill, half page"));
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 8);
    EXPECT_TRUE(previewed.last().contains("200.00")); // the morning's buffalo pouring on its line

    // A text that names no format prints with the file last chosen here.
    runtime().gSnfMode = QStringLiteral("YESSNF");
    s.cmbNamuna->setEditText(QStringLiteral("namaunaa 9"));
    s.Command1->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(titles.last(), QStringLiteral("Milk Bill, half page"));
    EXPECT_TRUE(test::shownTexts().isEmpty());
}

TEST_F(BillPrintingScreenTest, TypedValuesAreCheckedAsTheyAreLeft)
{
    frmReportMilkPayments& s = open();
    // A date that does not exist stays in the box, emptied.
    type(QStringLiteral("31022020"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.MaskUserDate);
    EXPECT_TRUE(s.MaskUserDate->isBlank());
    type(QStringLiteral("10032020"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtFromNo);

    // Letters are dropped; an unknown or another company's number is emptied and keeps the focus.
    for (const char* typed : {"40", "0", "7"}) {
        type(QString::fromLatin1(typed));
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), s.txtFromNo) << typed;
        EXPECT_EQ(s.txtFromNo->text(), QString()) << typed;
    }
    type(QStringLiteral("a6b"));
    EXPECT_EQ(s.txtFromNo->text(), QStringLiteral("6"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtToNo);
    // Below the first number: refused, and the box offers the highest number again.
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.txtToNo);
    EXPECT_EQ(s.txtToNo->text(), QStringLiteral("8"));
    EXPECT_TRUE(test::shownTexts().isEmpty());
}

TEST_F(BillPrintingScreenTest, APaymentDateThatEndsNoPeriodIsSaid)
{
    addBill(5, d("01/03/2020"), d("10/03/2020"), 0, 1, 0);
    runtime().gPaymentDuration = duration::kFifteenDays;
    frmReportMilkPayments& s = open();
    type(QStringLiteral("10032020"));
    s.Command1->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(test::shownTexts(), QStringList{kWrongPaymentDate});
    EXPECT_EQ(focused(), s.MaskUserDate);
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_EQ(count(QStringLiteral("ReportDates")), 0);
}

TEST_F(BillPrintingScreenTest, TheFixedBillFileIsUsedOnlyWhenItIsOneOfTheReports)
{
    addBill(5, d("01/03/2020"), d("10/03/2020"), 3, 412.5);
    const struct {
        const char* file;
        bool prints;
    } cases[] = {{" BillNamuna4.rpt", true}, {"..\\..\\Windows\\evil.rpt", false}, {"Missing.rpt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MessageService::reset();
        MessageService::setBatchMode(true);
        titles.clear();
        runtime().gFixedBillFile = QString::fromLatin1(c.file);
        frmReportMilkPayments& s = open();
        EXPECT_EQ(s.cmbNamuna->currentText(), billformat::kFixed);
        type(QStringLiteral("10032020"));
        key(Qt::Key_Return);
        type(QStringLiteral("5"));
        key(Qt::Key_Return);
        type(QStringLiteral("5"));
        s.Command1->setFocus();
        key(Qt::Key_Return);
        EXPECT_EQ(titles.size(), c.prints ? 1 : 0);
        EXPECT_EQ(test::shownTexts().size(), c.prints ? 0 : 1);
        if (!c.prints) {
            EXPECT_TRUE(test::shownTexts().first().contains(QString::fromLatin1(c.file).trimmed()));
        }
    }
}

TEST_F(BillPrintingScreenTest, ThePersonalSummaryTakesADateRangeAndPrintsWithItsTwoButtons)
{
    addBill(5, d("01/04/2020"), d("10/04/2020"), 1, 100);
    addBill(6, d("01/04/2020"), d("10/04/2020"), 2, 70);
    addBill(5, d("01/04/2020"), d("10/04/2020"), 0, 9, 0); // a scratch bill goes
    frmReportMilkPayments& s = open(QStringLiteral("vaOyai@tk baIla samarI"));
    EXPECT_TRUE(s.summaryMode());
    EXPECT_TRUE(s.MaskEdBox1->isVisible());
    EXPECT_TRUE(s.Command3->isVisible());
    EXPECT_TRUE(s.Command5->isVisible());
    EXPECT_TRUE(s.lblNamuna->isVisible());
    EXPECT_FALSE(s.cmbNamuna->isVisible());
    EXPECT_FALSE(s.Command1->isVisible());

    type(QStringLiteral("01042020"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.MaskEdBox1);
    // Without a last date the button only sends the focus to it.
    s.Command3->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.MaskEdBox1);
    EXPECT_TRUE(titles.isEmpty());

    type(QStringLiteral("31032021"));
    key(Qt::Key_Return);
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    type(QStringLiteral("6"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.Command3);
    key(Qt::Key_Return);
    s.Command5->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(titles, (QStringList{"Bill Summary", "Personal Bill Statement"}));
    for (const QString& text : previewed) {
        EXPECT_TRUE(text.contains("100.00"));
        EXPECT_TRUE(text.contains("70.00"));
        EXPECT_FALSE(text.contains("9.00"));
    }
    EXPECT_EQ(count(QStringLiteral("DudhBillTable"), QStringLiteral("CompanyId = 0")), 0);
}

namespace {

// A tool's output for the PDF, or nothing when the tool is missing.
QString pdfTool(const char* tool, const QStringList& args)
{
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        return {};
    QProcess process;
    process.start(QString::fromLatin1(tool), args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class BillLayoutTest : public BillPrintTest {
protected:
    // Two bills of 10/03/2020 with their deduction rows and day lines.
    ReportData twoBills(BillRoad road)
    {
        addPeriodPourings();
        addBill(5, d("01/03/2020"), d("10/03/2020"), 3, 412.5);
        addBill(6, d("01/03/2020"), d("10/03/2020"), 4, 336);
        for (qint64 member : {5, 6})
            db().execute(QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, "
                                        "TranId, MemberNo, PreDepoBal, CurrDepoBal, PreUchal1, UchalMinus1, CurrUchal1, "
                                        "PreUchal2, UchalPlus2, UchalMinus2, CurrUchal2) VALUES (1, '2020-03-01', "
                                        "'2020-03-10', '2020-03-10', ?, ?, 0, 0, 20, 10, 30, 300, 150, 50, 400)"),
                         {member - 2, member});
        const BillPrint p{1, d("10/03/2020"), 5, 6, road};
        const QDate start = *prepareBillPrint(db(), p, duration::kTenDays);
        return billReportData(db(), p, start, false, QStringLiteral("saMsqaa"));
    }
};

// Each bill layout prints one sheet per bill (no blank sheet after the last), names the deduction
// heads as the bill screen does, and keeps each day line's date on one line.
TEST_F(BillLayoutTest, BillsPrintASheetEachWithHeadNamesAndWholeDates)
{
    const struct {
        const char* report;
        BillRoad road;
        bool dayLines;
    } cases[] = {{"BillNamuna4.rpt", BillRoad::Direct, false},
                 {"MilkPaymentsReport1HalfPageFormat1 Plus.rpt", BillRoad::HalfPage, true},
                 {"MilkPaymentsReportSNF1HalfPageFormat1 Plus.rpt", BillRoad::HalfPage, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        db().execute(QStringLiteral("DELETE FROM DudhBillNaveTable"));
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        const ReportData data = twoBills(c.road);

        ReportRenderer renderer;
        ASSERT_TRUE(renderer.render(QString::fromLatin1(c.report), data).ok);
        const QString text = renderer.toPlainText();
        EXPECT_FALSE(text.contains(QStringLiteral("Head "))) << text.toStdString();
        for (const QString& name : {kHeadNames[0], kHeadNames[1], kHeadNames[2], kHeadNames[3]})
            EXPECT_EQ(text.count(name), 2) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("deducted 50.00")));

        QTemporaryDir dir;
        ReportRequest r;
        r.reportName = QString::fromLatin1(c.report);
        r.data = data;
        r.destination = ReportDestination::Pdf;
        r.filePath = dir.filePath(QStringLiteral("bills.pdf"));
        ASSERT_TRUE(ReportOutput::run(r).ok);
        const QString info = pdfTool("pdfinfo", {r.filePath});
        if (info.isEmpty())
            GTEST_SKIP() << "pdfinfo is not installed";
        const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
        EXPECT_EQ(pages.captured(1).toInt(), 2);
        if (c.dayLines) {
            const QString printed = pdfTool("pdftotext", {QStringLiteral("-layout"), r.filePath, QStringLiteral("-")});
            for (const char* date : {"01/03/2020", "02/03/2020", "10/03/2020"})
                EXPECT_TRUE(printed.contains(QString::fromLatin1(date))) << date << "\n" << printed.toStdString();
        }
    }
}

} // namespace kovrel::test
