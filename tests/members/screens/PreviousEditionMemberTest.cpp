/*
 * Runs the member screen and the member functions with the version text set to "Ver 2.0" and
 * checks what an add, a modify and a delete then write and what they leave alone. Tests seed rows
 * through addWithRecords or plain SQL, act through simulated clicks and keys, and read the tables
 * back. The fixture sets the version once the program has started and before a screen is made. A
 * question the screen will ask has its answer queued ahead of the action that asks it. The last
 * test repeats the modify under "Ver 4.5", so that the two results can be set side by side.
 */
#include "MembersFixture.h"

#include "members/Members.h"
#include "members/screens/frmMembers.h"

namespace kovrel::test {

namespace {

const QString kCow = QStringLiteral("gaaya");
// The add test types 2 for the payment type and expects exactly this text in the PaymentType
// column, so the spelling, caret included, is data and not a label.
const QString kBank = QStringLiteral("ba^nk");

// The older register's columns end at BuffClosingLits; these follow it.
const char* const kLaterColumns[] = {
    "FixFatCow",   "FixSnfCow",  "FixFatBuff", "FixSnfBuff",        "BranchName",   "PayTo",           "RTGS",
    "IFSC",        "MemberType", "AccThevNo",  "AccDudhPurchaseNo", "AccAdvanceNo", "AccKhadyaSaleNo", "AccDudhSaleNo",
    "FixTransport"};

// The member screen as KovrelVer2 runs it.
class PreviousEditionMemberTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // Comes after the base SetUp, which starts the program up, and before any screen exists. A
        // test for the other edition overwrites it before it makes its screen.
        runtime().gVersionText = QStringLiteral("Ver 2.0");
    }
    // Fills only what the tests need and leaves the rest at the defaults of MemberEntry. The city
    // differs from the 'juna' that addWithRecords writes, so a centre that was copied can be told
    // from one left alone.
    members::MemberEntry entry(qint64 no, const QString& name)
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = kCow;
        e.paymentType = QStringLiteral("raoK");
        e.city = QStringLiteral("gaava");
        return e;
    }
    // A member with a pouring of another centre, an older payment, an older voucher, a bill and a feed bill.
    void addWithRecords(qint64 no, const QString& name, bool withAccounts)
    {
        const members::MemberEntry e = entry(no, name);
        // withAccounts picks the main edition's add, which fills account numbers such as
        // AccAdvanceNo; the older add leaves those columns NULL. ASSERT_TRUE returns from this
        // helper only, which is why the helper has to be void.
        ASSERT_TRUE(withAccounts ? members::addMember(db(), 1, e) : members::previousedition::addMember(db(), 1, e));
        db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, MemberNo, MemberName, City) VALUES "
                                 "(1, ?, ?, 'juna')"),
                  {no, name});
        db().exec(QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, MemberName) VALUES (1, ?, ?)"),
                  {no, name});
        // This row knows the member by name alone, with no number, so the modify test looks it up
        // through DAccountName.
        db().exec(QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, DAccountName, CAccountName) VALUES "
                                 "(1, ?, 'raoK')"),
                  {name});
        // These rows hold just the number. A rename has nothing to change in them; they are here
        // for the delete test.
        for (const char* t : {"TransactionsDetails", "AdvanceReceipt", "MilkPaymentsDetails"})
            db().exec(QStringLiteral("INSERT INTO %1 (CompanyId, MemberNo) VALUES (1, ?)").arg(QLatin1String(t)), {no});
        db().exec(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, MemberNo, MemberName, City) VALUES "
                                 "(1, ?, ?, 'juna')"),
                  {no, name});
        // The member's number sits in Out_Party_Code here and the row names no company, unlike the
        // rows above.
        db().exec(QStringLiteral("INSERT INTO OutwardMaster (Out_Party_Code, Out_Party_Name) VALUES (?, ?)"),
                  {no, name});
    }
    // The click enters the mode of the button, and the number with Return recalls the member.
    // Nothing is changed yet: the caller presses the same button again to carry the action out.
    void showMember(frmMembers& s, QPushButton* mode, qint64 no)
    {
        drive::click(mode);
        drive::typeInto(s.txtMemberNo, QString::number(no));
        drive::key(Qt::Key_Return);
    }
    // Adds up the later columns that are not NULL, so a member with one row gives 0 to 15. A 0 or
    // an empty text counts as set. A number without a row gives 0 as well, so a caller expecting 0
    // should first know that the row exists.
    int laterColumnsSet(qint64 no)
    {
        int set = 0;
        // The column name goes into the SQL text because a placeholder can stand for a value only;
        // the number is bound.
        for (const char* c : kLaterColumns)
            set += count(QStringLiteral("MembersMaster"),
                         QStringLiteral("MemberNo = ? AND %1 IS NOT NULL").arg(QLatin1String(c)), {no});
        return set;
    }
};

// The older save asks, after the number, only for the name, the animal and the payment type.
TEST(PreviousEditionMemberChecks, TheOlderSaveAsksForFewerFields)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing; they may still use
        // kBank, which has static storage.
        void (*change)(members::MemberEntry&);
        members::Field current;
        members::Field older;
    };
    // Each change spoils one field of a complete entry, and None means that the entry passes. A
    // payment type of one blank or a name of two blanks counts as missing, just like empty text.
    const Case cases[] = {
        {"bank member without RTGS", [](members::MemberEntry& e) { e.paymentType = kBank; }, members::Field::Rtgs,
         members::Field::None},
        {"no member type", [](members::MemberEntry& e) { e.memberType.clear(); }, members::Field::MemberType,
         members::Field::None},
        {"no payment type", [](members::MemberEntry& e) { e.paymentType = QStringLiteral(" "); },
         members::Field::PaymentType, members::Field::PaymentType},
        {"no animal", [](members::MemberEntry& e) { e.animal.clear(); }, members::Field::Animal,
         members::Field::Animal},
        {"no name", [](members::MemberEntry& e) { e.memberName = QStringLiteral("  "); }, members::Field::MemberName,
         members::Field::MemberName},
        {"no number", [](members::MemberEntry& e) { e.memberNo = 0; }, members::Field::MemberNo,
         members::Field::MemberNo},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that a field spoilt by one case is whole again in the next.
        members::MemberEntry e;
        e.memberNo = 3;
        e.memberName = QStringLiteral("rama");
        e.animal = kCow;
        e.paymentType = QStringLiteral("raoK");
        c.change(e);
        EXPECT_EQ(members::firstMissingField(e), c.current) << c.what;
        EXPECT_EQ(members::previousedition::firstMissingField(e), c.older) << c.what;
    }
}

// A bank member typed in without RTGS: the older row holds its 24 columns, no account and no
// settings row is made, and the fields the older register lacks are not on the screen.
TEST_F(PreviousEditionMemberTest, AnAddWritesTheOlderColumnsOnly)
{
    db().exec(QStringLiteral("INSERT INTO BankMaster (CompanyId, BankName) VALUES (1, 'SBI')"));
    // Same member number, other company. The last check of the test expects this row alone and
    // unchanged, which shows both that no row was made for company 1 and that the one of company 2
    // was not touched.
    db().exec(
        QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport) VALUES (2, 1, 5)"));
    const int accountsBefore = count(QStringLiteral("AccountMaster"));
    frmMembers s;
    showScreen(s);
    // isVisible is false for all children of a window that is not shown, so this check means
    // something only after showScreen.
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmbMemberType, s.cmbFixTransport, s.txtFixSnfCow,
                                                      s.txtFixSnfBuff, s.Command1})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    drive::click(s.cmdAdd);
    // Leaves the number as the screen offers it; the row is read back below as member 1.
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("rama"));
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return); // the mobile number
    // Stops the test if the walk through the fields went astray, as the keys that follow would
    // land in the wrong field.
    ASSERT_EQ(QApplication::focusWidget(), s.txtAnimal);
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    // Picks the payment type stored as kBank, which brings up the bank name and account number but
    // not the four later bank fields.
    drive::keys(QStringLiteral("2"));
    drive::key(Qt::Key_Return);
    EXPECT_TRUE(s.ComboBankName->isVisible());
    EXPECT_TRUE(s.txtBankAccountNo->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmbBranchName, s.cmbPayTo, s.txtRTGS, s.txtIFSC})
        EXPECT_FALSE(w->isVisible());
    drive::typeInto(s.ComboBankName, QStringLiteral("SBI"));
    drive::typeInto(s.txtBankAccountNo, QStringLiteral("12345"));
    drive::click(s.cmdAdd);

    // No message means that the bank member passed without RTGS, the field which the main
    // edition's check would have named.
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&navaIna"));
    const auto row = db().record(QStringLiteral("SELECT * FROM MembersMaster WHERE MemberNo = 1"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(QStringLiteral("MemberName")).toString(), QStringLiteral("rama"));
    EXPECT_EQ(row->value(QStringLiteral("PaymentType")).toString(), kBank);
    EXPECT_EQ(row->value(QStringLiteral("BankName")).toString(), QStringLiteral("SBI"));
    EXPECT_EQ(row->value(QStringLiteral("BankAccountNo")).toString(), QStringLiteral("12345"));
    EXPECT_EQ(row->value(QStringLiteral("ClosingDorC")).toString(), QStringLiteral("C"));
    // The last of the older columns: a value here shows that the row was filled up to its end.
    EXPECT_FALSE(row->value(QStringLiteral("BuffClosingLits")).isNull());
    EXPECT_EQ(laterColumnsSet(1), 0);
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), accountsBefore);
    EXPECT_EQ(rowsOf(QStringLiteral("MembersPersonalSetting")).join(QLatin1Char('\n')).toStdString(),
              "2|1|5|0|0|0|0|0|0|0|0|0|0|0|0|0|<null>|<null>|<null>|<null>");
}

// A rename carries the name into the pourings, older payments and older journal only; the older
// register makes no account, copies no centre and leaves bills and feed bills alone.
TEST_F(PreviousEditionMemberTest, AModifyRewritesTheOlderColumnsAndCopiesOnlyTheName)
{
    addWithRecords(1, QStringLiteral("rama"), false);
    // Taken after the member was added, so a difference later can come from the modify alone.
    const int accountsBefore = count(QStringLiteral("AccountMaster"));
    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdMod, 1);
    // Shows that the recall worked before the name is typed over.
    ASSERT_EQ(s.ComboMemberName->currentText(), QStringLiteral("rama"));
    drive::typeInto(s.ComboMemberName, QStringLiteral("raama"));
    // Has to be queued before the click, since the question is asked while the click is being
    // handled.
    MessageService::queueAnswer(true);
    drive::click(s.cmdMod);
    ASSERT_EQ(s.cmdMod->text(), QStringLiteral("ba&dla"));

    const QString renamed = QStringLiteral("raama");
    for (const char* t : {"MembersMaster", "MilkCollections", "MilkPayments"})
        EXPECT_EQ(
            value(QStringLiteral("SELECT MemberName FROM %1 WHERE MemberNo = 1").arg(QLatin1String(t))).toString(),
            renamed)
            << t;
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster"), QStringLiteral("DAccountName = ?"), {renamed}), 1);
    // Still 'rama' and 'juna' run together, so neither the name nor the centre of the bill was
    // rewritten.
    EXPECT_EQ(value(QStringLiteral("SELECT MemberName || City FROM DudhBillTable")).toString(),
              QStringLiteral("ramajuna"));
    EXPECT_EQ(value(QStringLiteral("SELECT Out_Party_Name FROM OutwardMaster")).toString(), QStringLiteral("rama"));
    // The member's own city is 'gaava'; had the centre been copied, that would stand here.
    EXPECT_EQ(value(QStringLiteral("SELECT City FROM MilkCollections")).toString(), QStringLiteral("juna"));
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), accountsBefore);
    EXPECT_EQ(laterColumnsSet(1), 0);
}

// The older delete stops before the journal: a member's vouchers stay on his accounts, which stay
// too. His settings row goes with him, or a later member given his number would take it over.
TEST_F(PreviousEditionMemberTest, ADeleteKeepsTheJournalAndTakesTheSettingsRow)
{
    // Both members come from the main edition's add, so there are accounts and settings rows that
    // the delete has to tell apart. Member 2 shows that it keeps to one number.
    addWithRecords(1, QStringLiteral("rama"), true);
    addWithRecords(2, QStringLiteral("shama"), true);
    // Read before the delete, because the member's row that holds this number goes with him.
    const qint64 advance =
        value(QStringLiteral("SELECT AccAdvanceNo FROM MembersMaster WHERE MemberNo = 1")).toLongLong();
    db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                             "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_VoucherType) VALUES (1, 1, "
                             "'2026-05-01', 1, 'raoK', ?, 'rama', 10, 'jamaa')"),
              {advance});
    frmMembers s;
    showScreen(s);
    showMember(s, s.cmdDel, 1);
    ASSERT_EQ(QApplication::focusWidget(), s.cmdDel);
    MessageService::queueAnswer(true);
    drive::key(Qt::Key_Return);

    EXPECT_EQ(s.cmdDel->text(), QStringLiteral("&KaoDNao"));
    // Number 1 is gone from each table and number 2 keeps its one row. The settings rows were made
    // by members::addMember, since addWithRecords inserts none itself.
    for (const char* t : {"MembersMaster", "MilkCollections", "MilkPayments", "TransactionsDetails", "AdvanceReceipt",
                          "MilkPaymentsDetails", "MembersPersonalSetting"}) {
        EXPECT_EQ(count(QLatin1String(t), QStringLiteral("MemberNo = 1")), 0) << t;
        EXPECT_EQ(count(QLatin1String(t), QStringLiteral("MemberNo = 2")), 1) << t;
    }
    // Two were seeded, one for each member's name, so one has gone, while the voucher in
    // OtherPaymentReceipt below stays.
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster")), 1);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_CR_Code = ?"), {advance}), 1);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("MemberNo = 1")), 6);
}

// The main edition keeps its fields and its fuller modify.
TEST_F(PreviousEditionMemberTest, TheMainEditionKeepsItsFieldsAndCopies)
{
    runtime().gVersionText = QStringLiteral("Ver 4.5");
    // The older add is used on purpose: the member starts without accounts, and the modify has to
    // supply them.
    addWithRecords(1, QStringLiteral("rama"), false);
    frmMembers s;
    showScreen(s);
    for (QWidget* w : std::initializer_list<QWidget*>{s.cmbMemberType, s.cmbFixTransport, s.Command1})
        EXPECT_TRUE(w->isVisible());
    showMember(s, s.cmdMod, 1);
    drive::typeInto(s.ComboMemberName, QStringLiteral("raama"));
    MessageService::queueAnswer(true);
    drive::click(s.cmdMod);
    // Name and centre are both copied, 'raama' and 'gaava', where the older modify leaves
    // 'ramajuna'.
    EXPECT_EQ(value(QStringLiteral("SELECT MemberName || City FROM DudhBillTable")).toString(),
              QStringLiteral("raamagaava"));
    EXPECT_EQ(value(QStringLiteral("SELECT City FROM MilkCollections")).toString(), QStringLiteral("gaava"));
    // The member had no accounts before, so these five were made by the modify.
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("MemberNo = 1")), 5);
    EXPECT_EQ(laterColumnsSet(1) > 0, true);
}

} // namespace

} // namespace kovrel::test
