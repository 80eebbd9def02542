#include "MembersFixture.h"

#include "accounts/Journal.h"
#include "accounts/LedgerAccounts.h"
#include "accounts/AccountBalances.h"
#include "members/MemberVouchers.h"
#include "members/Members.h"
#include "members/screens/frmMembers.h"

namespace kovrel::test {

namespace {

const QString kJamaa = QStringLiteral("jamaa");
const QString kNaavao = QStringLiteral("naavao");

// Two members, 1 and 2. Member number 1 is also the code of the cash account, so rows of the cash
// account carry the same code as the member's number.
class MemberChangeTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        for (const auto& [no, name] : {std::pair{1, QStringLiteral("rama")}, std::pair{2, QStringLiteral("shama")}}) {
            members::MemberEntry e;
            e.memberNo = no;
            e.memberName = name;
            e.animal = QStringLiteral("gaaya");
            e.paymentType = QStringLiteral("raoK");
            e.city = QStringLiteral("gaava");
            ASSERT_TRUE(members::addMember(db(), 1, e));
            db().exec(
                QStringLiteral("INSERT INTO MilkCollections (CompanyId, MemberNo, MemberName, City, Amount) VALUES "
                               "(1, ?, ?, 'gaava', 100)"),
                {no, name});
            db().exec(QStringLiteral(
                          "INSERT INTO MilkPayments (CompanyId, MemberNo, MemberName, NetAmount) VALUES (1, ?, ?, 40)"),
                      {no, name});
            db().exec(
                QStringLiteral(
                    "INSERT INTO TransactionsMaster (CompanyId, DAccountName, CAccountName) VALUES (1, ?, 'raoK')"),
                {name});
            for (const char* t : {"TransactionsDetails", "AdvanceReceipt", "MilkPaymentsDetails"})
                db().exec(
                    QStringLiteral("INSERT INTO %1 (CompanyId, MemberNo, AdvanceType, Amount) VALUES (1, ?, 'x', 5)")
                        .arg(QLatin1String(t)),
                    {no});
            db().exec(
                QStringLiteral(
                    "INSERT INTO DudhBillTable (CompanyId, MemberNo, MemberName, City) VALUES (1, ?, ?, 'gaava')"),
                {no, name});
            db().exec(QStringLiteral("INSERT INTO OutwardMaster (Out_Party_Code, Out_Party_Name) VALUES (?, ?)"),
                      {no, name});
            // The member's own vouchers: received from the member, and paid to the member.
            memberVoucher(kJamaa, no, 10);
            memberVoucher(kNaavao, no, 20);
        }
        // A ledger row of the cash account (code 1) and one against member 1's deposit account.
        journal(QStringLiteral("pomaonT"), 2, 1, 30);
        journal(QStringLiteral("jana-la"), 1, deposit(1), 40);
        db().exec(QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo) VALUES (2, 1)"));
    }
    void journal(const QString& type, qint64 dr, qint64 cr, double amount)
    {
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_VoucherType) "
                           "VALUES (1, ?, '2026-05-01', ?, 'dr', ?, 'cr', ?, ?)"),
            {Journal::nextNumber(db(), QDate(2026, 5, 1)), dr, cr, amount, type});
    }
    qint64 deposit(qint64 member)
    {
        return value(QStringLiteral("SELECT AccThevNo FROM MembersMaster WHERE MemberNo = ?"), {member}).toLongLong();
    }
    qint64 advance(qint64 member)
    {
        return value(QStringLiteral("SELECT AccAdvanceNo FROM MembersMaster WHERE MemberNo = ?"), {member})
            .toLongLong();
    }
    // An advance voucher of the general voucher screen, through its own writer.
    void memberVoucher(const QString& type, qint64 member, double amount)
    {
        membervoucher::Entry e;
        e.companyId = 1;
        e.date = QDate(2026, 5, 1);
        e.number = Journal::nextNumber(db(), e.date);
        e.type = type;
        e.kind = membervoucher::kAdvance;
        e.memberAccount = advance(member);
        e.memberName =
            value(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE MemberNo = ?"), {member}).toString();
        e.cashName = kCash;
        e.amount = amount;
        ASSERT_GT(e.memberAccount, 0);
        Journal::insertVoucher(db(), membervoucher::rowOf(e));
    }
    const QString kCash = QStringLiteral("raoK \u00B3k^Sa\u00B4");
    // Opens the mode, names the member by number and leaves the number box.
    void showMember(frmMembers& s, QPushButton* mode, qint64 no)
    {
        drive::click(mode);
        drive::typeInto(s.txtMemberNo, QString::number(no));
        drive::key(Qt::Key_Return);
    }
};

TEST_F(MemberChangeTest, DeletingRemovesTheMembersRecordsAndNothingOfOtherMembersOrAccounts)
{
    // The accounts stay; only the balances of those the deleted vouchers stood on move.
    const QString accounts = QStringLiteral("SELECT group_concat(Ac_Code || '|' || Ac_Name, ',') FROM (SELECT * FROM "
                                            "AccountMaster ORDER BY Ac_Code)");
    const QString accountsBefore = value(accounts).toString();
    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdDel, 1);
    ASSERT_EQ(s.ComboMemberName->currentText(), QStringLiteral("rama"));
    ASSERT_EQ(QApplication::focusWidget(), s.cmdDel);
    MessageService::queueAnswer(true);
    drive::key(Qt::Key_Return);

    EXPECT_EQ(s.cmdDel->text(), QStringLiteral("&KaoDNao"));
    for (const char* t : {"MembersMaster", "MilkCollections", "MilkPayments", "TransactionsDetails", "AdvanceReceipt",
                          "MilkPaymentsDetails"}) {
        EXPECT_EQ(count(QLatin1String(t), QStringLiteral("MemberNo = 1")), 0) << t;
        EXPECT_EQ(count(QLatin1String(t), QStringLiteral("MemberNo = 2")), 1) << t;
    }
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster")), 1);
    EXPECT_EQ(count(QStringLiteral("MembersPersonalSetting"), QStringLiteral("MemberNo = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("MembersPersonalSetting"), QStringLiteral("MemberNo = 2")), 1);
    // Only member 1's two vouchers go; the cash account's rows with code 1, member 2's vouchers and
    // the journal row against member 1's deposit account stay.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 4);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Amount IN (10, 20)")), 2);
    EXPECT_EQ(value(accounts).toString(), accountsBefore);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 2);
    EXPECT_EQ(count(QStringLiteral("OutwardMaster")), 2);
}

// Member numbers and account codes are counted apart, so a member's number can be another member's
// account code: a delete takes the vouchers whose member side is the deleted member's own account.
TEST_F(MemberChangeTest, ADeleteTakesOnlyTheMembersOwnVouchersWhereNumbersAndCodesCollide)
{
    // A third member whose number is member 1's advance account.
    const qint64 third = advance(1);
    ASSERT_GT(third, 2);
    members::MemberEntry e;
    e.memberNo = third;
    e.memberName = QStringLiteral("tisra");
    e.animal = QStringLiteral("gaaya");
    e.paymentType = QStringLiteral("raoK");
    ASSERT_TRUE(members::addMember(db(), 1, e));
    memberVoucher(kJamaa, third, 50);
    memberVoucher(kNaavao, third, 60);
    // A ledger voucher of the account whose code is the third member's number.
    journal(QStringLiteral("jana-la"), third, 1, 70);
    const QString amounts = QStringLiteral("SELECT group_concat(a, ',') FROM (SELECT CAST(OPR_Amount AS INTEGER) a "
                                           "FROM OtherPaymentReceipt ORDER BY a)");
    ASSERT_EQ(value(amounts).toString(), QStringLiteral("10,10,20,20,30,40,50,60,70"));

    const struct {
        qint64 deleted;
        const char* left; // the amounts of the journal rows that stay
    } cases[] = {
        {1, "10,20,30,40,50,60,70"},
        {2, "10,20,30,40,50,60,70"},
        {third, "10,10,20,20,30,40,70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        Transaction t(db()); // rolled back at the end of the case
        const QString name =
            value(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE MemberNo = ?"), {c.deleted}).toString();
        const qint64 own = advance(c.deleted);
        ASSERT_TRUE(members::deleteMember(db(), 1, c.deleted, name));
        EXPECT_EQ(value(amounts).toString().toStdString(), c.left);
        // The stored balances of the cash account and the member's own account follow the journal.
        for (const qint64 code : {qint64(1), own}) {
            const double stored =
                value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
            EXPECT_DOUBLE_EQ(stored, UpdateAccountClosingBalance(db(), code).balance) << code;
        }
    }
}

// A member voucher posts to the member's own account, so that account is in use and stays.
TEST_F(MemberChangeTest, AnAccountOfAMemberVoucherCannotBeDeleted)
{
    const qint64 own = advance(2);
    ASSERT_EQ(
        count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_DR_Code = ? OR OPR_CR_Code = ?"), {own, own}),
        2);
    EXPECT_EQ(LedgerAccounts::deleteAccount(db(), own), LedgerAccounts::Result::InJournal);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = ?"), {own}), 1);
    EXPECT_EQ(advance(2), own);
}

TEST_F(MemberChangeTest, NoToTheQuestionDeletesNothing)
{
    const QStringList before = rowsOf(QStringLiteral("OtherPaymentReceipt")) + rowsOf(QStringLiteral("MembersMaster"));
    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdDel, 1);
    MessageService::queueAnswer(false);
    drive::click(s.cmdDel);
    EXPECT_EQ(rowsOf(QStringLiteral("OtherPaymentReceipt")) + rowsOf(QStringLiteral("MembersMaster")), before);
    EXPECT_EQ(s.cmdDel->text(), QStringLiteral("&KaoDNao"));
}

// The member shown went from the register (another station deleted him): the delete says so.
TEST_F(MemberChangeTest, ADeleteOfAMemberNoLongerThereSaysSo)
{
    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdDel, 1);
    db().exec(QStringLiteral("DELETE FROM MembersMaster WHERE MemberNo = 1"));
    MessageService::queueAnswer(true);
    drive::click(s.cmdDel);
    ASSERT_FALSE(MessageService::shown().isEmpty());
    EXPECT_EQ(MessageService::shown().last().text,
              QStringLiteral("The member was not deleted: the member shown is no longer in the register."));
    EXPECT_EQ(MessageService::shown().last().kind, MessageService::Kind::Plain);
}

TEST_F(MemberChangeTest, ModifyingCarriesTheNewNameAndCentreWhereTheyAreCopied)
{
    const qint64 thev = deposit(1);
    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdMod, 1);
    ASSERT_EQ(s.ComboMemberName->currentText(), QStringLiteral("rama"));
    ASSERT_FALSE(s.txtMemberNo->isEnabled());
    drive::typeInto(s.ComboMemberName, QStringLiteral(" raama  "));
    MessageService::queueAnswer(true);
    drive::click(s.cmdMod);
    ASSERT_EQ(s.cmdMod->text(), QStringLiteral("ba&dla"));

    const QString renamed = QStringLiteral("raama");
    EXPECT_EQ(value(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE MemberNo = 1")).toString(), renamed);
    for (const char* t : {"MilkCollections", "MilkPayments", "DudhBillTable"})
        EXPECT_EQ(
            value(QStringLiteral("SELECT MemberName FROM %1 WHERE MemberNo = 1").arg(QLatin1String(t))).toString(),
            renamed)
            << t;
    EXPECT_EQ(value(QStringLiteral("SELECT Out_Party_Name FROM OutwardMaster WHERE Out_Party_Code = 1")).toString(),
              renamed);
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster"), QStringLiteral("DAccountName = ?"), {renamed}), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ?"), {thev}).toString(),
              renamed + QStringLiteral("\u00b3zova\u00b4"));
    // The journal row of the deposit account takes the new name and the member's number.
    EXPECT_EQ(
        value(QStringLiteral("SELECT OPR_CR_Name || '|' || MemberNo FROM OtherPaymentReceipt WHERE OPR_CR_Code = ?"),
              {thev})
            .toString(),
        renamed + QStringLiteral("\u00b3zova\u00b4|1"));
    // The grocery-credit account keeps its name; the other member keeps everything.
    EXPECT_EQ(
        count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Name = ?"), {QStringLiteral("ramaikraNaa ]QaarI")}),
        1);
    for (const char* t : {"MilkCollections", "MilkPayments", "DudhBillTable"})
        EXPECT_EQ(
            value(QStringLiteral("SELECT MemberName FROM %1 WHERE MemberNo = 2").arg(QLatin1String(t))).toString(),
            QStringLiteral("shama"))
            << t;
    // His own member vouchers show his new name on his side and keep the cash account's on the other;
    // the other member's keep his.
    const QString sides = QStringLiteral("SELECT group_concat(OPR_DR_Name || '|' || OPR_CR_Name, ',') FROM (SELECT * "
                                         "FROM OtherPaymentReceipt WHERE OPR_VoucherType IN ('jamaa', 'naavao') AND "
                                         "(OPR_DR_Code = ? OR OPR_CR_Code = ?) ORDER BY OPR_TransactionID)");
    EXPECT_EQ(value(sides, {advance(1), advance(1)}).toString().toStdString(),
              (kCash + "|raama,raama|" + kCash).toStdString());
    EXPECT_EQ(value(sides, {advance(2), advance(2)}).toString().toStdString(),
              (kCash + "|shama,shama|" + kCash).toStdString());
}

// Outside edition "PS" a member saved before any centre existed takes the first centre when modified;
// a stored centre is kept, and the "PS" edition's open box is left as stored.
TEST_F(MemberChangeTest, AMemberWithoutACentreTakesTheFirstWhenModified)
{
    db().exec(QStringLiteral("DELETE FROM CityMaster"));
    db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyId, CityName) VALUES (1, 'gaava'), (1, 'Aaya-')"));
    struct Case {
        const char* edition;
        const char* stored;
        const char* saved;
    };
    const Case cases[] = {{"", "", "Aaya-"}, {"", "gaava", "gaava"}, {"PS", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + "/" + c.stored);
        runtime().gEditionCode = QString::fromLatin1(c.edition);
        db().exec(QStringLiteral("UPDATE MembersMaster SET City = ? WHERE MemberNo = 2"),
                  {QString::fromLatin1(c.stored)});
        frmMembers s;
        showScreen(s);
        showMember(s, s.cmdMod, 2);
        EXPECT_EQ(s.ComboCity->currentText(), QString::fromLatin1(c.saved));
        MessageService::queueAnswer(true);
        drive::click(s.cmdMod);
        EXPECT_EQ(value(QStringLiteral("SELECT City FROM MembersMaster WHERE MemberNo = 2")).toString(),
                  QString::fromLatin1(c.saved));
    }
}

// The save acts only on the member the screen has shown, and a cleared screen forgets it.
TEST_F(MemberChangeTest, ASaveWithoutAShownMemberChangesNothing)
{
    const QStringList before = rowsOf(QStringLiteral("MembersMaster")) + rowsOf(QStringLiteral("MilkCollections"));
    members::MemberEntry e;
    e.memberNo = 7;
    e.memberName = QStringLiteral("navaa");
    e.animal = QStringLiteral("gaaya");
    e.paymentType = QStringLiteral("raoK");
    EXPECT_EQ(members::modifyMember(db(), 1, e, 0, QStringLiteral("rama")).outcome, members::Outcome::NotShown);
    EXPECT_EQ(members::modifyMember(db(), 1, e, 7, QStringLiteral("rama")).outcome, members::Outcome::NotShown);
    e.memberNo = 1;
    EXPECT_EQ(members::modifyMember(db(), 1, e, 2, QStringLiteral("shama")).outcome, members::Outcome::NotShown);
    EXPECT_EQ(members::deleteMember(db(), 1, 1, QStringLiteral("shama")).outcome, members::Outcome::NotShown);
    EXPECT_EQ(rowsOf(QStringLiteral("MembersMaster")) + rowsOf(QStringLiteral("MilkCollections")), before);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("MemberNo = 7")), 0);

    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdMod, 1);
    drive::click(s.CmdCancel);
    EXPECT_EQ(s.shownMemberNo(), 0);
}

// A statement failing part-way leaves nothing of the add behind.
} // namespace

} // namespace kovrel::test
