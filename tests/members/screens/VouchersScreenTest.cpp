/*
 * Types member vouchers into the vouchers screen by keyboard and checks the journal rows, the
 * balances shown and stored, and which vouchers may be recalled. The fixture adds member 5 and
 * keeps the codes of his advance and feed accounts; account 1 is cash throughout. typeVoucher goes
 * through the screen, post writes a row straight into the journal, and stored reads back the
 * balance kept for an account. The last test calls the rules for types, kinds and balances without
 * a screen.
 */
#include "MembersFixture.h"

#include "accounts/Journal.h"
#include "accounts/VoucherRules.h"
#include "core/screens/ScreenRegistry.h"
#include "members/MemberVouchers.h"
#include "members/Members.h"
#include "members/screens/MembersScreens.h"
#include "members/screens/frmVouchers.h"
#include "support/Modal.h"

#include <QComboBox>

namespace kovrel::test {
namespace {

using namespace membervoucher;

// The name a journal row must show beside account 1. The escapes keep the comparison independent
// of the encoding of this source.
const QString kCash = QString::fromUtf16(u"raoK \u00B3k^Sa\u00B4");
// Has to be the day the program takes for today: the first test compares it with the date the
// screen opens on, and post dates its rows with it so that a recall on that date finds them.
const QDate kToday(2026, 12, 19);

class VouchersScreenTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        members::MemberEntry e;
        e.memberNo = 5;
        // The apostrophe is deliberate: it would break a statement that put the name unescaped
        // into its SQL text.
        e.memberName = QStringLiteral("gaNapat O'Kar");
        e.animal = QStringLiteral("gaaya");
        e.paymentType = members::Cash;
        e.memberType = members::Producer;
        ASSERT_TRUE(members::addMember(db(), 1, e));
        advance = value(QStringLiteral("SELECT AccAdvanceNo FROM MembersMaster WHERE MemberNo = 5")).toLongLong();
        feed = value(QStringLiteral("SELECT AccKhadyaSaleNo FROM MembersMaster WHERE MemberNo = 5")).toLongLong();
        // 0 would mean that the member has no such account, and the posting tests would have
        // nothing to post to.
        ASSERT_GT(advance, 0);
        ASSERT_GT(feed, 0);
        // Read back from the table, so that the tests compare with the name as stored.
        name = value(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE MemberNo = 5")).toString();
    }

    // Within this class it hides the shared helper of the same name. It takes several rounds
    // because handling one event may post another, as a change of focus can.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    // Types over the text of the field that has the focus, which must be the one named, and presses Enter.
    static void enter(QWidget* field, const QString& text)
    {
        EXPECT_EQ(drive::focused(), field) << field->objectName().toStdString();
        drive::enter(field, text);
    }
    // A new voucher typed from the number on, saved by Enter on the new button.
    void typeVoucher(frmVouchers& s, const QString& type, const QString& kind, const QString& amount)
    {
        // The same button begins and ends the voucher: Return on it here opens a new one, and
        // Return on it at the end saves.
        s.CmdNew->setFocus();
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.MBDate);
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return); // the number stays
        enter(s.CmbVouType, type);
        enter(s.CmbNarration, kind);
        // Leaving the number field has to fill in the name, which the next check compares with the
        // stored one.
        enter(s.TxtCRCode, QStringLiteral("5"));
        EXPECT_EQ(s.CmbCRName->currentText(), name);
        drive::key(Qt::Key_Return);
        enter(s.txtAmount, amount);
        EXPECT_EQ(drive::focused(), s.CmdNew);
        drive::key(Qt::Key_Return);
    }
    // Skips the screen and its checks, so a test can choose the number, leave gaps, or store rows
    // of a type or document type that the screen does not handle. Debit comes before credit:
    // advance and 1 is cash paid out to the member.
    void post(qint64 number, qint64 dr, qint64 cr, double amount, const QString& type, const QString& documentType = {},
              const QString& kind = kAdvance)
    {
        JournalRow r;
        r.companyId = 1;
        r.number = number;
        r.date = kToday;
        r.drCode = dr;
        r.crCode = cr;
        r.amount = amount;
        r.voucherType = type;
        r.documentType = documentType;
        r.narration = kind;
        Journal::insertVoucher(db(), r);
    }
    double stored(qint64 code)
    {
        // The balance kept on the account's own row, not a sum over the journal, so it shows
        // whether saving, changing and deleting keep that figure up to date.
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
    }

    qint64 advance = 0;
    qint64 feed = 0;
    QString name;
};

TEST_F(VouchersScreenTest, ReceiptsAndPaymentsPostCashAgainstTheMembersAccountOfTheKind)
{
    // Needed before openModal, which asks for the screen by its name.
    registerMembersScreens();
    // Of these kinds only kCattleFeed goes to the feed account; kChaffCutter shares the advance
    // account.
    const struct {
        QString type;
        QString kind;
        bool feedAccount;
    } cases[] = {
        {QStringLiteral("jamaa"), kAdvance, false},
        {QStringLiteral("naavao"), kAdvance, false},
        {QStringLiteral("jamaa"), kChaffCutter, false},
        {QStringLiteral("naavao"), kCattleFeed, true},
    };
    // openModal does not return while the screen is open, so the checks are handed over beforehand
    // and run inside it. Without this flag the test would pass even if they had never been called.
    bool ran = false;
    onNextModal([&](QWidget* w) {
        ran = true;
        auto* s = qobject_cast<frmVouchers*>(w);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Vouchers"));
        EXPECT_EQ(s->MBDate->date(), kToday);
        EXPECT_FALSE(s->TxtTransID->isEnabled());
        // The number expected for the next voucher: the screen has to give out 1 to 4 in turn.
        int number = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.type.toStdString() + " " + c.kind.toStdString());
            typeVoucher(*s, c.type, c.kind, QStringLiteral("500"));
            ++number;
            const qint64 account = c.feedAccount ? feed : advance;
            const bool receipt = c.type == QLatin1String("jamaa");
            // Debit code and name come first, then credit. A receipt, "jamaa", debits cash and
            // credits the member, so case one reads 1 and cash, then the advance account and the
            // name. Case two, "naavao", has the two pairs the other way round.
            const QString expected = QStringList{"1",
                                                 QString::number(number),
                                                 "2026-12-19",
                                                 receipt ? "1" : QString::number(account),
                                                 receipt ? kCash : name,
                                                 receipt ? QString::number(account) : "1",
                                                 receipt ? name : kCash,
                                                 "500",
                                                 c.kind,
                                                 c.type,
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "0",
                                                 "",
                                                 "",
                                                 "2026-12-19",
                                                 "<null>",
                                                 "<null>"}
                                         .join('|');
            // value gives an empty text when the row is missing, so a voucher that was not saved
            // shows as a failed comparison and not as a crash.
            EXPECT_EQ(rowsOf(QStringLiteral("OtherPaymentReceipt")).value(number - 1).toStdString(),
                      expected.toStdString());
            // Back to rest, with the date kept.
            EXPECT_EQ(s->CmdNew->text(), QStringLiteral("&navaIna"));
            EXPECT_EQ(s->TxtTransID->text(), QStringLiteral("0"));
            EXPECT_EQ(s->CmbVouType->currentText(), QStringLiteral("jamaa"));
            EXPECT_EQ(s->TxtCRCode->text(), QStringLiteral("0"));
            EXPECT_EQ(s->txtAmount->text(), QStringLiteral("0"));
        }
        // Ends the modal loop, so that openModal can return.
        s->close();
    });
    EXPECT_TRUE(ScreenRegistry::openModal(QStringLiteral("frmVouchers")));
    EXPECT_TRUE(ran);
    // Cash: +500 -500 +500 -500; the advance account is credit-natured or not, it nets to the same.
    EXPECT_DOUBLE_EQ(stored(1), 0);
    // Only the fourth case touched the feed account. The sign depends on the nature of its group,
    // so the size alone is compared.
    EXPECT_DOUBLE_EQ(std::abs(stored(feed)), 500);
}

TEST_F(VouchersScreenTest, BalancesBeforeAndAfterTheVoucher)
{
    // Both vouchers debit the advance account on the same day, 500 and 100, which makes 600.
    // Number 2 is left free.
    post(1, advance, 1, 500, QStringLiteral("naavao"));
    post(3, advance, 1, 100, QStringLiteral("naavao"));
    const QString nature = value(QStringLiteral("SELECT Gr_CrDr FROM GroupMaster g JOIN AccountMaster a ON "
                                                "a.Ac_Gr_Name = g.Gr_Name WHERE a.Ac_Code = ?"),
                                 {advance})
                               .toString();
    // The balance is signed by the nature of the group: the same debits give -600 in a CR group
    // and 600 otherwise.
    const double sign = nature == QLatin1String("CR") ? -1 : 1;
    frmVouchers s;
    showScreen(s);
    s.CmdNew->setFocus();
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return);
    enter(s.CmbVouType, QStringLiteral("jamaa"));
    enter(s.CmbNarration, kAdvance);
    enter(s.TxtCRCode, QStringLiteral("5"));
    EXPECT_EQ(s.Label12->text(), plainNumber(sign * 600));
    drive::key(Qt::Key_Return);
    enter(s.txtAmount, QStringLiteral("200"));
    // A receipt of 200 brings the debt down: 600 becomes 400 under DR, and -600 becomes -400 under
    // CR.
    EXPECT_EQ(s.Label20->text(), plainNumber(balanceAfter(sign * 600, nature, QStringLiteral("jamaa"), 200)));

    // A recalled voucher counts only the lower numbers of its date.
    s.CmdCancel->click();
    // Lets the cancel finish before the focus moves on, or its late events could disturb the next
    // step.
    settle();
    s.CmdEdit->setFocus();
    drive::key(Qt::Key_Return);
    EXPECT_EQ(drive::focused(), s.TxtTransID);
    enter(s.TxtTransID, QStringLiteral("3"));
    EXPECT_EQ(s.CmbVouType->currentText(), QStringLiteral("naavao"));
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("5"));
    EXPECT_EQ(s.txtAmount->text(), QStringLiteral("100"));
    // Going through the member number again makes the screen work out the balance for the recalled
    // voucher.
    s.TxtCRCode->setFocus();
    settle();
    drive::key(Qt::Key_Return);
    // Only voucher 1 counts, so 500 is left. With voucher 3 itself included it would be 600, and
    // its 100 would be counted twice in the balance after it.
    EXPECT_EQ(s.Label12->text(), plainNumber(sign * 500));
}

TEST_F(VouchersScreenTest, ARecalledVoucherIsChangedOrDeletedByItsDateAndNumber)
{
    frmVouchers s;
    showScreen(s);
    typeVoucher(s, QStringLiteral("jamaa"), kAdvance, QStringLiteral("500"));
    ASSERT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 1);
    const double before = stored(advance);

    // The first Return opens the recall, the number then fetches the voucher, and a second Return
    // on the same button saves the change.
    s.CmdEdit->setFocus();
    drive::key(Qt::Key_Return);
    enter(s.TxtTransID, QStringLiteral("1"));
    enter(s.CmbVouType, QStringLiteral("naavao"));
    drive::key(Qt::Key_Return); // the kind stays
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return);
    enter(s.txtAmount, QStringLiteral("300"));
    s.CmdEdit->setFocus();
    drive::key(Qt::Key_Return);
    // Sections count from 0, so 3 to 9 are debit code and name, credit code and name, amount, kind
    // and type. Turning the receipt into a payment has to swap the two sides, not just change the
    // type.
    EXPECT_EQ(rowsOf(QStringLiteral("OtherPaymentReceipt")).value(0).section('|', 3, 9),
              QStringList({QString::number(advance), name, "1", kCash, "300", kAdvance, "naavao"}).join('|'));
    // The receipt of 500 is now a payment of 300, so the advance balance moves to the other side.
    EXPECT_NE(stored(advance), before);
    EXPECT_EQ(s.CmdEdit->text(), QStringLiteral("&badla"));

    s.CmdDelete->setFocus();
    drive::key(Qt::Key_Return);
    enter(s.TxtTransID, QStringLiteral("1"));
    s.CmdDelete->setFocus();
    drive::key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 0);
    // Deleting has to take the changed voucher out of both accounts; a balance not brought up to
    // date would still show the 300.
    EXPECT_DOUBLE_EQ(stored(advance), 0);
    EXPECT_DOUBLE_EQ(stored(1), 0);
}

TEST_F(VouchersScreenTest, OnlyItsOwnVouchersAreRecalled)
{
    // Three rows that are not this screen's and one that is. Number 3 has a type of its own but a
    // document type besides, so the type alone does not decide; number 4 has none and is accepted.
    post(1, 1, 7, 40, QString::fromUtf16(u"]Qaar iva\u00CBI"));
    post(2, 1, 7, 40, QStringLiteral("irsaIT"));
    post(3, advance, 1, 40, QStringLiteral("naavao"), QStringLiteral("]Qaar KrodI"));
    post(4, advance, 1, 40, QStringLiteral("naavao"));
    const struct {
        QString number;
        QString message;
    } cases[] = {
        {"1", "Sorry....This is Sale Transaction"},
        {"2", QString::fromUtf16(u"irsaIT  \u2013  badla krta yaonaar naahI.dusara naMbar Taka")},
        {"3", QString::fromUtf16(u"]Qaar KrodI  \u2013  badla krta yaonaar naahI.dusara naMbar Taka")},
        {"9", "Records not available of this ID"},
    };
    frmVouchers s;
    showScreen(s);
    s.CmdDelete->setFocus();
    drive::key(Qt::Key_Return);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        // Drops the messages of the case before, so that shownTexts holds one text only; batch
        // mode is then switched on afresh.
        MessageService::reset();
        MessageService::setBatchMode(true);
        s.TxtTransID->setFocus();
        settle();
        enter(s.TxtTransID, c.number);
        EXPECT_EQ(shownTexts(), QStringList{c.message});
        // A refused number must leave nothing recalled, or the next press of the delete button
        // would have a voucher to act on.
        EXPECT_FALSE(s.recalledNumber());
    }
    // The pick list holds this screen's own vouchers only; a pick brings its number and date back.
    ASSERT_TRUE(s.Frame1->isVisible());
    // Four rows are in the journal, and only number 4 may be listed.
    EXPECT_EQ(s.SrchGrid->rows(), 1);
    s.SrchGrid->setFocus();
    s.SrchGrid->setCurrentIndex(s.SrchGrid->model()->index(0, 0));
    drive::key(Qt::Key_Return);
    EXPECT_FALSE(s.Frame1->isVisible());
    EXPECT_EQ(drive::focused(), s.TxtTransID);
    EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("4"));
    // The refused rows survive a delete.
    drive::key(Qt::Key_Return);
    // The Return before this recalled number 4, so this one deletes it and the three refused rows
    // remain.
    s.CmdDelete->setFocus();
    drive::key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 3);
}

TEST_F(VouchersScreenTest, AMemberWithoutAnAccountOfTheKindIsRefused)
{
    // 0 stands for no account. The advance account is left in place, so the refusal depends on the
    // kind of voucher and not on the member.
    db().exec(QStringLiteral("UPDATE MembersMaster SET AccKhadyaSaleNo = 0 WHERE MemberNo = 5"));
    frmVouchers s;
    showScreen(s);
    // The fields still accept the whole voucher; the refusal comes with the Return that should
    // save it, and the journal stays empty.
    typeVoucher(s, QStringLiteral("naavao"), kCattleFeed, QStringLiteral("80"));
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("This member has no account for this kind of voucher; nothing is saved.")});
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 0);
    // An unknown member number is named in the message and put back to 0.
    MessageService::reset();
    MessageService::setBatchMode(true);
    s.TxtCRCode->setFocus();
    settle();
    enter(s.TxtCRCode, QStringLiteral("77"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("77 yaa naMbarcaI maahItI naahI.dusara naMbar Taka")});
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("0"));
}

TEST(MemberVoucherRules, TypesKindsAndBalances)
{
    for (const char* w : {"jamaa", "naavao"})
        EXPECT_TRUE(isType(QString::fromLatin1(w)));
    // The match is exact: a capital letter, a leading blank, another document's word and empty
    // text are all refused.
    for (const char* w : {"Jamaa", " jamaa", "irsaIT", ""})
        EXPECT_FALSE(isType(QString::fromLatin1(w)));
    for (const QString& k : {kAdvance, kChaffCutter, kCattleFeed})
        EXPECT_TRUE(isKind(k));
    EXPECT_FALSE(isKind(QStringLiteral("KaV ")));
    // All start from 500 and move by 200. "jamaa" lowers a DR balance to 300 and raises a CR one
    // to 700, and "naavao" does the reverse. An empty nature is treated like DR.
    const struct {
        QString nature;
        QString type;
        double after;
    } cases[] = {
        {"DR", "jamaa", 300}, {"DR", "naavao", 700}, {"CR", "jamaa", 700}, {"CR", "naavao", 300}, {"", "jamaa", 300}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(balanceAfter(500, c.nature, c.type, 200), c.after) << c.nature.toStdString();
    // The result may pass through zero and is not held there: 100 less 200 gives -100.
    EXPECT_DOUBLE_EQ(balanceAfter(100, "DR", "jamaa", 200), -100);
}

} // namespace
} // namespace kovrel::test
