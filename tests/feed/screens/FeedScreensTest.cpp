/*
 * Drives the feed screens by keys and clicks, then checks both what they show and what they
 * stored. SetUp() adds two members, a supplier and two items, and typeLine() enters one line on
 * either kind of bill. The same button begins an action and completes it, so its caption tells
 * whether a form is idle or in the middle of an entry. Keys go to whichever control has the focus,
 * which is why the tests check or set the focus between steps. Stored rows are compared as text,
 * with the columns joined by '|'.
 */
#include "FeedScreenFixture.h"

#include "accounts/AccountBalances.h"
#include "feed/screens/FeedBillForm.h"
#include "feed/screens/FrmVendorMaster.h"
#include "feed/screens/OlderEntryForm.h"
#include "feed/screens/frmKhadyaMaster.h"
#include "feed/screens/frmReportStock.h"
#include "platform/ui/BoundGrid.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MaskedEdit.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace kovrel;
using namespace kovrel::feed;

namespace {

const QDate kDay(2026, 12, 19);

using test::drive::focused;

class FeedScreensTest : public test::FeedScreenTest {
protected:
    void SetUp() override
    {
        FeedScreenTest::SetUp();
        // Keeps the code of the member's feed account, which is what sales are posted to; it is
        // not the member number.
        feedAccount = addMember(12, QStringLiteral("raama"));
        otherAccount = addMember(13, QStringLiteral("saama"));
        addSupplier(501, QStringLiteral("gaNaoSa TraoDsa-"));
        // The last argument is the opening stock. The second item has none, so selling it takes
        // its stock below zero.
        addItem(1, QStringLiteral("saugarasa"), 900, 1000, 10);
        addItem(2, QStringLiteral("paoND"), 40, 50);
    }
    // One line typed as the operator types it: Enter on the empty line number, the item number, the
    // quantity and the rate, then Enter on ">>".
    void typeLine(FeedBillForm& f, const QString& item, const QString& qty, const QString& rate = {})
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(focused(), f.txtSrNo);
        key(Qt::Key_Return);
        enter(item);
        key(Qt::Key_Return); // the item's name
        enter(qty);
        // Without a rate, Enter accepts the one the form offers: the item's sale rate on a sale
        // (1000 for item 1), its purchase rate on a purchase (900).
        if (rate.isEmpty())
            key(Qt::Key_Return);
        else
            enter(rate);
        key(Qt::Key_Return); // the amount; the focus goes to ">>"
        ASSERT_EQ(focused(), f.cmdAddInfo);
        key(Qt::Key_Return);
    }
    qint64 feedAccount = 0;
    qint64 otherAccount = 0;
};

// On a sale's line number the F9 hint shows, again each time the focus comes back to it; leaving it hides it.
TEST_F(FeedScreensTest, TheLineNumberShowsTheF9Hint)
{
    frmKhadyaSale f;
    showScreen(f);
    // The first Enter presses New; the next two lead from the date to the member number.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    enter(QStringLiteral("12"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), f.txtSrNo);
    ASSERT_TRUE(f.Label8);
    EXPECT_TRUE(f.Label8->isVisible());
    EXPECT_EQ(f.Label8->text(), QStringLiteral("F9 = Khadya Javak Finished"));
    typeLine(f, QStringLiteral("2"), QStringLiteral("2.5"), QStringLiteral("10.25"));
    ASSERT_EQ(focused(), f.txtSrNo);
    EXPECT_TRUE(f.Label8->isVisible());
    // Enter moves on from the line number, and that is what hides the hint.
    key(Qt::Key_Return);
    EXPECT_FALSE(f.Label8->isVisible());
}

TEST_F(FeedScreensTest, ASaleBillTypedByKeysIsSavedPostedAndPrinted)
{
    // Set before the form opens, so that the look-up of the member finds a balance that is not
    // zero and the final balance differs from the bill total.
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = -40 WHERE Ac_Code = ?"), {feedAccount});
    frmKhadyaSale f;
    showScreen(f);
    EXPECT_EQ(focused(), f.cmdAdd);
    // While the form is idle the line boxes are disabled; New enables them.
    EXPECT_FALSE(f.txtSrNo->isEnabled());
    EXPECT_FALSE(f.cmdAddInfo->isEnabled());
    EXPECT_EQ(f.mskDate->legacyText(), QStringLiteral("19/12/2026"));
    f.chkReport->setChecked(true);
    key(Qt::Key_Return);
    // The New button has become the save button, so the next press of it stores the bill.
    EXPECT_EQ(f.cmdAdd->text(), QStringLiteral("&saovh"));
    EXPECT_EQ(focused(), f.mskDate);
    EXPECT_EQ(f.txtJavakNo->text(), QStringLiteral("1"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    enter(QStringLiteral("12"));
    EXPECT_EQ(f.cmbMemberName->currentText(), QStringLiteral("raama"));
    EXPECT_EQ(f.lblAccClBal->text(), QStringLiteral("-40"));
    key(Qt::Key_Return);
    typeLine(f, QStringLiteral("2"), QStringLiteral("2.5"), QStringLiteral("10.25"));
    // 2.5 at 10.25 is 25.625, which is rounded up to 25.63.
    EXPECT_EQ(f.TxtTotalAmt->text(), QStringLiteral("25.63"));
    typeLine(f, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(f.SalesGrid->shownRows(), (QStringList{QStringLiteral("2|1|saugarasa|1|1000|1000.00"),
                                                     QStringLiteral("1|2|paoND|2.5|10.25|25.63")}));
    EXPECT_EQ(f.TxtTotalAmt->text(), QStringLiteral("1025.63"));
    // The earlier balance plus the bill: -40 + 1025.63 = 985.63.
    EXPECT_EQ(f.lblFinalBal->text(), QStringLiteral("985.63"));
    // F9 ends the lines; Enter goes on to the save button.
    key(Qt::Key_F9);
    EXPECT_EQ(focused(), f.TxtTotalAmt);
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), f.cmdAdd);
    key(Qt::Key_Return);

    // The last three columns are the bill total, the balance before it and the balance after it.
    EXPECT_EQ(rows(QStringLiteral("OutwardMaster")),
              QStringList{QStringLiteral("1|1|2026-12-19|12|raama|1025.63|-40|985.63")});
    // The stored lines come in line order, the reverse of the grid.
    EXPECT_EQ(rows(QStringLiteral("OutwardDetails")),
              (QStringList{QStringLiteral("1|1|2026-12-19|1|2|paoND|10.25|2.5|25.63"),
                           QStringLiteral("1|1|2026-12-19|2|1|saugarasa|1000|1|1000")}));
    // One posting covers the whole bill, with the member's feed account on the debit side.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"),
                    QStringLiteral("OPR_Bill_No = 1 AND OPR_DR_Code = ? AND OPR_CR_Code = 10 AND OPR_Amount = 1025.63"),
                    {feedAccount}),
              1);
    EXPECT_DOUBLE_EQ(storedBalance(feedAccount), 985.63);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(QStringLiteral("1025.63")));
    // Idle again, the bill in the list and in the day's total.
    EXPECT_EQ(f.cmdAdd->text(), QStringLiteral("&navaIna"));
    EXPECT_EQ(f.txtJavakNo->text(), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("OutwardDetailsTemp")), 0);
    EXPECT_EQ(f.SrchGrid->rows(), 1);
    EXPECT_EQ(f.lblDailyTotal->text(), QStringLiteral("1025.63"));
    // The day's bills, bill by bill.
    test::drive::click(f.vkCommand1);
    // The save itself went to the printer, so this is the first preview.
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("19/12/2026")));
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("1025.63")));
}

// The messages of a save that cannot go on; nothing is stored by any of them.
TEST_F(FeedScreensTest, ASaleThatCannotBeSavedSaysWhy)
{
    // Takes the feed account from member 13 for the third case; member 12 keeps one.
    db().exec(QStringLiteral("UPDATE MembersMaster SET AccKhadyaSaleNo = 0 WHERE MemberNo = 13"));
    struct Case {
        const char* what;
        qint64 member;
        const char* date; // typed into the date box
        bool line;
        const char* message;
    };
    // Each case has a single thing wrong and the rest right, so the message can come only from
    // that.
    const Case cases[] = {
        {"no lines", 12, "19/12/2026", false, "Please enter record in Khadya Details"},
        {"outside the year", 12, "19/12/2027", true, "idnaaMk 2026 to 2027 maQaIla AsaavaI"},
        {"no feed account", 13, "19/12/2026", true,
         "The member saama has no cattle-feed account; the bill is not saved."},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset message service, so that contains() does not find the text
        // of an earlier case.
        MessageService::reset();
        MessageService::setBatchMode(true);
        frmKhadyaSale f;
        showScreen(f);
        key(Qt::Key_Return);
        enter(QString::fromLatin1(c.date));
        key(Qt::Key_Return);
        enter(QString::number(c.member));
        key(Qt::Key_Return);
        if (c.line)
            typeLine(f, QStringLiteral("2"), QStringLiteral("1"));
        // Goes straight to the save button instead of ending the lines with F9; settle() lets the
        // change of focus take effect before the key is sent.
        f.cmdAdd->setFocus();
        settle();
        key(Qt::Key_Return);
        EXPECT_TRUE(shownTexts().contains(QString::fromLatin1(c.message)))
            << c.what << " " << shownTexts().join('/').toStdString();
        // The caption still offers to save, so the operator can correct the bill and try again.
        EXPECT_EQ(f.cmdAdd->text(), QStringLiteral("&saovh")) << c.what;
        EXPECT_EQ(count(QStringLiteral("OutwardMaster")), 0) << c.what;
        EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Bill_No <> 0")), 0) << c.what;
    }
    // With no company-year open a new bill is not even begun.
    runtime().gCompanyId = 0;
    frmKhadyaSale f;
    showScreen(f);
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("No company-year is open; the bill is not saved."));
    EXPECT_EQ(f.cmdAdd->text(), QStringLiteral("&navaIna"));
}

// A supplier is taken by number or by name only from the feed suppliers' group.
TEST_F(FeedScreensTest, APurchaseBillRefusesAnAccountOutsideTheSuppliers)
{
    frmKhadyaPurchase f;
    showScreen(f);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    // Account 1 exists, but it is not in the suppliers' group, so it is refused like an unknown
    // number. The box goes back to 0 and keeps the focus.
    enter(QStringLiteral("1"));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("1 ha naMbar KaV purvazodar naahI.dusara naMbar Taka"));
    EXPECT_EQ(f.txtMemberNo->text(), QStringLiteral("0"));
    EXPECT_EQ(focused(), f.txtMemberNo);
    // The name is read from the table, so the test does not depend on how account 1 is called.
    const QString cash = value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = 1")).toString();
    f.cmbMemberName->setFocus();
    settle();
    enter(cash);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("1 ha naMbar KaV purvazodar naahI.dusara naMbar Taka"));
    EXPECT_EQ(f.cmbMemberName->currentText(), QString());
    f.txtMemberNo->setFocus();
    settle();
    enter(QStringLiteral("501"));
    EXPECT_EQ(f.cmbMemberName->currentText(), QStringLiteral("gaNaoSa TraoDsa-"));
    key(Qt::Key_Return);
    typeLine(f, QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(f.txtRate->text(), QString()); // cleared after ">>"
    f.cmdAdd->setFocus();
    settle();
    key(Qt::Key_Return);
    // 10 at the offered purchase rate of 900 = 9000, with no balance before it.
    EXPECT_EQ(rows(QStringLiteral("InwardMaster")),
              QStringList{QStringLiteral("1|1|2026-12-19|501|gaNaoSa TraoDsa-|9000|0|9000")});
    // A purchase is posted the other way round from a sale: the party, here supplier 501, is
    // credited.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"),
                    QStringLiteral("OPR_Purchase_R_ID = 1 AND OPR_DR_Code = 9 AND OPR_CR_Code = 501")),
              1);
}

// With single-entry billing each line added is a bill of its own, and the next one stands ready.
TEST_F(FeedScreensTest, SingleEntryBillingMakesABillOfEachLine)
{
    frmKhadyaSale f;
    showScreen(f);
    f.Check1->setChecked(true);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    // Member 12 comes twice to show that bills of the same member are not merged. The ASSERT on
    // the focus proves that adding a line leads straight to the next bill's member number.
    for (const char* member : {"12", "13", "12"}) {
        ASSERT_EQ(focused(), f.txtMemberNo);
        enter(QString::fromLatin1(member));
        key(Qt::Key_Return);
        typeLine(f, QStringLiteral("2"), QStringLiteral("3"));
    }
    EXPECT_EQ(count(QStringLiteral("OutwardMaster")), 3);
    EXPECT_EQ(count(QStringLiteral("OutwardDetails")), 3);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Bill_No > 0")), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Out_Party_Code) FROM OutwardMaster")).toString(),
              QStringLiteral("12,13,12"));
    // Three bills are stored and number 4 is already offered, with the form still in entry.
    EXPECT_EQ(f.txtJavakNo->text(), QStringLiteral("4"));
    EXPECT_EQ(f.cmdAdd->text(), QStringLiteral("&saovh"));
}

// Opening a bill runs its own member's look-up: a button pressed straight after posts to that member.
TEST_F(FeedScreensTest, AModifiedSaleIsPostedAgainToTheBillsOwnMember)
{
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("paoND"), 2}});
    saveBill(BillKind::Sale, 2, kDay, 13, {{QStringLiteral("paoND"), 1}});
    frmKhadyaSale f;
    showScreen(f);
    f.CmdEdit->click();
    settle();
    EXPECT_EQ(focused(), f.txtJavakNo);
    // Opens the other member's bill first, so that an account left over from it would show in the
    // check of mPartyAccountCode below.
    enter(QStringLiteral("2"));
    // A second opening of the same bill does not double its lines.
    f.txtJavakNo->setFocus();
    settle();
    enter(QStringLiteral("1"));
    f.txtJavakNo->setFocus();
    settle();
    enter(QStringLiteral("1"));
    EXPECT_EQ(f.SalesGrid->rows(), 1);
    EXPECT_FALSE(f.mskDate->isEnabled());
    // The journal number and the party's account are filled by opening the bill, before anything
    // is saved.
    EXPECT_EQ(f.mBillJournalNo, QStringLiteral("1"));
    EXPECT_EQ(f.mPartyAccountCode, feedAccount);
    f.chkReport->setChecked(true);
    // The Edit button, pressed a second time, saves the change.
    test::drive::click(f.CmdEdit);
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Bill_No = 1")), 1);
    // The posting is replaced and not added to: there is one entry for the bill and the balance
    // stays at 20 instead of growing to 40.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"),
                    QStringLiteral("OPR_Bill_No = 1 AND OPR_DR_Code = ? AND "
                                   "OPR_TransactionID = 3"),
                    {feedAccount}),
              1);
    EXPECT_DOUBLE_EQ(storedBalance(feedAccount), 20);
    // Bill 2 was only opened, so its member's balance is as it was.
    EXPECT_DOUBLE_EQ(storedBalance(otherAccount), 10);
    EXPECT_EQ(f.CmdEdit->text(), QStringLiteral("ba&dla"));
    // A changed bill is shown on the screen, not printed.
    EXPECT_EQ(previewed.size(), 1);
    EXPECT_TRUE(printed.isEmpty());
}

TEST_F(FeedScreensTest, ADeleteAnsweredNoKeepsTheBillAndYesRemovesIt)
{
    saveBill(BillKind::Purchase, 1, kDay, 501, {{QStringLiteral("saugarasa"), 2}});
    // The round answered No comes first and leaves the bill in place for the round answered Yes.
    for (const bool yes : {false, true}) {
        frmKhadyaPurchase f;
        showScreen(f);
        f.CmdDelete->click();
        settle();
        enter(QStringLiteral("1"));
        EXPECT_EQ(f.txtMemberNo->text(), QStringLiteral("501"));
        // Queued before the click, because the question is asked while the click is handled.
        MessageService::queueAnswer(yes);
        test::drive::click(f.CmdDelete);
        EXPECT_EQ(count(QStringLiteral("InwardMaster")), yes ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("InwardDetails")), yes ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_R_ID = 1")), yes ? 0 : 1);
        // abs() leaves the side of the balance out of the check; only its size matters here.
        EXPECT_DOUBLE_EQ(std::abs(storedBalance(501)), yes ? 0 : 20);
        EXPECT_EQ(f.CmdDelete->text(), QStringLiteral("&KaoDNao"));
    }
}

TEST_F(FeedScreensTest, TheItemMasterAddsRenamesAndDeletesByKeys)
{
    // Gives item 2 a stock of -2 and a bill line that blocks its deletion later in the test.
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("paoND"), 2}});
    frmKhadyaMaster f;
    showScreen(f);
    EXPECT_EQ(focused(), f.cmdAdd);
    key(Qt::Key_Return);
    // Items 1 and 2 exist, so the next number is offered.
    EXPECT_EQ(f.txtKhadyaCode->text(), QStringLiteral("3"));
    EXPECT_EQ(focused(), f.cmbKhyadyaName);
    // A name already used is refused.
    enter(QStringLiteral("paoND "));
    // The name was typed with a blank behind it and the message shows it without one: blanks do
    // not make a new name.
    EXPECT_EQ(shownTexts().last(), QStringLiteral("'paoND' yaa navacaI maahItI Aaho.dusara nava Taka"));
    enter(QStringLiteral("Kura"));
    key(Qt::Key_Return); // a purchase rate of 0
    enter(QStringLiteral("60"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), f.cmdAdd);
    key(Qt::Key_Return); // refused silently: the purchase rate
    EXPECT_EQ(focused(), f.txtPurchaseRate);
    enter(QStringLiteral("45"));
    f.cmdAdd->click();
    settle();
    // The columns after the name are the purchase rate, the sale rate, the opening stock and the
    // closing stock.
    EXPECT_EQ(rows(QStringLiteral("KhadyaMaster")).last(), QStringLiteral("1|3|Kura|45|60|0|0"));

    // Renamed: the bill lines follow, so the stock keeps them.
    f.cmdEdit->click();
    settle();
    enter(QStringLiteral("2"));
    EXPECT_EQ(f.cmbKhyadyaName->currentText(), QStringLiteral("paoND"));
    EXPECT_EQ(f.txtClQty->text(), QStringLiteral("-2"));
    enter(QStringLiteral("paoND 50"));
    f.cmdEdit->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Item_Name = 'paoND 50'")), 1);
    // Stock is counted by name, so had the bill line kept the old name, the closing would have
    // become 0.
    EXPECT_DOUBLE_EQ(items::byNo(db(), 2)->clQty, -2);

    // Deleting: refused while bill lines name it; answered no; done.
    f.cmdDelete->click();
    settle();
    enter(QStringLiteral("2"));
    f.cmdDelete->click();
    settle();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("yaa KaVacao roka^D- KaoDta yaoNaar naahI"));
    // After the refusal the form is still in delete mode, so Cancel is needed before Delete can
    // begin afresh.
    EXPECT_EQ(f.cmdDelete->text(), QStringLiteral("&KaoDNao..."));
    f.cmdCancel->click();
    settle();
    // Item 3 is on no bill, so its deletion gets as far as the question. No comes first, so the
    // item is still there for Yes.
    for (const bool yes : {false, true}) {
        f.cmdDelete->click();
        settle();
        enter(QStringLiteral("3"));
        MessageService::queueAnswer(yes);
        f.cmdDelete->click();
        settle();
        EXPECT_EQ(count(QStringLiteral("KhadyaMaster"), QStringLiteral("KhadyaNo = 3")), yes ? 0 : 1);
        EXPECT_EQ(f.cmdDelete->text(), QStringLiteral("&KaoDNao"));
    }
}

// The item deleted is the one its number names: another name typed beside it does not let it go.
TEST_F(FeedScreensTest, DeletingChecksTheItemTheNumberNames)
{
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("paoND"), 2}});
    frmKhadyaMaster f;
    showScreen(f);
    f.cmdDelete->click();
    settle();
    enter(QStringLiteral("2"));
    ASSERT_EQ(focused(), f.cmbKhyadyaName);
    enter(QStringLiteral("navaIna"));
    // Yes stands ready, so only the check for bill lines can keep the item. A check by the typed
    // name "navaIna" would find no lines and let it go.
    MessageService::queueAnswer(true);
    f.cmdDelete->click();
    settle();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("yaa KaVacao roka^D- KaoDta yaoNaar naahI"));
    EXPECT_EQ(count(QStringLiteral("KhadyaMaster"), QStringLiteral("KhadyaNo = 2")), 1);
}

TEST_F(FeedScreensTest, TheStockReportRunsAsOnTheDateTyped)
{
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("paoND"), 2}});
    // A sale on the following day, which the report must leave out: the closing is -2, not -7.
    saveBill(BillKind::Sale, 2, kDay.addDays(1), 12, {{QStringLiteral("paoND"), 5}});
    frmReportStock f;
    showScreen(f);
    EXPECT_EQ(focused(), f.MBDate);
    EXPECT_EQ(f.MBDate->legacyText(), QStringLiteral("01/04/2026"));
    // The eight digits are typed without slashes; the masked box supplies them and moves on once
    // it is full.
    enter(QStringLiteral("19122026"));
    ASSERT_EQ(focused(), f.CmdReport);
    key(Qt::Key_Return);
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("19/12/2026")));
    // The last four columns are opening, in, out and closing. The working table still holds the
    // report's rows after the preview.
    EXPECT_EQ(rows(QStringLiteral("KhadyaStockReport")),
              (QStringList{QStringLiteral("1|1|saugarasa|10|0|0|10"), QStringLiteral("1|2|paoND|0|0|2|-2")}));
    EXPECT_FALSE(f.lblProgress->isVisible());
}

// The older entries and the vendors: add, change and delete by keys; nothing is posted and the stock stays.
TEST_F(FeedScreensTest, OlderEntriesAreKeptWithoutPostingOrStock)
{
    for (const EntryKind kind : {EntryKind::Inward, EntryKind::Outward}) {
        const bool out = kind == EntryKind::Outward;
        // Held by the base class, so that one run of keys serves both forms; they differ only in
        // the boxes before and after the item.
        std::unique_ptr<OlderEntryForm> f;
        if (out)
            f = std::make_unique<frmJavakMaster>();
        else
            f = std::make_unique<frmAavakMaster>();
        showScreen(*f);
        key(Qt::Key_Return); // New: the date
        key(Qt::Key_Return);
        EXPECT_EQ(f->numberBox()->text(), QStringLiteral("1"));
        key(Qt::Key_Return);
        // An outward entry asks for a name before the item; an inward one asks for a vendor after
        // it, passed over here.
        if (out)
            enter(QStringLiteral("raama"));
        enter(QStringLiteral("saugarasa"));
        if (!out)
            key(Qt::Key_Return); // the vendor
        enter(QStringLiteral("10"));
        enter(QStringLiteral("12.5"));
        // 10 at 12.5 = 125.
        EXPECT_EQ(f->txtTotal->text(), QStringLiteral("125.00"));
        f->cmdAdd->click();
        settle();
        const QString table = out ? QStringLiteral("JavakMaster") : QStringLiteral("AavakMaster");
        EXPECT_EQ(count(table, QStringLiteral("Total = 125")), 1);
        f->cmdEdit->click();
        settle();
        enter(QStringLiteral("1"));
        EXPECT_EQ(f->txtQty->text(), QStringLiteral("10"));
        f->txtQty->setFocus();
        settle();
        enter(QStringLiteral("4"));
        f->cmdEdit->click();
        settle();
        EXPECT_EQ(count(table, QStringLiteral("Qty = 4 AND Total = 125")), 1);
        f->cmdDelete->click();
        settle();
        // No entry has number 7. The number box keeps the focus after the message, so the right
        // number can be typed at once.
        enter(QStringLiteral("7"));
        EXPECT_EQ(shownTexts().last(), QStringLiteral("7 yaa naMbarcaI maahItI naahI.dusara naMbar Taka"));
        enter(QStringLiteral("1"));
        MessageService::queueAnswer(true);
        f->cmdDelete->click();
        settle();
        EXPECT_EQ(count(table), 0);
    }
    // Counted over the whole table, after both kinds were added, changed and deleted.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 0);
    // Still the opening 10, although both entries named this item.
    EXPECT_DOUBLE_EQ(items::byNo(db(), 1)->clQty, 10);

    FrmVendorMaster v;
    showScreen(v);
    key(Qt::Key_Return);
    enter(QStringLiteral("gaNaoSa"));
    enter(QStringLiteral("100"));
    enter(QStringLiteral("0241223344"));
    ASSERT_EQ(focused(), v.cmdAdd);
    key(Qt::Key_Return);
    EXPECT_EQ(rows(QStringLiteral("VendorMaster")), QStringList{QStringLiteral("1|1|gaNaoSa|100|0241223344")});
    // Begins a second vendor, to show that a name already stored is refused.
    key(Qt::Key_Return);
    enter(QStringLiteral("gaNaoSa"));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("'gaNaoSa' yaa navacaI maahItI Aaho.dusara nava Taka"));
}

} // namespace

namespace {

// The date box of both bills draws its slashes in a Latin font, though its frame is Marathi; in idle
// mode Tab goes round from Exit to New.
TEST_F(FeedScreensTest, TheDateBoxIsLatinAndTabGoesRoundFromExitToNew)
{
    for (const BillKind kind : {BillKind::Sale, BillKind::Purchase}) {
        std::unique_ptr<FeedBillForm> f;
        if (kind == BillKind::Sale)
            f = std::make_unique<frmKhadyaSale>();
        else
            f = std::make_unique<frmKhadyaPurchase>();
        showScreen(*f);
        // Names the form in each failure text, since both run through the same checks.
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_EQ(f->vkFrame1->font().family(), marathiFontFamily());
        EXPECT_NE(f->mskDate->font().family(), marathiFontFamily());
        // QFontInfo tells the font actually used, which may differ from the family asked for, so
        // both sides are compared after that choice.
        EXPECT_EQ(QFontInfo(f->mskDate->font()).family(), QFontInfo(latinFont()).family());
        f->cmdExit->setFocus();
        settle();
        // The form has only just opened and is idle, so Tab passes over the disabled boxes and
        // comes to New.
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), f->cmdAdd);
        f->close();
    }
}

} // namespace
