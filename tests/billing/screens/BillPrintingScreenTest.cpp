/*
 * Checks the printing of milk bills in two ways. Through the report screen, keys fill in the
 * payment date, member numbers and format, and a preview hook collects the title and text of each
 * printed document. Without the screen, the layouts are filled with two prepared bills, rendered
 * to text and then to a PDF whose pages and dates are read back by outside tools. In both ways the
 * period is prepared from the payment date before the report data is printed.
 */
#include "ShellFixture.h"

#include "BillPrintFixture.h"
#include "billing/screens/frmReportMilkPayments.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/HandOvers.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

using namespace billing;
using namespace drive;

using BillPrintScreenBase = BillPrintOn<ShellStarted>;

// The hook adds to titles and previewed together, so their last entries belong to the same print,
// and an empty list means that nothing was printed.
class BillPrintingScreenTest : public BillPrintScreenBase {
protected:
    void SetUp() override
    {
        BillPrintScreenBase::SetUp();
        // The lambda keeps a pointer to this fixture, so TearDown() has to take the hook away
        // before the fixture is gone. The text is taken out at once and the document itself is not
        // kept.
        ReportOutput::setPreviewHook([this](QTextDocument& doc) {
            titles << doc.metaInformation(QTextDocument::DocumentTitle);
            previewed << doc.toPlainText();
        });
        // Company 1 gets 5, 6 and 8, which leaves 7 as an unknown number and 8 as the highest.
        // Number 40 belongs to company 2 and must be neither offered nor accepted.
        addMember(5, QStringLiteral("rmaoSa paTIla"));
        addMember(6, QStringLiteral("gaNaoSa"));
        addMember(8, QStringLiteral("saurosa"));
        addMember(40, QStringLiteral("dusarI kMpnaI"), 2);
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        BillPrintScreenBase::TearDown();
    }
    // Opens the screen for a report type given by its text; without one it is the bill screen and
    // not the summary. Runtime values that the screen shows on opening have to be set before this
    // call.
    frmReportMilkPayments& open(const QString& reportType = {})
    {
        screen = std::make_unique<frmReportMilkPayments>(nullptr, reportTypeOf(reportType));
        showScreen(*screen);
        settle();
        return *screen;
    }
    std::unique_ptr<frmReportMilkPayments> screen;
    QStringList titles;
    QStringList previewed;
};

// Goes through the whole form by Enter, then prints three times from the same screen, changing
// only the format, to show what each road leaves in the day-line table.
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
    keys(QStringLiteral("10032020"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtFromNo);
    keys(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.lblFromMember->text(), QStringLiteral("rmaoSa paTIla"));
    ASSERT_EQ(focused(), s.txtToNo);
    EXPECT_EQ(s.txtToNo->text(), QStringLiteral("8")); // the company's highest number, not another company's
    keys(QStringLiteral("6"));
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
    // Has to be checked before the next print, which fills this table.
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
    // The hidden box receives the first day of the period that the payment date ends: 10/03/2020
    // gives 01/03/2020.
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

// Shows that wrong entries are refused by emptying or resetting the box and holding the focus,
// without a message.
TEST_F(BillPrintingScreenTest, TypedValuesAreCheckedAsTheyAreLeft)
{
    frmReportMilkPayments& s = open();
    // A date that does not exist stays in the box, emptied.
    keys(QStringLiteral("31022020"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.MaskUserDate);
    EXPECT_TRUE(s.MaskUserDate->isBlank());
    keys(QStringLiteral("10032020"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtFromNo);

    // Letters are dropped; an unknown or another company's number is emptied and keeps the focus.
    for (const char* typed : {"40", "0", "7"}) {
        // Each refused number leaves the box empty, so the next one is typed into a clean field
        // and not behind the old digits. 40 is of the other company, and 0 and 7 are no member's.
        keys(QString::fromLatin1(typed));
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), s.txtFromNo) << typed;
        EXPECT_EQ(s.txtFromNo->text(), QString()) << typed;
    }
    keys(QStringLiteral("a6b"));
    EXPECT_EQ(s.txtFromNo->text(), QStringLiteral("6"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtToNo);
    // Below the first number: refused, and the box offers the highest number again.
    keys(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.txtToNo);
    EXPECT_EQ(s.txtToNo->text(), QStringLiteral("8"));
    EXPECT_TRUE(test::shownTexts().isEmpty());
}

// A wrong last number left by a click on a payment date box that is wrong too: the focus goes back to the
// number once, and the two boxes do not send it to each other for ever.
TEST_F(BillPrintingScreenTest, AClickFromAWrongNumberToAWrongDateSendsTheFocusBackOnce)
{
    frmReportMilkPayments& s = open();
    keys(QStringLiteral("10032020"));
    key(Qt::Key_Return);
    keys(QStringLiteral("6"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtToNo);
    // Set from outside while the focus is elsewhere, so the date is not checked on leaving until
    // the click has brought the focus there.
    s.MaskUserDate->setLegacyText(QStringLiteral("31/02/2020"));
    // 5 is below the first number 6, so leaving this box is refused as well.
    keys(QStringLiteral("5"));
    QTest::mouseClick(s.MaskUserDate, Qt::LeftButton);
    // The focus is read after the pending events have run, when both boxes have had their turn.
    settle();
    EXPECT_EQ(focused(), s.txtToNo);
    EXPECT_EQ(s.txtToNo->text(), QStringLiteral("8"));
}

// A refused payment date gives one message, returns the focus to the date and leaves the tables as
// they were.
TEST_F(BillPrintingScreenTest, APaymentDateThatEndsNoPeriodIsSaid)
{
    // A scratch bill of company 0, which a successful print would remove. That it is still counted
    // at the end shows the refusal comes before the clearing.
    addBill(5, d("01/03/2020"), d("10/03/2020"), 0, 1, 0);
    // The tenth ends a period of ten days but not one of fifteen, so the same date that prints
    // elsewhere is refused here.
    runtime().gPaymentDuration = duration::kFifteenDays;
    frmReportMilkPayments& s = open();
    keys(QStringLiteral("10032020"));
    s.Command1->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(test::shownTexts(), QStringList{kWrongPaymentDate});
    EXPECT_EQ(focused(), s.MaskUserDate);
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_EQ(count(QStringLiteral("ReportDates")), 0);
}

// A fixed file takes the place of the format choice. It prints when its name, without outer
// blanks, is one of the reports; otherwise nothing is printed and one message names the file.
TEST_F(BillPrintingScreenTest, TheFixedBillFileIsUsedOnlyWhenItIsOneOfTheReports)
{
    addBill(5, d("01/03/2020"), d("10/03/2020"), 3, 412.5);
    // The leading blank of the first name is dropped before the lookup. The second names a file by
    // a path outside the reports, the third a report that does not exist.
    const struct {
        const char* file;
        bool prints;
    } cases[] = {{" BillNamuna4.rpt", true}, {"..\\..\\Windows\\evil.rpt", false}, {"Missing.rpt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MessageService::reset();
        MessageService::setBatchMode(true);
        titles.clear();
        // Set before the screen opens, because the format box shows the fixed choice from the
        // start.
        runtime().gFixedBillFile = QString::fromLatin1(c.file);
        frmReportMilkPayments& s = open();
        EXPECT_EQ(s.cmbNamuna->currentText(), billformat::kFixed);
        keys(QStringLiteral("10032020"));
        key(Qt::Key_Return);
        keys(QStringLiteral("5"));
        key(Qt::Key_Return);
        // First and last number may be equal: 5 to 5 prints one bill.
        keys(QStringLiteral("5"));
        s.Command1->setFocus();
        key(Qt::Key_Return);
        EXPECT_EQ(titles.size(), c.prints ? 1 : 0);
        EXPECT_EQ(test::shownTexts().size(), c.prints ? 0 : 1);
        if (!c.prints) {
            // The message holds the name as it was looked up, so the comparison trims it too.
            EXPECT_TRUE(test::shownTexts().first().contains(QString::fromLatin1(c.file).trimmed()));
        }
    }
}

// In summary mode the second date box becomes the range's last date, and two buttons take the
// place of the format box and the print button.
TEST_F(BillPrintingScreenTest, ThePersonalSummaryTakesADateRangeAndPrintsWithItsTwoButtons)
{
    // The three amounts differ so that each can be found in the text: 100.00 and 70.00 must
    // appear, and 9.00, from the scratch bill, is not part of either.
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

    keys(QStringLiteral("01042020"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.MaskEdBox1);
    // Without a last date the button only sends the focus to it.
    s.Command3->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.MaskEdBox1);
    EXPECT_TRUE(titles.isEmpty());

    // The range runs from 01/04/2020 to 31/03/2021 and so holds both bills paid on 10/04/2020.
    keys(QStringLiteral("31032021"));
    key(Qt::Key_Return);
    keys(QStringLiteral("5"));
    key(Qt::Key_Return);
    keys(QStringLiteral("6"));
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
    // The scratch bill is deleted from the table, not just left out of the print.
    EXPECT_EQ(count(QStringLiteral("DudhBillTable"), QStringLiteral("CompanyId = 0")), 0);
}

namespace {

// A tool's output for the PDF, or nothing when the tool is missing.
QString pdfTool(const char* tool, const QStringList& args)
{
    // Returns early without starting a process. A tool that fails or takes over 30 seconds gives
    // the same empty text, so a caller cannot tell these cases apart.
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        return {};
    QProcess process;
    process.start(QString::fromLatin1(tool), args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Feeds the layouts directly with report data, with no screen opened and no preview hook set.
class BillLayoutTest : public BillPrintScreenBase {
protected:
    // Two bills of 10/03/2020 with their deduction rows and day lines.
    ReportData twoBills(BillRoad road)
    {
        addPeriodPourings();
        addBill(5, d("01/03/2020"), d("10/03/2020"), 3, 412.5);
        addBill(6, d("01/03/2020"), d("10/03/2020"), 4, 336);
        // The number member - 2 gives 3 and 4, the numbers of the two bills above, so each
        // deduction row finds its bill. The balances add up: head 1 goes from 20 by 10 to 30, and
        // head 2 is 300 + 150 - 50 = 400.
        for (qint64 member : {5, 6})
            db().execute(
                QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, "
                               "TranId, MemberNo, PreDepoBal, CurrDepoBal, PreUchal1, UchalMinus1, CurrUchal1, "
                               "PreUchal2, UchalPlus2, UchalMinus2, CurrUchal2) VALUES (1, '2020-03-01', "
                               "'2020-03-10', '2020-03-10', ?, ?, 0, 0, 20, 10, 30, 300, 150, 50, 400)"),
                {member - 2, member});
        const BillPrint p{1, d("10/03/2020"), 5, 6, road};
        // Comes before billReportData(), which needs the start of the period. The result is used
        // directly, so the payment date has to end a period of the given length, as the tenth does
        // for ten days.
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
        // twoBills() inserts the same bills, deductions and pourings for each layout, so those of
        // the layout before must go first.
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        db().execute(QStringLiteral("DELETE FROM DudhBillNaveTable"));
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        const ReportData data = twoBills(c.road);

        ReportRenderer renderer;
        ASSERT_TRUE(renderer.render(QString::fromLatin1(c.report), data).ok);
        const QString text = renderer.toPlainText();
        // A layout whose own "Head " captions were not replaced by the real names would be caught
        // here.
        EXPECT_FALSE(text.contains(QStringLiteral("Head "))) << text.toStdString();
        // Two bills name each head once, hence 2.
        for (const QString& name : {kHeadNames[0], kHeadNames[1], kHeadNames[2], kHeadNames[3]})
            EXPECT_EQ(text.count(name), 2) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("deducted 50.00")));

        // Lives for one pass, and the PDF is removed together with the directory at its end.
        QTemporaryDir dir;
        ReportRequest r;
        r.reportName = QString::fromLatin1(c.report);
        r.data = data;
        r.destination = ReportDestination::Pdf;
        r.filePath = dir.filePath(QStringLiteral("bills.pdf"));
        ASSERT_TRUE(ReportOutput::run(r).ok);
        const QString info = pdfTool("pdfinfo", {r.filePath});
        // The skip leaves the whole test and not just this pass, so without the tool the layouts
        // that follow are not reached.
        if (info.isEmpty())
            GTEST_SKIP() << "pdfinfo is not installed";
        const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
        // One page for each of the two bills; a blank sheet after the last would make it 3.
        EXPECT_EQ(pages.captured(1).toInt(), 2);
        if (c.dayLines) {
            // The final "-" sends the text to standard output, where pdfTool() reads it. An empty
            // result is not skipped here: the date checks fail on it.
            const QString printed = pdfTool("pdftotext", {QStringLiteral("-layout"), r.filePath, QStringLiteral("-")});
            // A date broken over two lines would not be found as one piece of text. The first,
            // second and last day of the period are looked for.
            for (const char* date : {"01/03/2020", "02/03/2020", "10/03/2020"})
                EXPECT_TRUE(printed.contains(QString::fromLatin1(date))) << date << "\n" << printed.toStdString();
        }
    }
}

} // namespace kovrel::test
