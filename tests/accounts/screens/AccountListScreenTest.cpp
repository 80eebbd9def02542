/*
 * Works the two account report screens with typed keys and clicks, then reads what they print. A
 * preview hook set on ReportOutput adds the plain text of each finished document to m_printed, so
 * the tests can count the reports and search them for names. The group report is also checked
 * through the rows it leaves in the AccountReport table.
 */
#include "AccountsFixture.h"

#include "accounts/screens/AccountListReport.h"
#include "accounts/screens/frmAccGroupReport.h"
#include "platform/reporting/ReportOutput.h"

#include <QLabel>
#include <QTextDocument>

namespace kovrel::test {
namespace {

class AccountListScreenTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        MessageService::setBatchMode(true);
        // The hook keeps this fixture's pointer. Each report adds one entry, so the size of
        // m_printed is the number of reports printed.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { m_printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        // The hook outlives the fixture unless it is replaced, and would then append to an
        // m_printed that no longer exists.
        ReportOutput::setPreviewHook({});
        AccountsTest::TearDown();
    }
    static void typeIn(QWidget* field, const QString& text)
    {
        // An open popup list takes the keys meant for the field, so the lists of the whole window
        // are closed before typing.
        for (QComboBox* c : field->window()->findChildren<QComboBox*>())
            c->hidePopup();
        settle();
        drive::typeInto(field, text);
    }
    QStringList m_printed;
};

TEST_F(AccountListScreenTest, TheListByItsTwoBoxes)
{
    db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name) VALUES "
                             "(0, 700, 'scratch', 'Cash'), (2, 701, 'Aaoher', 'Cash')"));
    AccountListReport f;
    showScreen(f);
    EXPECT_EQ(f.CmbType->currentText(), "salaga");
    EXPECT_EQ(f.CmbOrder->currentText(), "naMbar");
    // A box is left only with one of its two words, exactly.
    for (QComboBox* box : {f.CmbType, f.CmbOrder}) {
        // The wrong words are near misses: one differs in the case of a letter, the other by a
        // blank at its end. Each is cleared and the focus stays in the box.
        const QString bad = box == f.CmbType ? QStringLiteral("Salaga") : QStringLiteral("naava ");
        typeIn(box, bad);
        drive::key(Qt::Key_Tab);
        settle();
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(drive::focused(), box);
        // Without a valid word this box would hold the focus, and the next round could not type
        // into the other one.
        box->setEditText(box == f.CmbType ? QStringLiteral("salaga") : QStringLiteral("naMbar"));
    }
    struct Case {
        const char* type;
        const char* order;
        const char* first; // the account listed before the other
        const char* second;
    };
    // By number the cash account comes first; by name "Aaoher" sorts before "raoK".
    const Case cases[] = {{"salaga", "naMbar", "raoK", "Aaoher"},
                          {"salaga", "naava", "Aaoher", "raoK"},
                          {"g`aup nausaar", "naMbar", "raoK", "Aaoher"}};
    for (const Case& c : cases) {
        m_printed.clear();
        f.CmbType->setEditText(QString::fromLatin1(c.type));
        f.CmbOrder->setEditText(QString::fromLatin1(c.order));
        drive::click(f.CmdReport);
        settle();
        ASSERT_EQ(m_printed.size(), 1) << c.type << c.order;
        const QString& text = m_printed.first();
        // indexOf gives -1 for a name that is not there. As the cases ask for the two names in
        // both orders, they can only all pass when both names are printed.
        EXPECT_LT(text.indexOf(QString::fromLatin1(c.first)), text.indexOf(QString::fromLatin1(c.second)))
            << c.type << " " << c.order;
        EXPECT_FALSE(text.contains(QStringLiteral("scratch")));
    }
    // The rows of company 0 are gone; other companies' stay.
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("CompanyID = 0")), 0);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = 701")), 1);
}

// The report-type caption shows no access-key mark (the display font drew it as a letter); Alt+R stays the report
// button's, pressed from the box the screen opens in.
TEST_F(AccountListScreenTest, TheReportTypeCaptionLeavesAltRToTheReportButton)
{
    AccountListReport f;
    showScreen(f);
    // QLabel::text() returns the text with its & marks, so finding the caption without one shows
    // that it has no access key.
    QStringList captions;
    for (const QLabel* l : f.findChildren<QLabel*>())
        captions << l->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("irpaoT-  p`kar"))) << captions.join('|').toStdString();
    ASSERT_EQ(drive::focused(), f.CmbType);
    drive::key(Qt::Key_R, Qt::AltModifier);
    QTest::qWait(200); // the caption's key presses the button as a click does, a moment later
    settle();
    EXPECT_EQ(m_printed.size(), 1);
}

TEST_F(AccountListScreenTest, TheGroupReportListsTheGroupsAccountsWithABalance)
{
    addAccount(501, QStringLiteral("Rent"), QStringLiteral("Indirect Expenses"), 100);
    addAccount(502, QStringLiteral("Light"), QStringLiteral("Indirect Expenses"), 0);
    addAccount(503, QStringLiteral("Water"), QStringLiteral("Indirect Expenses"), 0);
    db().exec(QStringLiteral("UPDATE AccountMaster SET MemberNo = 12 WHERE Ac_Code = 501"));
    // The journal is emptied so that the entries below are the only movements: Light is debited
    // 20, Water is debited 30 and credited 30.
    db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
    // Water moves in the period but closes at 0: not listed.
    db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                             "OPR_CR_Code, OPR_Amount) VALUES (1, 1, '2026-05-01', 503, 1, 30), "
                             "(1, 2, '2026-05-02', 1, 503, 30), (1, 3, '2026-05-03', 502, 1, 20)"));
    frmAccGroupReport f;
    showScreen(f);
    EXPECT_EQ(f.windowTitle(), "Groupwise Account Report");
    EXPECT_TRUE(f.CmbVendorName->findText(QStringLiteral("Indirect Expenses")) >= 0);
    // No group is chosen yet, so the click prints nothing and sends the focus to the group box.
    drive::click(f.CmdReport);
    settle();
    EXPECT_EQ(drive::focused(), f.CmbVendorName);
    EXPECT_TRUE(m_printed.isEmpty());

    // The dates are typed day first, and the period covers the May entries above.
    f.MBFromDate->setLegacyText(QStringLiteral("01/04/2026"));
    f.MBToDate->setLegacyText(QStringLiteral("31/03/2027"));
    typeIn(f.CmbVendorName, QStringLiteral("Indirect Expenses"));
    drive::click(f.CmdReport);
    settle();
    ASSERT_EQ(m_printed.size(), 1);
    // After the group come opening, debit, credit and closing: Rent has 100 + 0 - 0 = 100, Light 0
    // + 20 - 0 = 20. The last figure is the member number, 0 for Light, which was given none.
    EXPECT_EQ(rowsOf(QStringLiteral("AccountReport")),
              (QStringList{"1|501|Rent|8|Indirect Expenses|100|0|0|100|DR|DR|12",
                           "1|502|Light|8|Indirect Expenses|0|20|0|20|DR|DR|0"}));
    EXPECT_TRUE(m_printed.first().contains(QStringLiteral("Rent")));
    EXPECT_FALSE(m_printed.first().contains(QStringLiteral("Water")));
}

} // namespace
} // namespace kovrel::test
