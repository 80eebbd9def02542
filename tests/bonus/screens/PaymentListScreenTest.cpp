#include "BonusScreenFixture.h"

#include "bonus/Advice.h"
#include "bonus/BonusReports.h"
#include "bonus/screens/frmReportPaymentList.h"
#include "exported/Exported.h"
#include "members/Members.h"
#include "platform/files/InstallFolder.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace kovrel::test {

namespace {

using namespace drive;

class PaymentListScreenTest : public BonusScreenTest {
protected:
    void SetUp() override
    {
        BonusScreenTest::SetUp();
        BankFields rtgs;
        rtgs.rtgs = QStringLiteral("haoya");
        rtgs.paymentType = QStringLiteral("ba^nk");
        member(1, QStringLiteral("ek"), 1, rtgs);
        member(2, QStringLiteral("daona"));
        bill(QDate(2024, 2, 21), QDate(2024, 2, 29), QDate(2024, 3, 7), 1, QStringLiteral("ek"), 111.5);
        bill(QDate(2024, 2, 21), QDate(2024, 2, 29), QDate(2024, 3, 7), 2, QStringLiteral("daona"), 222.25);
        bill(QDate(2024, 2, 11), QDate(2024, 2, 20), QDate(2024, 2, 20), 2, QStringLiteral("daona"), 999);
    }
    // Member 11 as the member screen stores him: an English bank, a Marathi branch and his own name as pay-to.
    void addTypedMember()
    {
        members::MemberEntry e;
        e.memberNo = 11;
        e.memberName = QStringLiteral("rmaoSa paTIla");
        e.animal = QStringLiteral("gaaya");
        e.paymentType = QStringLiteral("ba^nk");
        e.rtgs = QStringLiteral("haoya");
        e.bankName = QStringLiteral("State Bank of India");
        e.bankAccountNo = QStringLiteral("00123456789");
        e.branchName = QStringLiteral("saaMgalaI");
        e.payTo = e.memberName;
        e.ifsc = QStringLiteral("SBIN0001234");
        e.bankNameMarathi = false;
        e.branchNameMarathi = true;
        e.payToMarathi = true;
        ASSERT_TRUE(members::addMember(db(), 1, e));
    }
    // The text layer of the report printed to a PDF.
    QString printedText(const QString& report, const ReportData& data)
    {
        ReportRequest pdf;
        pdf.reportName = report;
        pdf.data = data;
        pdf.destination = ReportDestination::Pdf;
        pdf.filePath = QDir(installationFolder()).filePath(QStringLiteral("printed.pdf"));
        EXPECT_TRUE(ReportOutput::run(pdf).ok);
        return pdfText(pdf.filePath).normalized(QString::NormalizationForm_C);
    }
    std::unique_ptr<frmReportPaymentList> m_screen;
};

// Each shown option prints its list of the bills of the typed date; the transfer list only the members paid by
// transfer.
TEST_F(PaymentListScreenTest, EachOptionPrintsItsListOfTheDate)
{
    frmReportPaymentList& s = open(m_screen);
    EXPECT_TRUE(s.Option1->isChecked());
    EXPECT_FALSE(s.Option4->isVisible());
    EXPECT_FALSE(s.Option5->isVisible());
    ASSERT_EQ(focused(), s.MaskFromDate);
    keys(QStringLiteral("07032024"));
    struct Case {
        QRadioButton* option;
        const char* title;
        bool both;
    } cases[] = {
        {s.Option1, "Cash milk payment list", true},
        {s.Option2, "Bank milk payment list", true},
        {s.Option3, "RTGS milk payment list", false},
        {s.Option6, "Cash and bank payment summary", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        click(c.option);
        click(s.cmdReport);
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(titles.last().toStdString(), c.title) << shownTexts().join(u'|').toStdString();
        EXPECT_TRUE(previewed.last().contains(QStringLiteral("111.50")));
        EXPECT_EQ(previewed.last().contains(QStringLiteral("222.25")), c.both);
        EXPECT_FALSE(previewed.last().contains(QStringLiteral("999.00")));
    }
    EXPECT_EQ(titles.size(), 4);
}

// A payment date that is no date prints nothing.
TEST_F(PaymentListScreenTest, NoDateNoList)
{
    frmReportPaymentList& s = open(m_screen);
    for (const char* typed : {"31022024", "0703"}) {
        typeInto(s.MaskFromDate, QString::fromLatin1(typed));
        click(s.cmdReport);
    }
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_TRUE(shownTexts().isEmpty());
}

// The hidden spreadsheet option writes the transfer list as a workbook and says where.
TEST_F(PaymentListScreenTest, TransferListAsWorkbook)
{
    frmReportPaymentList& s = open(m_screen);
    typeInto(s.MaskFromDate, QStringLiteral("07032024"));
    s.Option5->setChecked(true);
    click(s.cmdReport);
    const QString path = QDir(installationFolder()).filePath(QStringLiteral("RtgsMilkPayment 2024-03-07.xlsx"));
    EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("The RTGS list was written to ") + QDir::toNativeSeparators(path));
    EXPECT_TRUE(titles.isEmpty());
}

// The transfer list as a bank clerk reads it: the member typed with an English bank and a Marathi branch,
// one stored before the fonts were kept (all English but for a pay-to that is his name). Every Marathi word
// comes out in Devanagari, every English word as typed, numbers as numbers, an account number as text, and
// the totals row under the amounts; the PDF's text says the same.
TEST_F(PaymentListScreenTest, TransferListKeepsEachTextAsTyped)
{
    addTypedMember();
    BankFields before;
    before.rtgs = QStringLiteral("haoya");
    before.paymentType = QStringLiteral("ba^nk");
    before.bankName = QStringLiteral("Bank of Maharashtra");
    before.accountNo = QStringLiteral("0042");
    before.branch = QStringLiteral("Miraj");
    before.payTo = QStringLiteral("Sita Patil");
    before.ifsc = QStringLiteral("MAHB0000042");
    member(12, QStringLiteral("saIta paTIla"), 1, before);
    bill(QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(2024, 3, 12), 11, QStringLiteral("rmaoSa paTIla"), 10000.5);
    bill(QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(2024, 3, 12), 12, QStringLiteral("saIta paTIla"), 1612.5);

    frmReportPaymentList& s = open(m_screen);
    typeInto(s.MaskFromDate, QStringLiteral("12032024"));
    s.Option5->setChecked(true);
    click(s.cmdReport);
    const QString path = QDir(installationFolder()).filePath(QStringLiteral("RtgsMilkPayment 2024-03-12.xlsx"));
    const QMap<QString, Cell> cells = readSheet(path);
    ASSERT_FALSE(cells.isEmpty()) << path.toStdString();
    // Rows by member number; columns No., Name, Pay to, Bank, Branch, Account, IFSC, Net bill.
    QMap<QString, int> rows;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (it.key().startsWith(u'A') && it.key().mid(1).toInt() > 0)
            rows.insert(it->text, it.key().mid(1).toInt());
    ASSERT_TRUE(rows.contains(QStringLiteral("11")) && rows.contains(QStringLiteral("12")) &&
                rows.contains(QStringLiteral("Total")));
    const struct {
        const char* row;
        char column;
        const char* text;
        bool number;
    } expected[] = {
        {"11", 'A', "11", true},
        {"11", 'B', "रमेश पाटील", false},
        {"11", 'C', "रमेश पाटील", false},
        {"11", 'D', "State Bank of India", false},
        {"11", 'E', "सांगली", false},
        {"11", 'F', "00123456789", false},
        {"11", 'G', "SBIN0001234", false},
        {"11", 'H', "10000.5", true},
        {"12", 'B', "सीता पाटील", false},
        {"12", 'C', "Sita Patil", false},
        {"12", 'D', "Bank of Maharashtra", false},
        {"12", 'E', "Miraj", false},
        {"12", 'F', "0042", false},
        {"12", 'H', "1612.5", true},
        {"Total", 'H', "11613", true},
    };
    for (const auto& x : expected) {
        const QString ref = QLatin1Char(x.column) + QString::number(rows.value(QString::fromUtf8(x.row)));
        SCOPED_TRACE(ref.toStdString());
        EXPECT_EQ(cells.value(ref).text, QString::fromUtf8(x.text));
        EXPECT_EQ(cells.value(ref).number, x.number);
    }

    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = printedText(bonus::paymentListFile(bonus::PaymentList::Rtgs),
                                     bonus::paymentListData(db(), bonus::PaymentList::Rtgs, QDate(2024, 3, 12),
                                                            QString(), QStringLiteral("EaIrama dUQa saMsqaa")));
    for (const char* word : {"State Bank of India", "Bank of Maharashtra", "Sita Patil", "Miraj", "00123456789",
                             "SBIN0001234", "रमेश पाटील", "सीता पाटील", "सांगली", "श्रीराम दूध संस्था", "11613.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word).normalized(QString::NormalizationForm_C)))
            << word << "\n"
            << text.toStdString();
}

// The transfer advice copies the member's bank texts and prints each in the script it was typed in.
TEST_F(PaymentListScreenTest, TheAdvicePrintsTheBankTextsAsTyped)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    addTypedMember();
    const auto member = bonus::adviceMember(db(), 11);
    ASSERT_TRUE(member.has_value());
    bonus::Advice a;
    a.companyId = 1;
    a.chequeDate = QDate(2024, 3, 12);
    a.fromDate = QDate(2024, 3, 1);
    a.toDate = QDate(2024, 3, 10);
    a.memberNo = 11;
    a.memberName = member->name;
    a.bankName = member->bankName;
    a.bankAccountNo = member->bankAccountNo;
    a.branchName = member->branchName;
    a.payTo = member->payTo;
    a.ifsc = member->ifsc;
    a.amount = 1500;
    bonus::saveAdvice(db(), a);
    const QString text =
        printedText(bonus::reports::kAdvice,
                    bonus::adviceReportData(db(), 11, a.fromDate, a.toDate, QStringLiteral("EaIrama dUQa saMsqaa")));
    for (const char* word : {"State Bank of India", "SBIN0001234", "रमेश पाटील", "सांगली"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word).normalized(QString::NormalizationForm_C)))
            << word << "\n"
            << text.toStdString();
}

// The cheque layout needs a cheque date: the box keeps the focus; with another layout it is left freely.
TEST_F(PaymentListScreenTest, ChequeDateIsCheckedOnlyForTheChequeLayout)
{
    frmReportPaymentList& s = open(m_screen);
    typeInto(s.MaskFromDate, QStringLiteral("07032024"));
    typeInto(s.mbChequedate, QStringLiteral("12"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.cmdReport);
    s.Option4->setChecked(true);
    typeInto(s.mbChequedate, QStringLiteral("12"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.mbChequedate);
    typeInto(s.mbChequedate, QStringLiteral("08032024"));
    click(s.cmdReport);
    ASSERT_EQ(titles.size(), 1) << shownTexts().join(u'|').toStdString();
    EXPECT_EQ(titles.last(), QStringLiteral("RTGS milk payment list with cheque date"));
    EXPECT_TRUE(previewed.last().contains(QStringLiteral("08/03/2024")));
    EXPECT_TRUE(previewed.last().contains(QStringLiteral("222.25")));
}

// The previous edition offers cash and bank only, bank chosen at open, and lists the older payments of the
// date (not the bills); the main edition's lists of the same date stay on the bills.
TEST_F(PaymentListScreenTest, PreviousEditionListsTheOlderPaymentsByCashOrBank)
{
    BankFields bank;
    bank.bankName = QStringLiteral("saMgalaI ba^Mk");
    bank.accountNo = QStringLiteral("A-7788");
    member(3, QStringLiteral("tIna"), 1, bank);
    auto older = [this](qint64 no, const QString& name, const QDate& paid, double liters, double net) {
        db().exec(
            QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, MemberNo, "
                           "MemberName, Liters, NetAmount) VALUES (1, '2024-02-21', '2024-02-29', ?, ?, ?, ?, ?)"),
            {paid, no, name, liters, net});
    };
    older(3, QStringLiteral("tIna"), QDate(2024, 3, 7), 42.5, 345.65);
    older(2, QStringLiteral("daona"), QDate(2024, 3, 8), 10, 444.5);

    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmReportPaymentList& s = open(m_screen);
    EXPECT_TRUE(s.Option2->isChecked());
    EXPECT_TRUE(s.Option1->isVisible());
    EXPECT_TRUE(s.Option2->isVisible());
    EXPECT_FALSE(s.Option3->isVisible());
    EXPECT_FALSE(s.Option6->isVisible());
    keys(QStringLiteral("07032024"));
    click(s.cmdReport);
    click(s.Option1);
    click(s.cmdReport);
    ASSERT_EQ(titles.size(), 2) << shownTexts().join(u'|').toStdString();
    EXPECT_EQ(titles[0], QStringLiteral("Bank milk payment list"));
    EXPECT_EQ(titles[1], QStringLiteral("Cash milk payment list"));
    for (const QString& list : previewed) {
        EXPECT_TRUE(list.contains(QStringLiteral("345.65"))) << list.toStdString();
        EXPECT_FALSE(list.contains(QStringLiteral("444.50")));
        EXPECT_FALSE(list.contains(QStringLiteral("111.50")));
    }
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("A-7788")));
    EXPECT_TRUE(previewed[1].contains(QStringLiteral("42.500")));
    m_screen.reset();

    runtime().gVersionText.clear();
    frmReportPaymentList& plus = open(m_screen);
    EXPECT_TRUE(plus.Option1->isChecked());
    EXPECT_TRUE(plus.Option3->isVisible());
    keys(QStringLiteral("07032024"));
    click(plus.cmdReport);
    ASSERT_EQ(titles.size(), 3);
    EXPECT_TRUE(previewed[2].contains(QStringLiteral("111.50")));
    EXPECT_FALSE(previewed[2].contains(QStringLiteral("345.65")));
}

} // namespace

} // namespace kovrel::test
