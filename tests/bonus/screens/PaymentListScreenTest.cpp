#include "BonusScreenFixture.h"

#include "bonus/screens/frmReportPaymentList.h"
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
        db().exec(QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, MemberNo, "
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
