/*
 * Runs two ledger screens, one asking for an account and one for a member and a head, over the
 * same few postings and checks that both bring the same balance forward. A test fills the boxes by
 * keyboard, asks for the report and then looks in two places: the header row left in
 * ReportDataTable and the text of the printed document, caught by a preview hook. The postings lie
 * around the start of the period, so a wrong date limit or a row of another company would change
 * the figures.
 */
#include "AccountsFixture.h"

#include "accounts/screens/AccountLedgerReport.h"
#include "accounts/screens/frmReportAccLedger.h"
#include "platform/reporting/ReportOutput.h"

#include <QTextDocument>

namespace kovrel::test {
namespace {

// Account 57 of a credit group opens at 500 with 800 debited and 100 credited before the period.
class LedgerScreenTest : public AccountsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the accounts and postings below need its database.
        // The existing receipts are deleted so that the balances come from the five rows posted
        // here.
        AccountsTest::SetUp();
        addAccount(57, QStringLiteral("zova gaNaoSa"), QStringLiteral("zova"), 500);
        // This ties member 25 to account 57 for the head "zova". The member has no account for the
        // head "KaV", which the member test uses as its empty case.
        addMember(25, 57, 0, 0, 0, 0);
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        post(QDate(2026, 3, 31), 57, 1, 800);
        post(QDate(2026, 3, 31), 1, 57, 100);
        // The first day of the period belongs to the period: this 40 is listed and turns the -200
        // brought forward into -160.
        post(QDate(2026, 4, 1), 1, 57, 40);
        // A row of company 999. Counted in, it would move the closing figure from -160 to -159;
        // the tests also expect it to be gone from the table after the report.
        post(QDate(2026, 4, 2), 1, 57, 1, 999);
        // The hook captures this fixture, so TearDown has to take it out before the object goes
        // away.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { m_printed.append(d.toPlainText()); });
        MessageService::setBatchMode(true);
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        AccountsTest::TearDown();
    }
    // Every row gets transaction number 1 and the names 'd' and 'c', so the tests rest on the
    // codes, dates, amounts and company alone.
    void post(const QDate& date, qint64 dr, qint64 cr, double amount, int company = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount) VALUES (?, 1, ?, ?, 'd', ?, 'c', ?)"),
            {company, date, dr, cr, amount});
    }
    // Joins the header fields into one string for a single comparison. The casts drop the
    // decimals, so -200.0 reads "-200". Joining with NULL gives NULL in SQL, so one missing field
    // would make the whole text empty and not merely shorter.
    QString header()
    {
        return value(QStringLiteral(
                         "SELECT TextField1 || '|' || TextField2 || '|' || TextField3 || '|' || "
                         "CAST(NumField1 AS INTEGER) || '|' || CAST(NumField2 AS INTEGER) FROM ReportDataTable"))
            .toString();
    }
    // Types into a box as a user who clicks it: an open list closes first.
    static void typeIn(QWidget* field, const QString& text)
    {
        // An open list would take the keys meant for the field, so the lists of the whole window
        // are closed and the events handled before typing.
        for (QComboBox* c : field->window()->findChildren<QComboBox*>())
            c->hidePopup();
        settle();
        drive::typeInto(field, text);
    }
    // Sets both dates directly, without passing through the boxes by keyboard. The postings of 31
    // March then fall just before the period and those of April inside it.
    static void period(LedgerScreen& f)
    {
        f.MBFromDate->setLegacyText(QStringLiteral("01/04/2026"));
        f.MBToDate->setLegacyText(QStringLiteral("31/03/2027"));
    }
    QStringList m_printed;
};

TEST_F(LedgerScreenTest, TheAccountLedgerByCodeAndItsMessages)
{
    AccountLedgerReport f;
    showScreen(f);
    EXPECT_EQ(f.windowTitle(), "Account Ledger Report");
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(f.MBFromDate->legacyText(), "01/04/2026");
    EXPECT_EQ(f.MBToDate->legacyText(), "31/03/2027");
    EXPECT_TRUE(f.CmbVendorName->findText(QStringLiteral("zova gaNaoSa")) >= 0);
    period(f);
    struct Case {
        const char* code;
        const char* shownCode;
        const char* shownName;
        const char* message; // empty: none
    };
    // The cases run in this order on one screen, and each starts from what the one before left.
    // That is why "abc" becomes 0 while the name of account 57 still stands, and why 4040 has
    // something to empty.
    const Case cases[] = {
        {"57", "57", "zova gaNaoSa", ""},
        {"abc", "0", "zova gaNaoSa", ""},
        {"4040", "", "", "Account Code does not exist"},
    };
    for (const Case& c : cases) {
        MessageService::reset();
        MessageService::setBatchMode(true);
        typeIn(f.TxtVendorCode, QString::fromLatin1(c.code));
        drive::key(Qt::Key_Tab);
        settle();
        EXPECT_EQ(f.TxtVendorCode->text(), QString::fromLatin1(c.shownCode)) << c.code;
        EXPECT_EQ(f.CmbVendorName->currentText(), QString::fromLatin1(c.shownName)) << c.code;
        const QStringList texts = shownTexts();
        // An empty message text stands for no message at all, so the expected list has no entries
        // rather than one empty entry.
        EXPECT_EQ(texts, *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList()) << c.code;
    }
    // The focus has moved on to the name although the code was refused, so the account can be
    // picked by name instead.
    EXPECT_EQ(drive::focused(), f.CmbVendorName);
    // An unknown name says so and empties both boxes.
    MessageService::reset();
    MessageService::setBatchMode(true);
    typeIn(f.CmbVendorName, QStringLiteral("kaoNa"));
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{"Account Name does not exist, Please select given below list"});
    EXPECT_EQ(f.CmbVendorName->currentText(), "");

    // The unknown name emptied both boxes, so the account has to be entered again before the
    // report can be asked for.
    typeIn(f.TxtVendorCode, QStringLiteral("57"));
    drive::key(Qt::Key_Tab);
    settle();
    drive::click(f.CmdReport);
    settle();
    ASSERT_EQ(m_printed.size(), 1);
    // Brought forward: 500 - 800 + 100 = -200, on the debit side; the period's row is listed.
    EXPECT_EQ(header(), "CR|DR|zova gaNaoSa|-200|57");
    EXPECT_TRUE(m_printed.first().contains(QStringLiteral("-200.00"))) << m_printed.first().toStdString();
    // The running balance after the one row in the period: -200 + 40 = -160.
    EXPECT_TRUE(m_printed.first().contains(QStringLiteral("-160.00"))) << m_printed.first().toStdString();
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("CompanyID = 999")), 0);
}

TEST_F(LedgerScreenTest, TheMemberLedgerByHeadBringsTheSameBalanceForward)
{
    frmReportAccLedger f;
    showScreen(f);
    EXPECT_EQ(f.windowTitle(), "Account Ledger");
    // The From box offers 1 April, the To box the company-year's last date.
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(f.MBFromDate->legacyText(), "01/04/2026");
    EXPECT_EQ(f.MBToDate->legacyText(), runtime().gToDate);
    // Without this check the comparison above would also pass with both texts empty.
    EXPECT_FALSE(runtime().gToDate.isEmpty());
    period(f);
    // An unknown member number says so and empties the box.
    typeIn(f.TxtVendorCode, QStringLiteral("26"));
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{"26 yaa naMbarcaI maahItI naahI.dusara naMbar Taka"});
    EXPECT_EQ(f.TxtVendorCode->text(), "");
    EXPECT_EQ(drive::focused(), f.TxtVendorCode);

    typeIn(f.TxtVendorCode, QStringLiteral("25"));
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(f.CmbVendorName->currentText(), QString::fromUtf8("gaNaoSa"));
    // A head that is not one of the five is emptied and keeps the focus.
    typeIn(f.CmbNarration, QStringLiteral("kav"));
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(f.CmbNarration->currentText(), "");
    EXPECT_EQ(drive::focused(), f.CmbNarration);

    // A head without an account: the period alone is written, nothing prints.
    typeIn(f.CmbNarration, QStringLiteral("KaV"));
    drive::key(Qt::Key_Tab);
    settle();
    drive::click(f.CmdReport);
    settle();
    EXPECT_TRUE(m_printed.isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("ReportDataTable")),
              QStringList{"1|01/04/2026|31/03/2027||||0|0|0|0|0|0|0|0|0|||0"});

    // Only the head changes; member 25 and the period stay from before. The header written by the
    // previous request must give way to the new one.
    typeIn(f.CmbNarration, QStringLiteral("zova"));
    drive::key(Qt::Key_Tab);
    settle();
    drive::click(f.CmdReport);
    settle();
    ASSERT_EQ(m_printed.size(), 1);
    // The name is the member's, "gaNaoSa", and not the account's "zova gaNaoSa" as on the other
    // screen. The balance and the account number are the same.
    EXPECT_EQ(header(), "CR|DR|gaNaoSa|-200|57");
    // The member statement's layout shows the amount with its side.
    EXPECT_TRUE(m_printed.first().contains(QStringLiteral("200.00"))) << m_printed.first().toStdString();
    EXPECT_TRUE(m_printed.first().contains(QStringLiteral("zova"))) << m_printed.first().toStdString();
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("CompanyID = 999")), 0);
}

// A member and head chosen, then another member by number or by name: the report is the account of the
// member and head shown when it is asked for.
TEST_F(LedgerScreenTest, TheMemberLedgerFollowsTheMemberShownAtTheReport)
{
    // Account 58 has no postings, so its opening 75 is also the balance brought forward. It lies
    // on the credit side, opposite to account 57, so the two reports cannot be mistaken for each
    // other.
    addAccount(58, QStringLiteral("zova rama"), QStringLiteral("zova"), 75);
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, AccThevNo) VALUES (1, 26, "
                             "'rama', 58)"));
    struct Case {
        const char* name;
        bool byNumber;
        QString typed;
    } cases[] = {{"by number", true, QStringLiteral("26")}, {"by name", false, QStringLiteral("rama")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture object; without this the second case would find two
        // documents.
        m_printed.clear();
        frmReportAccLedger f;
        showScreen(f);
        period(f);
        typeIn(f.TxtVendorCode, QStringLiteral("25"));
        drive::key(Qt::Key_Tab);
        settle();
        // The head is chosen while member 25 is shown, which points to account 57. The member is
        // changed afterwards, so a screen holding on to that account would print -200 instead of
        // 75.
        typeIn(f.CmbNarration, QStringLiteral("zova"));
        drive::key(Qt::Key_Tab);
        settle();
        // The two boxes are of different widget classes, so one is cast to let the conditional
        // find a common type.
        typeIn(c.byNumber ? static_cast<QWidget*>(f.TxtVendorCode) : f.CmbVendorName, c.typed);
        drive::key(Qt::Key_Tab);
        settle();
        // Whichever box was typed into, the other has to follow before the report is asked for.
        ASSERT_EQ(f.CmbVendorName->currentText(), QStringLiteral("rama"));
        ASSERT_EQ(f.TxtVendorCode->text(), QStringLiteral("26"));
        drive::click(f.CmdReport);
        settle();
        ASSERT_EQ(m_printed.size(), 1);
        // The second field follows the sign of the balance: 75 gives CR here, where -200 gave DR
        // for account 57.
        EXPECT_EQ(header(), "CR|CR|rama|75|58");
        EXPECT_TRUE(m_printed.first().contains(QStringLiteral("75.00"))) << m_printed.first().toStdString();
    }
}

} // namespace
} // namespace kovrel::test
