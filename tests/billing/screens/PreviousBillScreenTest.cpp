#include "ShellFixture.h"

#include "PreviousBillFixture.h"
#include "billing/PreviousRegisters.h"
#include "billing/screens/frmReportMilkPayments.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Screens.h"
#include "support/HandOvers.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

namespace kovrel::test {

using namespace billing;
using namespace drive;

namespace {

using Base = PreviousBillOn<ShellStarted>;

class PreviousBillScreenTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ReportOutput::setPreviewHook([this](QTextDocument& doc) {
            titles << doc.metaInformation(QTextDocument::DocumentTitle);
            previewed << doc.toPlainText();
        });
        for (const auto& [no, name] : {std::pair{5, "rama"}, {6, "gaNaoSa"}, {8, "saurosa"}})
            db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, ?, ?)"),
                         {no, QString::fromLatin1(name)});
        runtime().gYearFrom = QDate(2026, 4, 1);
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        runtime().gVersionText.clear();
        Base::TearDown();
    }
    frmReportMilkPayments& open(const QString& version, const QString& reportType = {})
    {
        runtime().gVersionText = version;
        screen = std::make_unique<frmReportMilkPayments>(nullptr, reportTypeOf(reportType));
        showScreen(*screen);
        settle();
        return *screen;
    }
    // The payment date and the member range typed as the user does, leaving the focus after the last number.
    void typeRange(const char* date, const char* first, const char* last)
    {
        keys(QString::fromLatin1(date));
        key(Qt::Key_Return);
        keys(QString::fromLatin1(first));
        key(Qt::Key_Return);
        keys(QString::fromLatin1(last));
        key(Qt::Key_Return);
    }
    std::unique_ptr<frmReportMilkPayments> screen;
    QStringList titles;
    QStringList previewed;
};

} // namespace

// The report button of the older payments' bills is the previous edition's alone; there the screen has
// no format, no second date and no summary mode, whatever report type the menu left behind.
TEST_F(PreviousBillScreenTest, TheOlderBillsButtonIsThePreviousEditionsOnly)
{
    const struct {
        const char* version;
        bool older;
    } cases[] = {{"Ver 2.0", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        frmReportMilkPayments& s = open(QString::fromLatin1(c.version), QStringLiteral("vaOyai@tk baIla samarI"));
        EXPECT_EQ(s.previousEdition(), c.older);
        EXPECT_EQ(s.summaryMode(), !c.older);
        EXPECT_EQ(s.CmdReport->isVisible(), c.older);
        EXPECT_EQ(s.CmdReport->text(), QStringLiteral("i&rpaoT-"));
        EXPECT_EQ(s.Command3->isVisible(), !c.older);
        if (c.older) {
            for (QWidget* w : std::initializer_list<QWidget*>{s.cmbNamuna, s.lblNamuna, s.Command1, s.Command5})
                EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
        }
        EXPECT_EQ(s.MaskEdBox1->isVisible(), !c.older);
        screen.reset();
    }
    // The main edition's bill mode: Enter goes from the format box to its report button, never to this one.
    frmReportMilkPayments& s = open(QString());
    EXPECT_FALSE(s.CmdReport->isVisible());
    typeRange("10122026", "5", "6");
    ASSERT_EQ(focused(), s.cmbNamuna);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.Command1);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), s.cmdExit);
}

// In the previous edition the bills of a payment date print by keys: date, member range, Enter on the
// report button; the run shows its progress and clears it, and the bills show the hand-worked figures.
TEST_F(PreviousBillScreenTest, OlderBillsPrintByKeys)
{
    handWorkedPayments();
    frmReportMilkPayments& s = open(QStringLiteral("Ver 2.0"));
    ASSERT_EQ(focused(), s.MaskUserDate);
    typeRange("10122026", "5", "6");
    EXPECT_EQ(s.lblToMember->text(), QStringLiteral("gaNaoSa"));
    ASSERT_EQ(focused(), s.CmdReport);
    key(Qt::Key_Return);
    ASSERT_EQ(titles, QStringList{"Milk Payment Bill"});
    EXPECT_TRUE(test::shownTexts().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{s.lblBack, s.lblProgress, s.lblPercent})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(s.lblPercent->text(), QStringLiteral("100 %"));
    EXPECT_EQ(s.lblmessage->text(), QString());

    const QString& bill = previewed.last();
    for (const char* shown : {"Bill No. 5", "Bill No. 6", "01/12/2026 - 10/12/2026", "12.500", "380.00", "246.00",
                              "300.00", "120.00", "25.00", "18.25", "192.00"})
        EXPECT_TRUE(bill.contains(QString::fromLatin1(shown))) << shown << "\n" << bill.toStdString();
    EXPECT_EQ(count(QStringLiteral("KapatSummary")), 2);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsME"), QStringLiteral("MemberNo = 6")), 16);

    // The last member alone.
    s.txtFromNo->setFocus();
    settle();
    keys(QStringLiteral("6"));
    key(Qt::Key_Return);
    keys(QStringLiteral("6"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_FALSE(previewed.last().contains(QStringLiteral("Bill No. 5")));
    EXPECT_TRUE(previewed.last().contains(QStringLiteral("Bill No. 6")));
}

// A date without payments says so twice and prints nothing; a range without them once; the tables keep
// the last run's rows.
TEST_F(PreviousBillScreenTest, NoPaymentsAreSaid)
{
    handWorkedPayments();
    frmReportMilkPayments& s = open(QStringLiteral("Ver 2.0"));
    typeRange("10122026", "5", "6");
    key(Qt::Key_Return);
    ASSERT_EQ(titles.size(), 1);
    const QStringList kept = rowsOf(db(), QStringLiteral("KapatSummary"));

    const struct {
        const char* date;
        const char* first;
        QStringList messages;
        bool backToDate;
    } cases[] = {{"20122026", "5", {kInvalidPaymentDate, kNoRecordsMessage}, true},
                 {"10122026", "8", {kNoRecordsMessage}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        MessageService::reset();
        MessageService::setBatchMode(true);
        s.MaskUserDate->setFocus();
        settle();
        typeRange(c.date, c.first, "8");
        ASSERT_EQ(focused(), s.CmdReport);
        key(Qt::Key_Return);
        EXPECT_EQ(test::shownTexts(), c.messages);
        EXPECT_EQ(titles.size(), 1);
        EXPECT_EQ(rowsOf(db(), QStringLiteral("KapatSummary")), kept);
        EXPECT_EQ(focused() == s.MaskUserDate, c.backToDate);
    }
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

// The bill files of every duration print a sheet per bill, with its day lines' dates and its
// deduction lines.
TEST_F(PreviousBillScreenTest, OlderBillsRenderToPdf)
{
    handWorkedPayments();
    ASSERT_TRUE(run(input()).found);
    const ReportData data = previousBillData(db(), 1, QStringLiteral("saMsqaa"));
    for (const char* report : {"MilkPaymentsReport1D.rpt", "MilkPaymentsReport7D.rpt", "MilkPaymentsReport10D.rpt",
                               "MilkPaymentsReport15D.rpt", "MilkPaymentsReport1M.rpt"}) {
        SCOPED_TRACE(report);
        QTemporaryDir dir;
        ReportRequest r;
        r.reportName = QString::fromLatin1(report);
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
        const QString printed = pdfTool("pdftotext", {QStringLiteral("-layout"), r.filePath, QStringLiteral("-")});
        for (const char* shown : {"01/12/2026", "10/12/2026", "150.00", "124.00", "96.00", "300.00", "626.00"})
            EXPECT_TRUE(printed.contains(QString::fromLatin1(shown))) << shown << "\n" << printed.toStdString();
    }
}

} // namespace kovrel::test
