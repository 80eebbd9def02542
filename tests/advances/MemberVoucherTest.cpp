#include "AdvancesFixture.h"
#include "accounts/AccountBalances.h"

#include "advances/MemberVoucher.h"
#include "advances/RefundRun.h"

namespace kovrel::test {

namespace {

const QDate kToday(2026, 12, 19);

using namespace membervouchers;

class MemberVoucherLogicTest : public AdvancesTest {
protected:
    void SetUp() override
    {
        AdvancesTest::SetUp();
        member(1, QStringLiteral("gaNaoSa"));
        addAccount(20, QStringLiteral("daUQa iva\u00CBI"), QStringLiteral("Sales"));
    }
    OpenYear year() const { return {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")}; }
    Entry payment() const
    {
        Entry e;
        e.number = QStringLiteral("1");
        e.date = QDate(2026, 12, 19);
        e.typeWord = vouchertype::kPayment;
        e.drCode = QStringLiteral("201");
        e.drName = QStringLiteral("typed name");
        e.crCode = QStringLiteral("1");
        e.crName = QStringLiteral("cash");
        e.amount = QStringLiteral("500");
        e.narration = QStringLiteral("  ]cala naavao ");
        return e;
    }
};

// Each way a save is refused, the box it stops at and whether the amount is emptied.
TEST_F(MemberVoucherLogicTest, SaveChecksStopAtTheFirstWrongBox)
{
    struct Case {
        const char* what;
        std::function<void(Entry&, OpenYear&)> change;
        Field field;
        bool clearsAmount;
        const char* message; // a part of it, or empty: none shown
    };
    const Case cases[] = {
        {"number 0", [](Entry& e, OpenYear&) { e.number = "0"; }, Field::Number, false, "voucher number"},
        {"number letters", [](Entry& e, OpenYear&) { e.number = "abc"; }, Field::Number, false, "voucher number"},
        {"no type", [](Entry& e, OpenYear&) { e.typeWord.clear(); }, Field::TypeWord, false, "voucher type"},
        {"debit code 0", [](Entry& e, OpenYear&) { e.drCode = "0"; }, Field::DrCode, false, "debit account code"},
        {"no credit name", [](Entry& e, OpenYear&) { e.crName = " "; }, Field::CrName, false, "credit account name"},
        {"amount 0", [](Entry& e, OpenYear&) { e.amount = "0"; }, Field::Amount, true, "amount"},
        {"amount letters", [](Entry& e, OpenYear&) { e.amount = "abc"; }, Field::Amount, true, "amount"},
        {"negative amount", [](Entry& e, OpenYear&) { e.amount = "-50"; }, Field::Amount, true, "amount"},
        {"no company", [](Entry&, OpenYear& y) { y.companyId = 0; }, Field::Company, false, "No company-year"},
        {"date after the year", [](Entry& e, OpenYear&) { e.date = QDate(2027, 4, 1); }, Field::Date, false, "2026"},
        {"date before the year", [](Entry& e, OpenYear&) { e.date = QDate(2026, 3, 31); }, Field::Date, false, "2026"},
        {"sales account debited", [](Entry& e, OpenYear&) { e.drCode = "20"; }, Field::DrCode, false,
         "Records not available of this Account Code"},
        {"unknown debit code", [](Entry& e, OpenYear&) { e.drCode = "999"; }, Field::DrCode, false,
         "Records not available of this Account Code"},
        {"member account as cash", [](Entry& e, OpenYear&) { e.crCode = "201"; }, Field::CrCode, false,
         "Records not available of this Account Code"},
        {"cash on both sides of a contra",
         [](Entry& e, OpenYear&) {
             e.typeWord = vouchertype::kContra;
             e.drCode = "1";
         },
         Field::DrName, false, "both sides"},
    };
    for (const Case& c : cases) {
        Entry e = payment();
        OpenYear y = year();
        c.change(e, y);
        JournalRow row;
        const Refusal r = checkSave(db(), e, y, &row);
        EXPECT_EQ(r.field, c.field) << c.what;
        EXPECT_EQ(r.clearAmount, c.clearsAmount) << c.what;
        if (*c.message)
            EXPECT_TRUE(r.message.text().contains(QString::fromLatin1(c.message)))
                << c.what << " " << r.message.text().toStdString();
        else
            EXPECT_TRUE(r.message.text().isEmpty()) << c.what;
    }
}

// A passed save stores the names the chart gives the codes, not the typed ones.
TEST_F(MemberVoucherLogicTest, SaveTakesTheNamesOfTheChart)
{
    JournalRow row;
    ASSERT_FALSE(checkSave(db(), payment(), year(), &row));
    EXPECT_EQ(row.drCode, 201);
    EXPECT_EQ(row.drName, advanceName(QStringLiteral("gaNaoSa")));
    EXPECT_EQ(row.crCode, 1);
    EXPECT_EQ(row.crName, t(u"raoK \u00b3k^Sa\u00b4"));
    EXPECT_EQ(row.amount, 500);
    EXPECT_EQ(row.narration, QStringLiteral("]cala naavao"));
    EXPECT_EQ(row.companyId, 1);
    EXPECT_EQ(memberNoOf(db(), MemberVoucherSetup::of(MemberVoucherScreen::AdvancePayment), row), 1);
}

// The day list takes every cash voucher of the type and date, whichever screen wrote it, newest first.
TEST_F(MemberVoucherLogicTest, DayListHoldsEveryCashVoucherOfTheTypeAndDate)
{
    post(kToday, 1, 201, 1, 100, vouchertype::kPayment);
    post(kToday, 2, 12, 1, 40, vouchertype::kPayment);               // a quick cash payment
    post(kToday, 3, 1, 201, 70, vouchertype::kReceipt);              // a receipt: not a payment
    post(QDate(2026, 12, 18), 1, 201, 1, 90, vouchertype::kPayment); // another day
    const auto list = dayList(MemberVoucherSetup::of(MemberVoucherScreen::DepositRefund), vouchertype::kPayment,
                              QDate(2026, 12, 19), 1);
    QStringList numbers;
    for (const QSqlRecord& r : db().records(list.sql, list.params))
        numbers.append(r.value(0).toString() + ":" + r.value(2).toString());
    EXPECT_EQ(numbers, (QStringList{"2:ivaja ibala", "1:" + advanceName("gaNaoSa")}));
    EXPECT_EQ(quickvoucher::dayTotal(db(), list), QStringLiteral("140"));
    const auto receipts = dayList(MemberVoucherSetup::of(MemberVoucherScreen::AdvanceReceipt), vouchertype::kReceipt,
                                  QDate(2026, 12, 19), 1);
    EXPECT_EQ(quickvoucher::dayTotal(db(), receipts), QStringLiteral("70"));
}

class RefundRunTest : public AdvancesTest {};

// Only deposits on the credit side are refunded, in member order, numbered on from the date's next
// number; members without a deposit account are named, and a second run finds nothing.
TEST_F(RefundRunTest, RefundsCreditBalancesOnly)
{
    member(1, QStringLiteral("A"), 500);
    member(2, QStringLiteral("B"), 0);
    member(3, QStringLiteral("C"), 0);
    member(4, QStringLiteral("D"), 0, 0, 0, false);
    member(5, QStringLiteral("E"), 300);
    member(6, QStringLiteral("F"), 0);
    db().exec(QStringLiteral("UPDATE MembersMaster SET AccThevNo = 999 WHERE MemberNo = 6")); // no such account
    post(kToday, 1, 103, 1, 200, vouchertype::kPayment); // C's deposit paid out beyond what it held: a debit balance
    post(kToday, 2, 1, 105, 25.5, vouchertype::kReceipt);

    const refunds::Plan plan = refunds::plan(db(), 1);
    QStringList planned;
    for (const auto& c : plan.refunds)
        planned.append(QString::number(c.memberNo) + "=" + QString::number(c.amount));
    EXPECT_EQ(planned, (QStringList{"1=500", "5=325.5"}));
    EXPECT_DOUBLE_EQ(plan.total, 825.5);
    ASSERT_EQ(plan.passedOver.size(), 2);
    EXPECT_EQ(plan.passedOver[0].first, 4);
    EXPECT_EQ(plan.passedOver[1].first, 6);
    EXPECT_EQ(rows(), 2) << "reading the plan writes nothing";

    refunds::Setup s;
    s.year = {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")};
    s.date = QDate(2026, 12, 19);
    s.typeWord = vouchertype::kPayment;
    s.narration = QStringLiteral("zova parta");
    s.cashName = t(u"raoK \u00b3k^Sa\u00b4");
    QList<qint64> told;
    const refunds::Outcome out =
        refunds::run(db(), plan, s, [&](const JournalRow&, const refunds::Candidate& c) { told.append(c.memberNo); });
    EXPECT_EQ(out.written, 2);
    EXPECT_EQ(told, (QList<qint64>{1, 5}));
    const auto first = Journal::find(db(), s.date, 3);
    const auto second = Journal::find(db(), s.date, 4);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->drCode, 101);
    EXPECT_EQ(first->crCode, 1);
    EXPECT_EQ(first->amount, 500);
    EXPECT_EQ(first->narration, QStringLiteral("zova parta"));
    EXPECT_EQ(first->memberNo, 1);
    EXPECT_EQ(second->drCode, 105);
    EXPECT_EQ(second->amount, 325.5);
    EXPECT_TRUE(second->narration.isEmpty());
    EXPECT_DOUBLE_EQ(stored(101), 0);
    EXPECT_DOUBLE_EQ(stored(105), 0);
    EXPECT_DOUBLE_EQ(stored(1), fromJournal(1));

    EXPECT_TRUE(refunds::plan(db(), 1).refunds.isEmpty()) << "a rerun refunds only what is left";
}

// After a run the deposit accounts and the cash account hold the balances the journal gives, to the
// paisa, also over a cash history with parts of a paisa; the cash balance is worked out on the first
// voucher and moved by each later one, so a balance put off between two vouchers stays off by as much.
TEST_F(RefundRunTest, BalancesAfterARunEqualTheJournal)
{
    struct Case {
        const char* name;
        double cashFraction; // a receipt into cash before the run
        double offBetween;   // added to the cash account's stored balance after the first voucher
    };
    const Case cases[] = {
        {"whole paise", 0, 0},
        {"a part of a paisa in the cash history", 10.004, 0},
        {"half a paisa in the cash history", 20.005, 0},
        {"a balance put off between vouchers", 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction undone(db()); // each case starts from the same chart
        member(1, QStringLiteral("A"), 500);
        member(2, QStringLiteral("B"), 120.35);
        member(3, QStringLiteral("C"), 75.1);
        if (c.cashFraction > 0)
            post(kToday, 1, 1, 11, c.cashFraction, vouchertype::kReceipt);
        const refunds::Plan plan = refunds::plan(db(), 1);
        ASSERT_EQ(plan.refunds.size(), 3);
        refunds::Setup s;
        s.year = {1, QDate(2026, 4, 1), QDate(2027, 3, 31), QStringLiteral("2026-2027")};
        s.date = QDate(2026, 12, 19);
        s.typeWord = vouchertype::kPayment;
        s.cashName = t(u"raoK \u00b3k^Sa\u00b4");
        bool first = true;
        refunds::run(db(), plan, s, [&](const JournalRow&, const refunds::Candidate&) {
            if (first && c.offBetween != 0)
                db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Cl_Bal = Ac_Cl_Bal + ? WHERE Ac_Code = 1"),
                             {c.offBetween});
            first = false;
        });
        for (const qint64 code : {qint64(1), qint64(101), qint64(102), qint64(103)}) {
            const auto row = db().values(
                QStringLiteral("SELECT Ac_Cl_Bal, Ac_Cl_CrDr FROM AccountMaster WHERE Ac_Code = ?"), {code});
            ASSERT_TRUE(row);
            Transaction readOnly(db());
            const AccountBalance full = UpdateAccountClosingBalance(db(), code);
            EXPECT_DOUBLE_EQ(row->at(0).toDouble(), full.balance + (code == 1 ? c.offBetween : 0))
                << "account " << code;
            if (c.offBetween == 0) {
                EXPECT_EQ(row->at(1).toString(), full.side) << "account " << code;
            }
        }
    }
}

} // namespace

} // namespace kovrel::test
