#include "BillingFixture.h"
#include "accounts/AccountBalances.h"
#include "billing/BillStore.h"
#include "billing/DayLines.h"
#include "core/AmountInWords.h"
#include "engine/Rows.h"

namespace kovrel::test {
namespace {

using namespace billing;

class BillSaveTest : public BillingTest {
protected:
    // The single bill as the operator leaves each deduction field and reaches the totals.
    SaveResult prepareAndSave(qint64 no, bool withPostings = true)
    {
        const auto member = LoadBillMember(db(), 1, no);
        Bill bill;
        EXPECT_EQ(PrepareMemberBill(db(), 1, *member, from, to, {}, bill), Prepared::Bill);
        for (int k = 1; k <= 4; ++k)
            DeductionLeft(bill, k, {});
        return saveBill(db(), bill, *member, withPostings);
    }
};

// Both hand-worked bills: their two rows, their postings numbered after the date's voucher, the words.
TEST_F(BillSaveTest, HandWorkedBillsAndTheirPostings)
{
    handWorkedSociety();
    EXPECT_EQ(prepareAndSave(5).billNo, 1);
    EXPECT_EQ(prepareAndSave(6).billNo, 2);
    EXPECT_EQ(billRows(), expectedBills());
    EXPECT_EQ(naveRows(), expectedNave());
    EXPECT_EQ(postings(), expectedPostings());
    EXPECT_EQ(value(QStringLiteral("SELECT RsInWords FROM DudhBillTable WHERE TranId = 1")).toString(),
              AmountInWords(db(), QStringLiteral("442")) + QStringLiteral(" $pyao f@t"));
    EXPECT_EQ(value(QStringLiteral("SELECT Address || '|' || City || '|' || MemberName FROM DudhBillTable WHERE "
                                   "TranId = 2"))
                  .toString(),
              QStringLiteral("9876543210|gaava|gaNoSa"));
    // Each posting's debit equals its credit; the member's milk account ends at the net bill.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"),
                           {ramaAccounts.dudhPurchaseAccount})
                         .toDouble(),
                     1007 - 565.25);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = 4")).toDouble(), 15);
}

// The stored balances a bill save leaves on the accounts it posted to are those the journal gives,
// to the paisa, also when a posting or the history holds a part of a paisa; an account it did not post
// to keeps its stored balance, even a wrong one; a posted account is moved by its postings, so a save
// does not sum the account's history again.
TEST_F(BillSaveTest, ASaveMovesOnlyItsAccountsAndKeepsThemEqualToTheJournal)
{
    struct Case {
        const char* name;
        double historyFraction;   // a voucher on the member's milk account before the bill
        double deductionFraction; // added to head 1's deduction
    };
    const Case cases[] = {
        {"whole paise", 0, 0},
        {"a part of a paisa in the history", 0.004, 0},
        {"a part of a paisa in a posting", 0, 0.005},
        {"both", 0.006, 0.0025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction undone(db()); // each case starts from the same empty society
        handWorkedSociety();
        const qint64 supplier = ramaAccounts.dudhPurchaseAccount;
        if (c.historyFraction > 0)
            voucher(QDate(2026, 3, 31), 1, supplier, 100 + c.historyFraction);
        // An account the bill does not post to, its stored balance off on purpose.
        const qint64 unrelated = ganeshAccounts.dudhPurchaseAccount;
        db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Cl_Bal = 12345.67 WHERE Ac_Code = ?"), {unrelated});

        const auto member = LoadBillMember(db(), 1, 5);
        Bill bill;
        ASSERT_EQ(PrepareMemberBill(db(), 1, *member, from, to, {}, bill), Prepared::Bill);
        for (int k = 1; k <= 4; ++k)
            DeductionLeft(bill, k, {});
        bill.head(1).deducted += c.deductionFraction;
        ASSERT_EQ(saveBill(db(), bill, *member, true).outcome, SaveOutcome::Saved);

        QSet<qint64> posted;
        auto q = db().exec(QStringLiteral("SELECT OPR_DR_Code, OPR_CR_Code FROM OtherPaymentReceipt WHERE "
                                          "OPR_Purchase_ID > 0"));
        while (q.next())
            posted << q.value(0).toLongLong() << q.value(1).toLongLong();
        ASSERT_TRUE(posted.contains(supplier));
        for (const qint64 code : posted) {
            const auto stored = db().values(
                QStringLiteral("SELECT Ac_Cl_Bal, Ac_Cl_CrDr FROM AccountMaster WHERE Ac_Code = ?"), {code});
            ASSERT_TRUE(stored);
            Transaction readOnly(db());
            const AccountBalance full = UpdateAccountClosingBalance(db(), code);
            EXPECT_DOUBLE_EQ(stored->at(0).toDouble(), full.balance) << "account " << code;
            EXPECT_EQ(stored->at(1).toString(), full.side) << "account " << code;
        }
        EXPECT_DOUBLE_EQ(
            value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {unrelated}).toDouble(),
            12345.67);
    }

    // A posted account whose stored balance was 1000 off stays 1000 off: it was moved, not summed again.
    handWorkedSociety();
    const qint64 supplier = ramaAccounts.dudhPurchaseAccount;
    db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Cl_Bal = Ac_Cl_Bal + 1000 WHERE Ac_Code = ?"), {supplier});
    prepareAndSave(5);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {supplier}).toDouble(),
        1007 - 565.25 + 1000);
}

// The batch stores the same rows without postings, head 7 as prepared.
TEST_F(BillSaveTest, WithoutPostings)
{
    handWorkedSociety();
    prepareAndSave(5, false);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT UchalPlus7 FROM DudhBillNaveTable WHERE TranId = 1")).toDouble(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT NetBill FROM DudhBillTable")).toDouble(), 442);
}

// Refusals write nothing: no company, no member, a bill not formed, an overlapping or older bill.
TEST_F(BillSaveTest, RefusalsWriteNothing)
{
    handWorkedSociety();
    const auto member = LoadBillMember(db(), 1, 5);
    Bill bill;
    PrepareMemberBill(db(), 1, *member, from, to, {}, bill);
    Bill noCompany = bill;
    noCompany.key.companyId = 0;
    EXPECT_EQ(saveBill(db(), noCompany, *member, true).outcome, SaveOutcome::NoCompany);
    Bill noName = bill;
    noName.memberName = QStringLiteral("  ");
    EXPECT_EQ(saveBill(db(), noName, *member, true).outcome, SaveOutcome::NoMember);
    Bill tooMuch = bill;
    tooMuch.head(3).deducted = 5000;
    EXPECT_EQ(saveBill(db(), tooMuch, *member, true).outcome, SaveOutcome::NotFormed);
    // A deposit or deduction below 0 would count in the net bill and post nothing.
    const std::function<double&(Bill&)> typed[] = {
        [](Bill& b) -> double& { return b.depositPlus; },      [](Bill& b) -> double& { return b.head(1).deducted; },
        [](Bill& b) -> double& { return b.head(2).deducted; }, [](Bill& b) -> double& { return b.head(3).deducted; },
        [](Bill& b) -> double& { return b.head(4).deducted; },
    };
    for (const auto& field : typed) {
        Bill negative = bill;
        field(negative) = -100;
        EXPECT_EQ(saveBill(db(), negative, *member, true).outcome, SaveOutcome::NegativeDeduction);
    }
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);

    ASSERT_EQ(saveBill(db(), bill, *member, true).outcome, SaveOutcome::Saved);
    const struct {
        QDate from, to;
        BillCheck check;
    } cases[] = {
        {{2026, 4, 1}, {2026, 4, 10}, BillCheck::Duplicate},  {{2026, 4, 1}, {2026, 4, 9}, BillCheck::Duplicate},
        {{2026, 4, 10}, {2026, 4, 20}, BillCheck::Duplicate}, {{2026, 3, 21}, {2026, 3, 31}, BillCheck::BackDated},
        {{2026, 4, 11}, {2026, 4, 20}, BillCheck::Ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNewBill(db(), 1, 5, c.from, c.to), c.check) << c.from.toString().toStdString();
    EXPECT_EQ(CheckNewBill(db(), 2, 5, from, to), BillCheck::Ok);
    Bill again;
    PrepareMemberBill(db(), 1, *member, from, to, {}, again);
    EXPECT_EQ(saveBill(db(), again, *member, true).outcome, SaveOutcome::Duplicate);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
}

// Without milk or without settings only the member's balances are filled; nothing to save.
TEST_F(BillSaveTest, NoMilkAndNoSettings)
{
    handWorkedSociety();
    const auto member = LoadBillMember(db(), 1, 5);
    Bill bill;
    EXPECT_EQ(PrepareMemberBill(db(), 1, *member, QDate(2026, 4, 21), QDate(2026, 4, 30), {}, bill), Prepared::NoMilk);
    EXPECT_EQ(bill.grossAmount, 0);
    EXPECT_EQ(bill.head(2).previous, 450);
    EXPECT_EQ(bill.head(3).previous, 1077);
    EXPECT_EQ(bill.previousBalance, 450 + 1077 + 40);
    db().execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = 5"));
    EXPECT_EQ(PrepareMemberBill(db(), 1, *member, from, to, {}, bill), Prepared::NoSettings);
    EXPECT_EQ(bill.cowLiters, 0);
    EXPECT_EQ(bill.head(3).added, 1000);
    EXPECT_EQ(bill.depositPlus, 0);
}

// A bill whose deductions take all its credit stores its words as empty text.
TEST_F(BillSaveTest, ANetBillOfZeroStoresEmptyWords)
{
    handWorkedSociety();
    const auto member = LoadBillMember(db(), 1, 5);
    Bill bill;
    PrepareMemberBill(db(), 1, *member, from, to, {}, bill);
    for (int k = 1; k <= 4; ++k)
        DeductionLeft(bill, k, {});
    bill.head(3).deducted = 441.75; // 565.25 + 441.75 = the credit of 1007
    ASSERT_EQ(saveBill(db(), bill, *member, true).outcome, SaveOutcome::Saved);
    EXPECT_EQ(fields(QStringLiteral("SELECT NetBill, typeof(RsInWords), length(RsInWords) FROM DudhBillTable")),
              QStringLiteral("0|text|0"));
}

// Numbers run on within the company; the words of a bill with paise; 0 has none.
TEST_F(BillSaveTest, NumbersAndWords)
{
    EXPECT_EQ(GenerateNewBillNo(db(), 1), 1);
    db().execute(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, TranId) VALUES (1, 41), (2, 90)"));
    EXPECT_EQ(GenerateNewBillNo(db(), 1), 42);
    EXPECT_EQ(RsInWords(db(), 0), QString());
    EXPECT_EQ(RsInWords(db(), 250), AmountInWords(db(), QStringLiteral("250")) + QStringLiteral(" $pyao f@t"));
    EXPECT_EQ(RsInWords(db(), 250.5), AmountInWords(db(), QStringLiteral("250")) + QStringLiteral(" $pyao ") +
                                          PaiseInWords(db(), QStringLiteral("250.5")) + QStringLiteral(" pOsao f@t"));
}

// One delete takes the bill, its deduction row, its day lines and exactly its postings; the period delete
// passes over a member with a later bill and takes each bill's postings by its own date and number.
TEST_F(BillSaveTest, Deletes)
{
    handWorkedSociety();
    prepareAndSave(5);
    prepareAndSave(6);
    BuildBillDayLines(db(), {1, from, to, to, 2, 6}, QStringLiteral("gaNoSa"));
    ASSERT_GT(count(QStringLiteral("DudhBillCollectionDetails")), 0);
    const int vouchers = count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID = 0"));
    deleteBill(db(), {1, from, to, to, 2, 6});
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_EQ(count(QStringLiteral("DudhBillNaveTable"), QStringLiteral("TranId = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillCollectionDetails")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID = 1")), 5);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID = 0")), vouchers);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = 4")).toDouble(), 10);

    // Member 5 gets a later bill; the period delete of 01/04 passes him over, then takes his later one.
    Bill later;
    const auto rama = LoadBillMember(db(), 1, 5);
    PrepareMemberBill(db(), 1, *rama, QDate(2026, 4, 11), QDate(2026, 4, 20), {}, later);
    ASSERT_EQ(saveBill(db(), later, *rama, true).outcome, SaveOutcome::Saved);
    QList<qint64> told;
    EXPECT_EQ(deletePeriodBills(db(), 1, from, to, 1, 100, [&](qint64 m) { told << m; }).members, 0);
    EXPECT_EQ(told, QList<qint64>{5});
    EXPECT_EQ(deletePeriodBills(db(), 1, QDate(2026, 4, 11), QDate(2026, 4, 20), 1, 100, {}).members, 1);
    EXPECT_EQ(deletePeriodBills(db(), 1, from, to, 1, 100, {}).members, 1);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = 4")).toDouble(), 0);
}

// A pouring's over-rate is the first row of the member's fat; a fat that is not a number, another
// member's row or another fat never counts.
TEST_F(BillSaveTest, OverRatesComeFromTheFirstRowOfThePouringsFat)
{
    const struct {
        const char* what;
        const char* rows; // OverRates rows of member 1 and of member 2, as SQL values
        double transport; // 10 litres of cow milk at fat 4.5
    } cases[] = {
        {"no over-rate", "(2, 4.5, 9, 9)", 0},
        {"the fat's rate", "(1, 4.5, 0.25, 0.75), (1, 4.4, 9, 9), (2, 4.5, 9, 9)", 2.5},
        {"the first of two rows of the fat", "(1, 4.5, 0.3, 0), (1, 4.5, 0.6, 0)", 3},
        {"a fat that is not a number never counts", "(1, '4.5 fat', 0.5, 0)", 0},
        {"rounded to the paisa first", "(1, 4.5, 0.126, 0)", 1.3},
    };
    for (const auto& c : cases) {
        db().execute(QStringLiteral("DELETE FROM OverRates"));
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        // The rows are the test's own texts.
        db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES %1")
                         .arg(QLatin1String(c.rows)));
        addPouring(1, from, collection::Morning, 1, collection::Cow, 4, 4.5, 30, 120);
        addPouring(1, from.addDays(1), collection::Morning, 1, collection::Cow, 6, 4.5, 30, 180);
        Bill bill;
        bill.key = {1, from, to, to, 0, 1};
        ASSERT_TRUE(SumPeriodMilk(db(), 1, bill, {})) << c.what;
        EXPECT_NEAR(bill.cowTransport, c.transport, 1e-9) << c.what;
        EXPECT_NEAR(bill.ekunTransport, c.transport, 1e-9) << c.what;
        EXPECT_EQ(bill.cowLiters, 10) << c.what;
    }
}

} // namespace
} // namespace kovrel::test
