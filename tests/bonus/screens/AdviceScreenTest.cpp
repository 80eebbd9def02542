#include "BonusScreenFixture.h"

#include "bonus/screens/frmBankRTGS.h"
#include "core/AmountInWords.h"
#include "platform/ui/MessageService.h"

#include <QSqlRecord>

namespace kovrel::test {

namespace {

using namespace drive;

class AdviceScreenTest : public BonusScreenTest {
protected:
    void SetUp() override
    {
        BonusScreenTest::SetUp();
        BankFields bank;
        bank.rtgs = QStringLiteral("haoya");
        bank.paymentType = QStringLiteral("ba^nk");
        bank.bankName = QStringLiteral("jaIlha ba^nk");
        bank.accountNo = QStringLiteral("000111222");
        bank.branch = QStringLiteral("saaMgalaI");
        bank.payTo = QStringLiteral("rama paTIla");
        bank.ifsc = QStringLiteral("IFSC0001");
        bank.city = QStringLiteral("imarja");
        bank.address = QStringLiteral("9876543210");
        member(7, QStringLiteral("rama"), 1, bank);
        BankFields cashPaid = bank;
        cashPaid.paymentType = QStringLiteral("raoK");
        member(10, QStringLiteral("dha"), 1, cashPaid);
        member(8, QStringLiteral("AaT")); // not paid by transfer
        BankFields noBill = bank;
        member(9, QStringLiteral("naoo"), 1, noBill);
        bill(QDate(2024, 2, 16), QDate(2024, 2, 29), QDate(2024, 2, 29), 7, QStringLiteral("rama"), 1500);
        db().exec(QStringLiteral("UPDATE RTGSSettings SET AccountNo = '55501', AccountName = 'saMsqaa'"));
        bill(QDate(2024, 2, 16), QDate(2024, 2, 29), QDate(2024, 2, 29), 10, QStringLiteral("dha"), 800);
    }
    frmBankRTGS& screen() { return open(m_screen); }
    // The period typed from its start, Enter to the member number.
    void period(frmBankRTGS& s, const QString& start)
    {
        ASSERT_EQ(focused(), s.msFromDate);
        keys(start);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.txtMemberNo);
    }
    std::unique_ptr<frmBankRTGS> m_screen;
};

// The start day must fit the payment period; the end follows from it.
TEST_F(AdviceScreenTest, PeriodStartFitsTheDurationAndFillsTheEnd)
{
    struct Case {
        const char* duration;
        const char* start;
        bool fits;
        const char* end;
    } cases[] = {
        {"15 idvasa", "16022024", true, "29/02/2024"}, {"15 idvasa", "05022024", false, "__/__/____"},
        {"10 idvasa", "21022023", true, "28/02/2023"}, {"10 idvasa", "11032024", true, "20/03/2024"},
        {"1 maihnaa", "01012024", true, "31/01/2024"}, {"1 maihnaa", "02012024", false, "__/__/____"},
        {"7 idvasa", "05032024", true, "11/03/2024"},  {"1 idvasa", "05032024", true, "05/03/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " " + c.start);
        runtime().gPaymentDuration = QString::fromLatin1(c.duration);
        frmBankRTGS& s = screen();
        keys(QString::fromLatin1(c.start));
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), c.fits ? static_cast<QWidget*>(s.msToDate) : static_cast<QWidget*>(s.msFromDate));
        EXPECT_EQ(s.msToDate->legacyText(), QString::fromLatin1(c.end));
        m_screen.reset();
    }
}

// From the menu entry: the member by number fills the advice from the member and his bill; Save writes the
// 19 values, prints, and moves the cheque number on; a second save for the member and end keeps one row.
TEST_F(AdviceScreenTest, AnAdviceIsFilledSavedAndPrintedByKeys)
{
    throughMenu<frmBankRTGS>(MenuList::MilkTransactions, u"AarTIjaIsa pomaonT", [&](frmBankRTGS& s) {
        period(s, QStringLiteral("16022024"));
        keys(QStringLiteral("7"));
        key(Qt::Key_Return);
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("1500"));
        EXPECT_EQ(s.cmbMemberName->currentText(), QStringLiteral("rama"));
        EXPECT_EQ(s.txtAccNo->text(), QStringLiteral("000111222"));
        EXPECT_EQ(s.txtIfscCode->text(), QStringLiteral("IFSC0001"));
        EXPECT_EQ(s.txtMobileNo->text(), QStringLiteral("9876543210"));
        ASSERT_EQ(focused(), s.cmbMemberName);
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.txtCity);
        EXPECT_EQ(s.txtCity->text(), QStringLiteral("imarja"));
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.mskDate);
        keys(QStringLiteral("01032024"));
        key(Qt::Key_Return);
        keys(QStringLiteral("000123"));
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.txtAmount);
        key(Qt::Key_Return);
        EXPECT_FALSE(s.txtAmtInWord->text().isEmpty());
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.cmdAdd);
        key(Qt::Key_Return);

        ASSERT_EQ(count(QStringLiteral("BankRTGSMaster")), 1);
        // The 19 values: company, advice number 0, the three dates, the society's account, the member's fields.
        const QString words = AmountInWords(db(), QStringLiteral("1500"));
        ASSERT_FALSE(words.isEmpty());
        EXPECT_EQ(
            rowsOf(db(), QStringLiteral("BankRTGSMaster")),
            QStringList{QStringLiteral("1|0|2024-03-01|2024-02-16|2024-02-29|55501|saMsqaa|7|rama|9876543210|imarja|"
                                       "jaIlha ba^nk|000111222|saaMgalaI|rama paTIla|IFSC0001|000123|1500|") +
                        words});
        EXPECT_EQ(s.txtChequeNo->text(), QStringLiteral("124"));
        EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("0"));
        EXPECT_EQ(focused(), s.txtMemberNo);
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed.last().contains(QStringLiteral("1500.00")));
        EXPECT_TRUE(previewed.last().contains(QStringLiteral("000123")));

        // The stored advice comes back for the member and end; saved again it stays one row.
        keys(QStringLiteral("7"));
        key(Qt::Key_Return);
        EXPECT_EQ(s.txtChequeNo->text(), QStringLiteral("000123"));
        EXPECT_EQ(s.mskDate->legacyText(), QStringLiteral("01/03/2024"));
        // Through the city and the cheque date to the cheque number, typed over, and on to Save.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.txtChequeNo);
        keys(QStringLiteral("555"));
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Return);
        EXPECT_EQ(count(QStringLiteral("BankRTGSMaster"), QStringLiteral("ToDate = '2024-02-29' AND MemberNo = 7")), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT ChequeNo FROM BankRTGSMaster")).toString(), QStringLiteral("555"));
        EXPECT_EQ(s.txtChequeNo->text(), QStringLiteral("556"));
    });
}

// A member not paid by transfer, a number without a member and a member without a bill at the period end
// are each told, and leave the member number 0.
TEST_F(AdviceScreenTest, LookupsThatFindNoAdviceAreTold)
{
    struct Case {
        const char* number;
        const char* message;
    } cases[] = {
        {"8", "8 yaa naMbarcao AarTIjaIsa pomaonT naahI.dusara naMbar Taka"},
        {"99", "99 yaa naMbarcaI maahItI naahI.dusara naMbar Taka"},
        {"9", "Payment Not Available For Date '29/02/2024'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        MessageService::reset();
        MessageService::setBatchMode(true);
        frmBankRTGS& s = screen();
        period(s, QStringLiteral("16022024"));
        s.txtChequeNo->setText(QStringLiteral("77"));
        keys(QString::fromLatin1(c.number));
        key(Qt::Key_Return);
        EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("0"));
        EXPECT_EQ(focused(), s.txtMemberNo);
        EXPECT_EQ(s.txtChequeNo->text(), QString::fromLatin1(c.number) == QLatin1String("9") ? "0" : "77");
        m_screen.reset();
    }
}

// A member paid in cash gets empty bank fields, even right after a bank-paid member was shown.
TEST_F(AdviceScreenTest, BankFieldsFollowThePaymentType)
{
    frmBankRTGS& s = screen();
    period(s, QStringLiteral("16022024"));
    keys(QStringLiteral("7"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtBankName->text(), QStringLiteral("jaIlha ba^nk"));
    key(Qt::Key_Return);
    typeInto(s.txtMemberNo, QStringLiteral("10"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtAmount->text(), QStringLiteral("800"));
    for (QLineEdit* e : {s.txtBankName, s.txtAccNo, s.txtBranchName, s.txtPayTo, s.txtIfscCode})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    EXPECT_EQ(s.txtCity->text(), QStringLiteral("imarja"));
}

// Save refuses an advice without a cheque number, empty or "0", with the focus on it; Delete asks, and
// raises the cheque number whatever the answer.
TEST_F(AdviceScreenTest, RefusalsAndDeleteAnsweredYesAndNo)
{
    frmBankRTGS& s = screen();
    period(s, QStringLiteral("16022024"));
    keys(QStringLiteral("7"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtCity);
    typeInto(s.mskDate, QStringLiteral("01032024"));
    for (const char* cheque : {"", "0"}) {
        s.txtChequeNo->setText(QString::fromLatin1(cheque));
        click(s.cmdAdd);
        EXPECT_EQ(focused(), s.txtChequeNo);
        EXPECT_EQ(count(QStringLiteral("BankRTGSMaster")), 0);
    }
    s.txtChequeNo->setText(QStringLiteral("40"));
    click(s.cmdAdd);
    ASSERT_EQ(count(QStringLiteral("BankRTGSMaster")), 1);
    EXPECT_EQ(s.txtChequeNo->text(), QStringLiteral("41"));

    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        typeInto(s.txtMemberNo, QStringLiteral("7"));
        key(Qt::Key_Return); // the stored advice comes back
        EXPECT_EQ(s.txtChequeNo->text(), QStringLiteral("40"));
        MessageService::queueAnswer(yes);
        click(s.cmdDelete);
        EXPECT_EQ(count(QStringLiteral("BankRTGSMaster")), yes ? 0 : 1);
        EXPECT_EQ(s.txtChequeNo->text(), QStringLiteral("41"));
        EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("0"));
        EXPECT_EQ(s.cmbMemberName->currentText(), QString());
        EXPECT_EQ(s.txtBankName->text(), QString());
    }
}

} // namespace

} // namespace kovrel::test
