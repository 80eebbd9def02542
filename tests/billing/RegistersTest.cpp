#include "RegisterFixture.h"

#include "billing/BillPrinting.h"
#include "billing/PreviousRegisters.h"
#include "engine/Rows.h"

namespace kovrel::test {

using namespace billing;

namespace {

const QDate kFrom(2026, 1, 21);
const QDate kTo(2026, 1, 31);

class HeadRegisterTest : public RegisterTest {
protected:
    // Member rows of the register as "member|added|current".
    QStringList rows(int head)
    {
        QStringList out;
        const QString k = head == 0 ? QString() : QString::number(head);
        const QString added = head == 0 ? QStringLiteral("DepositPlus") : QStringLiteral("UchalPlus") + k;
        const QString current = head == 0 ? QStringLiteral("CurrDepoBal") : QStringLiteral("CurrUchal") + k;
        auto q =
            db().exec(QStringLiteral("SELECT MemberNo, TranId, %1, %2 FROM DudhBillNaveTableTemp ORDER BY MemberNo")
                          .arg(added, current));
        while (q.next())
            out << QStringLiteral("%1#%2|%3|%4")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        return out;
    }
};

} // namespace

// The advance register keeps each member's latest bill up to the end, brought forward by the account's
// movement since it; bills after the end are never read and rows with nothing on the head go.
TEST_F(HeadRegisterTest, AdvanceRegisterBringsTheLatestBillForward)
{
    addMember(1, QStringLiteral("a"), 100);
    addMember(2, QStringLiteral("b"), 200);
    addMember(3, QStringLiteral("c"), 300);
    addMember(4, QStringLiteral("d"), 400);
    // Member 1: an older bill, his latest of 20 January, and one after the end.
    addNave(1, 1, QDate(2026, 1, 1), QDate(2026, 1, 10), QDate(2026, 1, 10), 3, {0, 50, 10, 40});
    addNave(1, 5, QDate(2026, 1, 11), QDate(2026, 1, 20), QDate(2026, 1, 20), 3, {40, 100, 20, 120});
    addNave(1, 9, QDate(2026, 2, 1), QDate(2026, 2, 10), QDate(2026, 2, 10), 3, {1, 1, 1, 1});
    // An advance given after his bill, one repaid, and one on the bill's own day that is not counted.
    post(QDate(2026, 1, 25), 101, 1, 500);
    post(QDate(2026, 1, 28), 1, 101, 80);
    post(QDate(2026, 1, 20), 101, 1, 7);
    // Member 2 billed on the end: as billed. Member 3: nothing on the head. Member 4: negative closing.
    addNave(2, 6, kFrom, kTo, kTo, 3, {10, 20, 5, 25});
    post(QDate(2026, 1, 30), 201, 1, 999);
    addNave(3, 7, kFrom, kTo, kTo, 3, {0, 0, 0, 0});
    addNave(4, 8, kFrom, kTo, kTo, 3, {0, 0, 30, -30});
    // Member 5 has a bill but no member row: no accounts, nothing added.
    addNave(5, 2, QDate(2026, 1, 1), QDate(2026, 1, 10), QDate(2026, 1, 10), 3, {0, 5, 0, 5});
    post(QDate(2026, 1, 25), 501, 1, 60);

    fillHeadRegister(db(), *headRegisterOf(regtype::kAdvance), range(kFrom, kTo, 1, 5), BillState::Both);
    EXPECT_EQ(rows(3), (QStringList{"1#5|520|540", "2#6|20|25", "4#8|0|-30", "5#2|5|5"}));
    EXPECT_EQ(count(QStringLiteral("ReportDates")), 1);

    // The numbers outside the range are never read.
    fillHeadRegister(db(), *headRegisterOf(regtype::kAdvance), range(kFrom, kTo, 2, 3), BillState::Both);
    EXPECT_EQ(rows(3), (QStringList{"2#6|20|25"}));
}

// "closed" keeps the members whose latest bill is older than the end, "current" those billed on it.
TEST_F(HeadRegisterTest, ClosedAndCurrentChoice)
{
    addMember(1, QStringLiteral("a"), 0);
    addMember(2, QStringLiteral("b"), 0);
    addNave(1, 1, QDate(2026, 1, 11), QDate(2026, 1, 20), QDate(2026, 1, 20), 2, {5, 5, 5, 5});
    addNave(2, 2, kFrom, kTo, kTo, 2, {6, 6, 6, 6});
    const struct {
        BillState state;
        QStringList members;
    } cases[] = {
        {BillState::Both, {"1#1|5|5", "2#2|6|6"}},
        {BillState::Closed, {"1#1|5|5"}},
        {BillState::Current, {"2#2|6|6"}},
    };
    for (const auto& c : cases) {
        fillHeadRegister(db(), *headRegisterOf(regtype::kCattleFeed), range(kFrom, kTo, 1, 2), c.state);
        EXPECT_EQ(rows(2), c.members) << int(c.state);
    }
}

// The stationery head has no member account: amounts stay as billed. The deposit register drops a
// row only when its three deposit amounts are all 0.
TEST_F(HeadRegisterTest, StationeryStaysAsBilledAndDepositDropsOnlyEmptyRows)
{
    addMember(1, QStringLiteral("a"), 100);
    addNave(1, 1, QDate(2026, 1, 1), QDate(2026, 1, 10), QDate(2026, 1, 10), 1, {0, 3, 3, 0});
    post(QDate(2026, 1, 25), 101, 1, 500);
    fillHeadRegister(db(), *headRegisterOf(regtype::kStationery), range(kFrom, kTo, 1, 1), BillState::Both);
    EXPECT_EQ(rows(1), (QStringList{"1#1|3|0"}));

    addMember(2, QStringLiteral("b"), 200);
    addNave(2, 2, kFrom, kTo, kTo, 0, {0, 0, 0, 0});
    addNave(1, 3, kFrom, kTo, kTo, 0, {0, 0, 0, 12});
    fillHeadRegister(db(), *headRegisterOf(regtype::kDeposit), range(kFrom, kTo, 1, 2), BillState::Both);
    EXPECT_EQ(rows(0), (QStringList{"1#3|0|12"}));
    const ReportData d = headRegisterData(db(), *headRegisterOf(regtype::kDeposit));
    ASSERT_EQ(d.rows().size(), 1);
    EXPECT_EQ(d.rows()[0].value(QStringLiteral("current")).toString(), QStringLiteral("12.00"));
    EXPECT_EQ(d.rows()[0].value(QStringLiteral("MemberName")).toString(), QStringLiteral("a"));
}

TEST_F(RegisterTest, GetMemberInfoGivesNoAccountsToANumberWithoutAMember)
{
    addMember(7, QStringLiteral("g"), 70);
    db().execute(QStringLiteral("UPDATE MembersMaster SET AccAdvanceNo = NULL WHERE MemberNo = 7"));
    const MemberAccountLinks seven = GetMemberInfo(db(), 7);
    EXPECT_TRUE(seven.found);
    EXPECT_EQ(seven.advance, 0);
    EXPECT_EQ(seven.thev, 70);
    EXPECT_EQ(seven.dudhPurchase, 74);
    const MemberAccountLinks none = GetMemberInfo(db(), 8);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.thev + none.advance + none.khadyaSale + none.dudhSale + none.dudhPurchase, 0);
    EXPECT_EQ(highestMemberNo(db(), 1), 7);
    EXPECT_EQ(highestMemberNo(db(), 2), 1);
}

// Balance statements keep the sign, drop exact zeros and keep money in double; the dues list keeps
// every member; a range without members leaves none of the last run's rows.
TEST_F(RegisterTest, BalanceStatementsAndTheDuesList)
{
    addMember(1, QStringLiteral("a"), 100);
    addMember(2, QStringLiteral("b"), 200);
    addMember(3, QStringLiteral("c"), 300);
    post(kTo, 1, 100, 123456.78);    // member 1's deposit, on the as-of date itself
    post(kTo.addDays(1), 1, 100, 5); // after it: not counted
    post(kFrom, 1, 201, 40);         // member 2's advance stands in credit
    const QDate asOf = kTo;

    ASSERT_TRUE(fillBalanceStatement(db(), *balanceStatementOf(regtype::kDepositStatement), range(asOf, {}, 1, 3)));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkPaymentsRegister")),
              (QStringList{"1|2026-01-31|2026-01-31|2026-01-31|0|1|a|N/AP|0|0|0|0|0|0|-123456.78|-123456.78|0|0"}));
    ASSERT_TRUE(fillBalanceStatement(db(), *balanceStatementOf(regtype::kAdvanceStatement), range(asOf, {}, 1, 3)));
    const ReportData adv = balanceStatementData(db());
    ASSERT_EQ(adv.rows().size(), 1);
    EXPECT_EQ(adv.rows()[0].value(QStringLiteral("balance")).toString(), QStringLiteral("-40.00"));

    ASSERT_TRUE(fillTotalDuesList(db(), range(asOf, {}, 1, 3)));
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsRegister")), 3);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT ActualKapat FROM MilkPaymentsRegister WHERE MemberNo = 1")).toDouble(),
        -123456.78);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT NetAmount FROM MilkPaymentsRegister WHERE MemberNo = 2")).toDouble(),
                     -40);

    const std::function<bool()> emptyRanges[] = {
        [&] { return fillBalanceStatement(db(), *balanceStatementOf(regtype::kFeedStatement), range(asOf, {}, 5, 3)); },
        [&] { return fillTotalDuesList(db(), range(asOf, {}, 9, 12)); },
    };
    for (const auto& fill : emptyRanges) {
        ASSERT_TRUE(fillTotalDuesList(db(), range(asOf, {}, 1, 3)));
        EXPECT_FALSE(fill());
        EXPECT_EQ(count(QStringLiteral("MilkPaymentsRegister")), 0);
    }
}

// The combined register copies only the open company's bills of the period start and the range; every
// other member of the range gets a balance row, and numbers without a member are listed.
TEST_F(RegisterTest, CombinedRegisterBalanceRows)
{
    addMember(1, QStringLiteral("a"), 100);
    addMember(2, QStringLiteral("b"), 200);
    addMember(4, QStringLiteral("d"), 400);
    addBill(1, 1, kFrom, kTo, 300);
    addBill(2, 2, QDate(2026, 1, 11), QDate(2026, 1, 20), 100); // starts on another day: not a bill of the period
    addBill(4, 3, kFrom, kTo, 50, 0, 2);                        // another company's
    addBill(0, 4, kFrom, kTo, 1, 0, 0);                         // a stray scratch row
    post(QDate(2026, 1, 10), 202, 1, 100);                      // member 2's feed before the period
    post(QDate(2026, 1, 25), 202, 1, 30);                       // and in it
    post(QDate(2026, 1, 25), 1, 200, 15);                       // his deposit in the period
    QList<qint64> missing;
    const MemberAccountLinks last = fillCombinedBillRegister(db(), range(kFrom, kTo, 0, 4), &missing);
    EXPECT_EQ(missing, (QList<qint64>{3}));
    EXPECT_EQ(last.thev, 400);
    EXPECT_EQ(count(QStringLiteral("DudhBillTableTemp")), 3);
    EXPECT_EQ(count(QStringLiteral("DudhBillTableTemp"), QStringLiteral("TranId = 1")), 1);
    EXPECT_EQ(
        rowsOf(db(), QStringLiteral("DudhBillTableTemp")).last(),
        QStringLiteral("1|2026-01-21|2026-01-31|2026-01-31|0|4|d|No Reff.|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"
                       "maaga-|gaava|..."));
    // Member 2: feed 100 then 130, deposit 0 then -15 (credit on a debit-natured code).
    const auto two = db().values(QStringLiteral("SELECT EkunNave, GrossBill, Discount, NetBill, PreviousBalance, "
                                                "CurrentBalance FROM DudhBillTableTemp WHERE MemberNo = 2"));
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, (QVariantList{15.0, 30.0, 0.0, 0.0, 100.0, 130.0}));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDataTable")),
              (QStringList{"1|2026-01-21|2026-01-31||||0|100|0|0|-15|130|0|0|0|||2",
                           "1|2026-01-21|2026-01-31||||0|0|0|0|0|0|0|0|0|||4"}));
    const ReportData d = combinedBillRegisterData(db());
    EXPECT_EQ(d.rows().size(), 3);
    EXPECT_EQ(d.parameter(QStringLiteral("fromDate")), QStringLiteral("21/01/2026"));
}

// The summary and the statistics take the span as typed, several bill periods long.
TEST_F(RegisterTest, PeriodicalSpan)
{
    addMember(1, QStringLiteral("a"), 0);
    addBill(1, 1, QDate(2026, 1, 1), QDate(2026, 1, 10), 100);
    addBill(1, 2, QDate(2026, 1, 11), QDate(2026, 1, 20), 150);
    addBill(1, 3, QDate(2026, 2, 1), QDate(2026, 2, 10), 999);
    const RegisterRange r = range(QDate(2026, 1, 1), QDate(2026, 1, 31), 1, 1);
    preparePeriodicalBillSummary(db(), r);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), (QStringList{"1|2026-01-01|2026-01-31"}));
    const ReportData s = periodicalBillSummaryData(db(), r);
    ASSERT_EQ(s.rows().size(), 1);
    EXPECT_EQ(s.rows()[0].value(QStringLiteral("NetBill")).toString(), QStringLiteral("250.00"));
    EXPECT_EQ(s.rows()[0].value(QStringLiteral("bills")).toLongLong(), 2);

    addPouring(1, QDate(2026, 1, 2), QStringLiteral("sakaL"), 1, QStringLiteral("gaaya"), 5, 4, 30, 150);
    addPouring(1, QDate(2026, 1, 2), QStringLiteral("saMQyaakaL"), 1, QStringLiteral("mhOsa"), 3, 6, 40, 120);
    addPouring(2, QDate(2026, 1, 2), QStringLiteral("sakaL"), 2, QStringLiteral("gaaya"), 9, 4, 30, 270);
    db().execute(QStringLiteral("INSERT INTO MilkCollectionsTemp (CompanyId, MemberNo) VALUES (1, 1)"));
    prepareCollectionStatistics(db(), r);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 0);
    const ReportData c = collectionStatisticsData(db(), r);
    ASSERT_EQ(c.rows().size(), 1);
    EXPECT_EQ(c.rows()[0].value(QStringLiteral("CowLiters")).toString(), QStringLiteral("5.00"));
    EXPECT_EQ(c.rows()[0].value(QStringLiteral("BuffAmount")).toString(), QStringLiteral("120.00"));
}

// ---- The registers of the older payments

class PreviousRegisterTest : public RegisterTest {
protected:
    void addPayment(qint64 member, double amount, double kapat, double thevCow, double previousAdvance,
                    const QDate& paid = QDate(2026, 1, 31))
    {
        db().execute(
            QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                           "MemberName, Animal, Amount, Kapat, NetAmount, PreviousBalance, CurrentBalance, "
                           "ThevKapatCow, ThevKapatBuff, PreviousAdvance) VALUES (1, ?, ?, ?, ?, ?, 'naava', "
                           "'gaaya', ?, ?, ?, 0, 0, ?, 0, ?)"),
            {kFrom, kTo, paid, member, member, amount, kapat, amount - kapat, thevCow, previousAdvance});
    }
    void addLine(const QString& table, qint64 member, const QDate& date, const QString& type, double amount)
    {
        db().execute(QStringLiteral("INSERT INTO %1 (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                                    "VALUES (1, ?, 0, ?, ?, ?)")
                         .arg(table),
                     {date, member, type, amount});
    }
    PreviousRegisterInput input(const QString& type, qint64 first = 1, qint64 last = 5)
    {
        PreviousRegisterInput in;
        in.type = type;
        in.range = range(kFrom, kTo, first, last);
        in.yearFrom = QDate(2025, 4, 1);
        return in;
    }
};

TEST_F(PreviousRegisterTest, NoPaymentOfThePeriodTouchesNothing)
{
    db().execute(QStringLiteral("INSERT INTO MilkPaymentsRegister (CompanyId, MemberNo) VALUES (1, 99)"));
    addPayment(9, 100, 0, 0, 0);
    const PreviousRegisterResult r = runPreviousModelRegister(db(), input(regtype::kBillRegister));
    EXPECT_FALSE(r.found);
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsRegister")), 1);
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsTemp")), 0);
}

// The payment register: litres from the period's pourings, deposit and other deductions, and a summary
// by kind for every payment (also one with nothing to show), with the carried-forward dues added.
TEST_F(PreviousRegisterTest, PaymentRegister)
{
    // The test's own kinds in place of those a new database comes with.
    db().execute(QStringLiteral("DELETE FROM UchalTypes"));
    db().execute(QStringLiteral("INSERT INTO UchalTypes VALUES (1, ']cala', 1), (1, 'KaV ', 0), (1, '[tr', 1), "
                                "(1, 'baiyaaNao', 1)"));
    addPayment(1, 500, 80, 20, 10);
    addPayment(2, 0, 0, 0, 0);
    addPouring(1, QDate(2026, 1, 22), QStringLiteral("sakaL"), 1, QStringLiteral("mhOsa"), 6, 6, 40, 240);
    addLine(QStringLiteral("MilkPaymentsDetails"), 1, QDate(2026, 1, 31), QStringLiteral("gaaya zova "), 20);
    addLine(QStringLiteral("MilkPaymentsDetails"), 1, QDate(2026, 1, 31), QStringLiteral("]cala"), 35);
    addLine(QStringLiteral("MilkPaymentsDetails"), 1, QDate(2026, 1, 31), QStringLiteral("KaV"), 15);
    addLine(QStringLiteral("MilkPaymentsDetails"), 1, QDate(2026, 1, 31), QStringLiteral("baiyaaNao"), 5);
    addLine(QStringLiteral("MilkPaymentsDetails"), 1, QDate(2026, 1, 31), QStringLiteral("maagaIla baakI"), 7);
    int last = 0;
    const PreviousRegisterResult r = runPreviousModelRegister(db(), input(regtype::kBillRegister),
                                                              [&](int done, int total) { last = done * 100 / total; });
    ASSERT_TRUE(r.found);
    EXPECT_EQ(last, 100);
    EXPECT_EQ(r.report, QStringLiteral("MilkPaymentsRegisterLandscape.rpt"));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkPaymentsRegister")),
              (QStringList{"1|2026-01-21|2026-01-31|2026-01-31|1|1|naava|gaaya|0|6|500|20|60|420|10|10|60|10"}));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KapatSummary")),
              (QStringList{"1|1|0|42|15|0|<null>|<null>|<null>", "1|2|0|0|0|0|<null>|<null>|<null>"}));
}

// The previous edition's balance statements: the deposit deducted in payments paid from the year's start
// to the date, and the advances given (deposit lines aside) less received up to the date; members with
// nothing dropped.
TEST_F(PreviousRegisterTest, PreviousEditionBalanceStatements)
{
    addMember(1, QStringLiteral("a"), 0);
    addMember(2, QStringLiteral("b"), 0);
    addMember(3, QStringLiteral("c"), 0);
    addPayment(1, 500, 0, 30, 0);
    addPayment(1, 500, 0, 7, 0, QDate(2025, 3, 31));  // before the year
    addPayment(1, 500, 0, 11, 0, QDate(2026, 2, 10)); // after the date
    db().execute(QStringLiteral("UPDATE MilkPayments SET ThevKapatBuff = 4 WHERE PaymentDate = '2026-01-31'"));
    addLine(QStringLiteral("TransactionsDetails"), 2, QDate(2026, 1, 5), QStringLiteral("]cala"), 200);
    addLine(QStringLiteral("TransactionsDetails"), 2, QDate(2026, 1, 5), QStringLiteral("gaaya zova"), 50);
    addLine(QStringLiteral("TransactionsDetails"), 2, QDate(2026, 2, 5), QStringLiteral("]cala"), 60);
    addLine(QStringLiteral("AdvanceReceipt"), 2, QDate(2026, 1, 31), QStringLiteral("Uchal Kapat"), 75);
    addLine(QStringLiteral("TransactionsDetails"), 3, QDate(2026, 1, 5), QStringLiteral("]cala"), 40);
    addLine(QStringLiteral("AdvanceReceipt"), 3, QDate(2026, 1, 6), QStringLiteral("Uchal Kapat"), 40);
    const RegisterRange r = range(kTo, kTo, 1, 5);
    struct Case {
        const QString type;
        QStringList rows; // member|balance
    } cases[] = {{regtype::kDepositStatement, {"1|34"}}, {regtype::kAdvanceStatement, {"2|125"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        ASSERT_TRUE(fillPreviousBalanceStatement(db(), *balanceStatementOf(c.type), r, QDate(2025, 4, 1)));
        QStringList rows;
        for (const QString& row : rowsOf(db(), QStringLiteral("MilkPaymentsRegister")))
            rows << row.section(u'|', 5, 5) + u'|' + row.section(u'|', 15, 15);
        EXPECT_EQ(rows, c.rows);
    }
    EXPECT_FALSE(fillPreviousBalanceStatement(db(), *balanceStatementOf(regtype::kDepositStatement),
                                              range(kTo, kTo, 7, 9), QDate(2025, 4, 1)));
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsRegister")), 0);
}

// The deposit register counts the opening deposits and earlier deposit lines since the year's start;
// the advance register the advances before the period less every receipt before it.
TEST_F(PreviousRegisterTest, DepositAndAdvanceRegisters)
{
    addMember(1, QStringLiteral("a"), 0);
    addMember(2, QStringLiteral("b"), 0);
    db().execute(QStringLiteral("UPDATE MembersMaster SET CowOpeningThev = 100 WHERE MemberNo = 1"));
    addPayment(1, 500, 0, 0, 0);
    addPayment(2, 500, 25, 0, 0);
    addLine(QStringLiteral("MilkPaymentsDetails"), 2, QDate(2026, 1, 10), QStringLiteral("mhOsa zova"), 12);
    addLine(QStringLiteral("MilkPaymentsDetails"), 2, QDate(2025, 3, 10), QStringLiteral("mhOsa zova"), 99);
    addLine(QStringLiteral("MilkPaymentsDetails"), 2, QDate(2026, 1, 31), QStringLiteral("]cala"), 25);
    addLine(QStringLiteral("TransactionsDetails"), 2, QDate(2026, 1, 5), QStringLiteral("]cala"), 200);
    addLine(QStringLiteral("AdvanceReceipt"), 2, QDate(2026, 1, 6), QStringLiteral("Uchal Kapat"), 123456.78);
    ASSERT_TRUE(runPreviousModelRegister(db(), input(regtype::kDeposit)).found);
    EXPECT_EQ(
        rowsOf(db(), QStringLiteral("MilkPaymentsRegister")),
        (QStringList{"1|2026-01-21|2026-01-31|2026-01-31|1|1|naava|<null>|<null>|<null>|<null>|0|<null>|<null>|100|"
                     "100|0|0",
                     "1|2026-01-21|2026-01-31|2026-01-31|2|2|naava|<null>|<null>|<null>|<null>|0|<null>|<null>|12|"
                     "12|25|0"}));
    ASSERT_TRUE(runPreviousModelRegister(db(), input(regtype::kAdvance)).found);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkPaymentsRegister")),
              (QStringList{"1|2026-01-21|2026-01-31|2026-01-31|2|2|naava|<null>|<null>|<null>|<null>|<null>|25|<null>|"
                           "-123256.78|0|25|0"}));
}

} // namespace kovrel::test
