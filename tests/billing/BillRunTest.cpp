#include "BillingFixture.h"
#include "billing/BillRun.h"
#include "billing/BillStore.h"
#include "billing/ReportLists.h"
#include "collection/Words.h"
#include "accounts/AccountBalances.h"
#include "engine/Rows.h"

#include <functional>

namespace kovrel::test {
namespace {

using namespace billing;

class BillRunTest : public BillingTest {
protected:
    RunReport run(RunKind kind, qint64 first = 1, qint64 last = 100, BillOptions options = {})
    {
        RunEvents events;
        events.refused = [this](qint64 m, const QString&, Refusal why) { refusals << std::pair(m, why); };
        return runBills(db(), 1, from, to, first, last, kind, options, events);
    }
    QList<std::pair<qint64, Refusal>> refusals;

    // Members 1 to 6, each pouring 300 and paying 5 of stationery, so each bill posts two rows.
    QList<BillMember> pouringMembers()
    {
        QList<BillMember> out;
        for (qint64 no = 1; no <= 6; ++no) {
            out << addMember(no, QStringLiteral("saBaasad %1").arg(no));
            settings(no, QStringLiteral("Uchal1Installment = ?"), {5});
            addPouring(no, from, collection::Morning, int(no), collection::Cow, 10, 4.0, 30, 300);
        }
        return out;
    }
    // The accounts whose stored closing balance differs from their journal (worked out and rolled back).
    QStringList staleBalances()
    {
        QList<std::pair<qint64, double>> stored;
        auto q = db().exec(QStringLiteral("SELECT Ac_Code, Ac_Cl_Bal FROM AccountMaster ORDER BY Ac_Code"));
        while (q.next())
            stored.append({q.value(0).toLongLong(), q.value(1).toDouble()});
        QStringList out;
        Transaction t(db());
        for (const auto& [code, balance] : stored) {
            const double journal = UpdateAccountClosingBalance(db(), code).balance;
            if (std::abs(journal - balance) > 0.001)
                out << QStringLiteral("%1: %2 stored, %3 in the journal").arg(code).arg(balance).arg(journal);
        }
        return out;
    }
    void failWhen(const QString& when)
    {
        // The trigger's condition is the test's own text.
        db().execute(
            QStringLiteral("CREATE TEMP TRIGGER failing %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(when));
    }
    void healed() { db().execute(QStringLiteral("DROP TRIGGER failing")); }
};

// A stored balance that was already wrong before a run or a period delete, on a shared account or a
// member's own, is put right by it.
TEST_F(BillRunTest, ARunOrADeletePutsRightABalanceThatWasWrongBefore)
{
    const QList<BillMember> m = pouringMembers();
    struct Step {
        const char* what;
        std::function<int()> act; // how many members it did
    };
    const Step steps[] = {
        {"a run", [&] { return int(run(RunKind::WithPostings).billed.size()); }},
        {"a period delete", [&] { return deletePeriodBills(db(), 1, from, to, 1, 100, {}).members; }},
    };
    for (const Step& step : steps) {
        db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Cl_Bal = Ac_Cl_Bal + 99 WHERE Ac_Code IN (4, 7, ?)"),
                     {m[1].dudhPurchaseAccount});
        ASSERT_EQ(staleBalances().size(), 3) << step.what;
        EXPECT_EQ(step.act(), 6) << step.what;
        EXPECT_TRUE(staleBalances().isEmpty()) << step.what << ": " << staleBalances().join('\n').toStdString();
    }
}

// A run or a period delete that fails at one member keeps the members before him done with their
// balances, leaves nothing of him, and a second pass finishes the rest; the stored balances follow the
// journal at every point.
TEST_F(BillRunTest, AStopPartWayLeavesBalancesEqualToTheJournal)
{
    const QList<BillMember> m = pouringMembers();
    ASSERT_TRUE(staleBalances().isEmpty()) << staleBalances().join('\n').toStdString();

    // Member 4's bill fails at its second posting, after its milk purchase is written.
    failWhen(
        QStringLiteral("BEFORE INSERT ON OtherPaymentReceipt WHEN NEW.OPR_DR_Code = %1").arg(m[3].dudhPurchaseAccount));
    const RunReport stopped = run(RunKind::WithPostings);
    EXPECT_EQ(stopped.billed, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(stopped.stoppedAt, 4);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 3);
    EXPECT_EQ(
        count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_CR_Code = ?"), {m[3].dudhPurchaseAccount}), 0);
    EXPECT_TRUE(staleBalances().isEmpty()) << staleBalances().join('\n').toStdString();
    EXPECT_EQ(runStoppedMessage(stopped),
              QStringLiteral("The run stopped at member 4: the data could not be read or written. Members billed and "
                             "saved before it: 3. Nothing of member 4 was saved. Run it again to bill the rest."));

    healed();
    const RunReport rest = run(RunKind::WithPostings);
    EXPECT_EQ(rest.billed, (QList<qint64>{4, 5, 6}));
    EXPECT_EQ(rest.stoppedAt, 0);
    EXPECT_TRUE(staleBalances().isEmpty()) << staleBalances().join('\n').toStdString();

    // The period delete fails at member 3's milk purchase row.
    failWhen(
        QStringLiteral("BEFORE DELETE ON OtherPaymentReceipt WHEN OLD.OPR_CR_Code = %1").arg(m[2].dudhPurchaseAccount));
    const PeriodDelete cut = deletePeriodBills(db(), 1, from, to, 1, 100, {});
    EXPECT_EQ(cut.members, 2);
    EXPECT_EQ(cut.stoppedAt, 3);
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(MemberNo) FROM DudhBillTable")).toString(),
              QStringLiteral("3,4,5,6"));
    EXPECT_TRUE(staleBalances().isEmpty()) << staleBalances().join('\n').toStdString();
    EXPECT_TRUE(deleteStoppedMessage(cut).startsWith(QStringLiteral("The delete stopped at member 3")));
    EXPECT_TRUE(deleteStoppedMessage(cut).contains(QStringLiteral("before it: 2.")));

    healed();
    EXPECT_EQ(deletePeriodBills(db(), 1, from, to, 1, 100, {}).members, 4);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_TRUE(staleBalances().isEmpty()) << staleBalances().join('\n').toStdString();
}

// The run with postings caps heads 2 to 4 to what each owes and to what is left: member 5 owes 450 on
// feed and keeps his 500 only to 450, his advance takes what is left; a member without milk who owes is
// listed; one who owes nothing is not; bills carry consecutive numbers.
TEST_F(BillRunTest, RunWithPostingsCapsAndLists)
{
    handWorkedSociety();
    const BillMember owing = addMember(7, QStringLiteral("saIta"));
    voucher(QDate(2026, 3, 30), owing.khadyaSaleAccount, 1, 120);
    voucher(QDate(2026, 4, 2), owing.advanceAccount, 1, 80);
    voucher(QDate(2026, 4, 3), 1, owing.khadyaSaleAccount, 20);
    addMember(8, QStringLiteral("ivaja"));
    db().execute(QStringLiteral("INSERT INTO VendorRemainingPayment (CompanyID, Vd_Code) VALUES (0, 1), (2, 2)"));

    const RunReport r = run(RunKind::WithPostings);
    EXPECT_EQ(r.billed, (QList<qint64>{5, 6}));
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_EQ(fields(QStringLiteral("SELECT UchalMinus2, UchalMinus3, UchalMinus4 FROM DudhBillNaveTable WHERE "
                                    "MemberNo = 5 AND TranId > 0")),
              // 1007 - 25.25 - 10 = 971.75 left: feed 450 of its 500, advance 521.75 of 1000, milk sale 0.
              QStringLiteral("450|521.75|0"));
    EXPECT_EQ(fields(QStringLiteral("SELECT EkunNave, NetBill FROM DudhBillTable WHERE MemberNo = 5")),
              QStringLiteral("1007|0"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(TranId) FROM DudhBillTable")).toString(),
              QStringLiteral("1,2"));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("VendorRemainingPayment")),
              QStringList{QStringLiteral("1|7|saIta|<null>|<null>|<null>|<null>|20|80|180")});
    EXPECT_EQ(r.listed, 1);
    // Debits equal credits over the run's postings, and the stored balances follow them.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT SUM(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_Purchase_ID > 0 "
                                          "AND OPR_DR_Code = 7"))
                         .toDouble(),
                     1007 + 936);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {ramaAccounts.khadyaSaleAccount})
            .toDouble(),
        0);

    // Run again: every billed member refused once, nothing stored, the same member listed.
    refusals.clear();
    const RunReport again = run(RunKind::WithPostings);
    EXPECT_TRUE(again.billed.isEmpty());
    EXPECT_EQ(refusals, (QList<std::pair<qint64, Refusal>>{{5, Refusal::Duplicate}, {6, Refusal::Duplicate}}));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 2);
    EXPECT_EQ(count(QStringLiteral("VendorRemainingPayment")), 1);
}

// The batch keeps the single bill's rules and writes no postings; a range first above last does nothing.
TEST_F(BillRunTest, BatchWithoutPostings)
{
    handWorkedSociety();
    EXPECT_TRUE(run(RunKind::Batch, 9, 1).billed.isEmpty());
    const RunReport r = run(RunKind::Batch);
    EXPECT_EQ(r.billed, (QList<qint64>{5, 6}));
    EXPECT_EQ(billRows(), expectedBills());
    QStringList nave = expectedNave();
    nave[0].replace(QStringLiteral("|0|50|0|0"), QStringLiteral("|0|0|0|0")); // head 7 as prepared
    EXPECT_EQ(naveRows(), nave);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
    EXPECT_EQ(count(QStringLiteral("VendorRemainingPayment")), 0);

    // Without "Auto Deduction" heads 2 to 4 deduct nothing and their balances say so.
    db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
    db().execute(QStringLiteral("DELETE FROM DudhBillNaveTable WHERE TranId > 0"));
    run(RunKind::Batch, 5, 5, {false, false, false});
    EXPECT_EQ(
        fields(QStringLiteral("SELECT UchalMinus2, CurrUchal2, CurrUchal4 FROM DudhBillNaveTable WHERE TranId > 0")),
        QStringLiteral("0|450|40"));
}

// A member whose deposit and deductions exceed his credit gets no bill and one refusal; the run goes on.
TEST_F(BillRunTest, MemberAboveHisCreditIsSkipped)
{
    handWorkedSociety();
    settings(5, QStringLiteral("BuffThev = ?"), {2000});
    for (const RunKind kind : {RunKind::Batch, RunKind::WithPostings}) {
        refusals.clear();
        const RunReport r = run(kind);
        EXPECT_EQ(r.billed, QList<qint64>{6});
        EXPECT_EQ(refusals, (QList<std::pair<qint64, Refusal>>{{5, Refusal::NotFormed}}));
        EXPECT_EQ(count(QStringLiteral("DudhBillTable"), QStringLiteral("MemberNo = 5")), 0);
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
    }
}

// A member without a milk-supplier account (none linked, or a code no account has) gets no bill in either
// run and one refusal; nothing of his is written.
TEST_F(BillRunTest, AMemberWithoutASupplierAccountIsRefused)
{
    handWorkedSociety();
    db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhPurchaseNo = 0 WHERE MemberNo = 5"));
    db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhPurchaseNo = 99999 WHERE MemberNo = 6"));
    for (const RunKind kind : {RunKind::Batch, RunKind::WithPostings}) {
        refusals.clear();
        const RunReport r = run(kind);
        EXPECT_TRUE(r.billed.isEmpty());
        EXPECT_EQ(refusals, (QList<std::pair<qint64, Refusal>>{{5, Refusal::NoSupplierAccount},
                                                               {6, Refusal::NoSupplierAccount}}));
        EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
        EXPECT_EQ(count(QStringLiteral("DudhBillNaveTable"), QStringLiteral("TranId > 0")), 0);
        EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
    }
}

// A member with a later bill and one without settings are refused; no company open bills nobody.
TEST_F(BillRunTest, BackDatedNoSettingsAndNoCompany)
{
    handWorkedSociety();
    db().execute(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, MemberNo, TranId) VALUES "
                                "(1, '2026-04-11', '2026-04-20', 6, 1)"));
    db().execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = 5"));
    run(RunKind::Batch);
    EXPECT_EQ(refusals, (QList<std::pair<qint64, Refusal>>{{5, Refusal::NoSettings}, {6, Refusal::BackDated}}));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_TRUE(runBills(db(), 0, from, to, 1, 100, RunKind::WithPostings, {}).billed.isEmpty());
}

// A member's reads run inside his transaction, and his refusals are told only once it is over, so no
// message waits with a transaction open; the refusals and bills are those of a run as ever.
TEST_F(BillRunTest, AMembersReadsRunInHisTransactionAndRefusalsAfterIt)
{
    handWorkedSociety();
    db().execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = 5"));
    for (const RunKind kind : {RunKind::Batch, RunKind::WithPostings}) {
        SCOPED_TRACE(kind == RunKind::Batch ? "batch" : "with postings");
        QList<bool> preparingInside, refusedInside;
        RunEvents events;
        events.preparing = [&](qint64, const QString&) { preparingInside << db().inTransaction(); };
        events.refused = [&](qint64, const QString&, Refusal) { refusedInside << db().inTransaction(); };
        const RunReport r = runBills(db(), 1, from, to, 1, 100, kind, {}, events);
        EXPECT_EQ(r.refused, QList<qint64>{5});
        EXPECT_EQ(r.billed, QList<qint64>{6});
        EXPECT_EQ(preparingInside, (QList<bool>{true, true}));
        EXPECT_EQ(refusedInside, QList<bool>{false});
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        db().execute(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE OPR_Purchase_ID > 0"));
    }
}

} // namespace
} // namespace kovrel::test
