/*
 * Takes the older advance vouchers through numbering, storing, loading, changing and deleting, and
 * through the cascades of a member's rename and delete. A voucher is a header in
 * TransactionsMaster with its lines in TransactionsDetails, and storing it takes the lines' total
 * off the member's ClosingBalance and adds it to ClosingUchal. The tests therefore read header,
 * lines and both balances back with SQL after a call instead of relying on its outcome alone.
 * Lines are gathered in a WorkingLines object, and several tests check that
 * TransactionsDetailsTemp stays empty.
 */
#include "AdvancesFixture.h"

#include "advances/Cascades.h"
#include "advances/OlderVouchers.h"
#include "members/MemberCascades.h"
#include "members/Members.h"

namespace kovrel::test {

namespace {

using namespace advances;

const QDate kDay(2026, 12, 19);

class OlderVouchersTest : public AdvancesTest {
protected:
    void SetUp() override
    {
        AdvancesTest::SetUp();
        member(1, QStringLiteral("gaNaoSa"));
        member(2, QStringLiteral("ramaa"));
        // The balances come after the members because setBalances updates rows that must already
        // exist. The figures expected below are worked out from these: 1000 and 50 for member 1,
        // zeros for member 2.
        setBalances(1, 1000, 50);
        setBalances(2, 0, 0);
    }
    void setBalances(qint64 no, double balance, double uchal)
    {
        // Writes the balances directly, with no voucher behind them, and finds the member by
        // number alone, whatever the company.
        db().exec(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = ?, ClosingUchal = ? WHERE MemberNo = ?"),
                  {balance, uchal, no});
    }
    double balance(qint64 no)
    {
        return value(QStringLiteral("SELECT ClosingBalance FROM MembersMaster WHERE MemberNo = ?"), {no}).toDouble();
    }
    double uchal(qint64 no)
    {
        return value(QStringLiteral("SELECT ClosingUchal FROM MembersMaster WHERE MemberNo = ?"), {no}).toDouble();
    }
    // Enters the lines and stores them as a voucher of the member.
    VoucherOutcome give(qint64 no, const QString& name, const QList<VoucherLine>& lines, const QDate& date = kDay,
                        int company = 1)
    {
        // The number is taken just before the store, so on a date without vouchers successive
        // calls get 1, 2 and so on, and the tests name vouchers by that order.
        const int n = nextVoucherNo(db(), company, date);
        // The amount is passed as 0 because the stored total is worked out from the lines.
        return SaveAdvanceGiven(db(), company, {date, n, no, name, 0, entered(lines)});
    }
    static WorkingLines entered(const QList<VoucherLine>& lines)
    {
        WorkingLines w;
        // A type listed twice ends as one line with the later amount, since put replaces the line
        // of a type already there.
        for (const VoucherLine& l : lines)
            w.put(l.advanceType, l.amount);
        return w;
    }
    QString linesOf(const QDate& date, int n)
    {
        // Joins the lines as member:type=amount in the order they were stored; the inner query
        // sorts by rowid before group_concat joins them. A voucher without lines gives NULL, which
        // reads as an empty string.
        return value(QStringLiteral("SELECT group_concat(MemberNo || ':' || AdvanceType || '=' || Amount, ',') FROM "
                                    "(SELECT * FROM TransactionsDetails WHERE TranDate = ? AND TranId = ? ORDER BY "
                                    "rowid)"),
                     {date, n})
            .toString();
    }
};

// Numbers restart each date and follow the date's largest voucher of any type.
TEST_F(OlderVouchersTest, VoucherNumbersFollowTheDatesLargestOfAnyType)
{
    EXPECT_EQ(nextVoucherNo(db(), 1, kDay), 1);
    ASSERT_EQ(give(1, QStringLiteral("gaNaoSa"), {{kAdvanceMark, 10}}), VoucherOutcome::Done);
    EXPECT_EQ(nextVoucherNo(db(), 1, kDay), 2);
    EXPECT_EQ(nextVoucherNo(db(), 1, kDay.addDays(1)), 1);
    // A header of another type, written directly and leaving a gap after 1. The next number is
    // then 8, from the largest number 7, where a count of the two vouchers would give 3.
    db().exec(QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType) VALUES (1, ?, 7, "
                             "'jamaa')"),
              {kDay});
    EXPECT_EQ(nextVoucherNo(db(), 1, kDay), 8);
    // Another company's vouchers do not count.
    EXPECT_EQ(nextVoucherNo(db(), 2, kDay), 1);
}

// A store writes the header with the lines' total, the lines under the voucher's member, and moves both balances.
TEST_F(OlderVouchersTest, StoreWritesHeaderLinesAndBalances)
{
    WorkingLines lines;
    lines.put(kAdvanceMark, 300);
    lines.put(QStringLiteral("KaV"), 150.5);
    lines.put(kAdvanceMark, 349.5); // a type entered again replaces its line
    // 349.5 + 150.5 = 500; the first 300 is gone, otherwise the total would be 800.
    EXPECT_DOUBLE_EQ(TotalVoucherLines(lines), 500);
    ASSERT_EQ(SaveAdvanceGiven(db(), 1, {kDay, 1, 1, QStringLiteral("gaNaoSa"), 0, lines}), VoucherOutcome::Done);

    const auto h =
        db().record(QStringLiteral("SELECT CompanyId, TranDate, TranId, TranType, DAccountName, CAccountName, "
                                   "Amount, BillNo, Narration FROM TransactionsMaster"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->value(0).toInt(), 1);
    EXPECT_EQ(h->value(1).toString(), "2026-12-19");
    EXPECT_EQ(h->value(2).toInt(), 1);
    EXPECT_EQ(h->value(3).toString(), kPaymentType);
    EXPECT_EQ(h->value(4).toString(), "gaNaoSa");
    EXPECT_EQ(h->value(5).toString(), kCashAccount);
    EXPECT_DOUBLE_EQ(h->value(6).toDouble(), 500);
    EXPECT_EQ(h->value(7).toString(), kAdvanceMark);
    EXPECT_EQ(h->value(8).toString(), kAdvanceGivenNarration);
    // The replaced type keeps its first place: it was entered again after KaV but is still stored
    // before it.
    EXPECT_EQ(linesOf(kDay, 1), "1:]cala=349.5,1:KaV=150.5");
    // 1000 - 500 = 500 for the balance and 50 + 500 = 550 for the uchal.
    EXPECT_DOUBLE_EQ(balance(1), 500);
    EXPECT_DOUBLE_EQ(uchal(1), 550);
    EXPECT_EQ(count(QStringLiteral("TransactionsDetailsTemp")), 0);
}

// Balances are kept to the paisa, without the loss of single precision.
TEST_F(OlderVouchersTest, BalancesAreKeptToThePaisa)
{
    // Near 123456 single precision moves in steps of about 0.008, so the 78 paise would not come
    // through exactly; 123456.78 - 100 must give 123356.78.
    setBalances(1, 123456.78, 0.1);
    ASSERT_EQ(give(1, QStringLiteral("gaNaoSa"), {{kAdvanceMark, 100}}), VoucherOutcome::Done);
    EXPECT_DOUBLE_EQ(balance(1), 123356.78);
    EXPECT_DOUBLE_EQ(uchal(1), 100.1);
}

// A number that is not above 0 writes nothing and keeps the working lines.
TEST_F(OlderVouchersTest, StoreRefusesANumberNotAboveZero)
{
    for (int n : {0, -1}) {
        // Built by hand because give() takes the next free number, which is above 0. The line and
        // the member are valid, so the number alone causes the refusal.
        EXPECT_EQ(SaveAdvanceGiven(db(), 1, {kDay, n, 1, QStringLiteral("gaNaoSa"), 0, entered({{kAdvanceMark, 100}})}),
                  VoucherOutcome::NumberNotValid);
        EXPECT_EQ(count(QStringLiteral("TransactionsMaster")), 0);
        EXPECT_EQ(count(QStringLiteral("TransactionsDetails")), 0);
        EXPECT_EQ(count(QStringLiteral("TransactionsDetailsTemp")), 0);
        EXPECT_DOUBLE_EQ(balance(1), 1000);
    }
}

// A delete takes the stored amount back off the voucher's member, whatever the screen shows.
TEST_F(OlderVouchersTest, DeleteRestoresTheBalances)
{
    ASSERT_EQ(give(1, QStringLiteral("gaNaoSa"), {{kAdvanceMark, 400}, {QStringLiteral("[tr"), 100}}),
              VoucherOutcome::Done);
    // A second voucher on the same date, of another member, shows that the delete takes the
    // numbered voucher and leaves its neighbour's header, lines and balances alone.
    ASSERT_EQ(give(2, QStringLiteral("ramaa"), {{kAdvanceMark, 70}}), VoucherOutcome::Done);
    ASSERT_EQ(DeleteAdvanceGiven(db(), 1, kDay, 1), VoucherOutcome::Done);
    // The store moved the balances by 400 + 100 to 500 and 550; the delete brings them back to
    // 1000 and 50.
    EXPECT_DOUBLE_EQ(balance(1), 1000);
    EXPECT_DOUBLE_EQ(uchal(1), 50);
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster")), 1);
    EXPECT_EQ(linesOf(kDay, 1), "");
    EXPECT_EQ(linesOf(kDay, 2), "2:]cala=70.0");
    EXPECT_EQ(count(QStringLiteral("TransactionsDetailsTemp")), 0);
    // Deleting the same number again finds nothing, so the amount is not given back twice.
    EXPECT_EQ(DeleteAdvanceGiven(db(), 1, kDay, 1), VoucherOutcome::NotFound);
    EXPECT_EQ(DeleteAdvanceGiven(db(), 2, kDay, 2), VoucherOutcome::NotFound); // another company's number
    EXPECT_DOUBLE_EQ(uchal(2), 70);
}

// A change moves the difference for the same member; a replaced member gives the stored amount back and the new
// member takes the new total. Header and lines agree after it.
TEST_F(OlderVouchersTest, ChangeMovesBalancesOfTheMembersConcerned)
{
    struct Case {
        const char* name;
        qint64 newMember;
        double balance1, uchal1, balance2, uchal2;
    } cases[] = {
        {"same member", 1, 300, 750, 0, 0},
        {"member replaced", 2, 1000, 50, -700, 700},
    };
    for (const Case& c : cases) {
        // Emptying the journal makes the next voucher number 1 again, the number loaded and
        // changed below; the balances are set back as well because these deletes do not touch
        // them.
        db().exec(QStringLiteral("DELETE FROM TransactionsMaster"));
        db().exec(QStringLiteral("DELETE FROM TransactionsDetails"));
        setBalances(1, 1000, 50);
        setBalances(2, 0, 0);
        ASSERT_EQ(give(1, QStringLiteral("gaNaoSa"), {{kAdvanceMark, 500}}), VoucherOutcome::Done) << c.name;
        auto shown = LoadAdvanceGiven(db(), 1, kDay, 1);
        ASSERT_TRUE(shown) << c.name;
        // Replaces the 500 by 600 and adds a line of 100, which makes the new total 700.
        shown->lines.put(kAdvanceMark, 600);
        shown->lines.put(QStringLiteral("KaV"), 100);
        const QString name = c.newMember == 1 ? QStringLiteral("gaNaoSa") : QStringLiteral("ramaa");
        ASSERT_EQ(ModifyAdvanceGiven(db(), 1, {kDay, 1, c.newMember, name, 0, shown->lines}), VoucherOutcome::Done)
            << c.name;
        EXPECT_DOUBLE_EQ(balance(1), c.balance1) << c.name;
        EXPECT_DOUBLE_EQ(uchal(1), c.uchal1) << c.name;
        EXPECT_DOUBLE_EQ(balance(2), c.balance2) << c.name;
        EXPECT_DOUBLE_EQ(uchal(2), c.uchal2) << c.name;
        EXPECT_EQ(value(QStringLiteral("SELECT DAccountName || '/' || Amount FROM TransactionsMaster")).toString(),
                  name + "/700.0")
            << c.name;
        // The lines must carry the new member too, as a load takes the member from the first line.
        EXPECT_EQ(linesOf(kDay, 1), QStringLiteral("%1:]cala=600.0,%1:KaV=100.0").arg(c.newMember)) << c.name;
        EXPECT_EQ(count(QStringLiteral("TransactionsDetailsTemp")), 0) << c.name;
    }
}

// A stored voucher shows the member of its first line, or, without lines, the company's member its header names;
// another company's voucher is not shown.
TEST_F(OlderVouchersTest, LoadShowsTheVoucherAndCopiesItsLines)
{
    ASSERT_EQ(give(2, QStringLiteral("ramaa"), {{kAdvanceMark, 40}, {QStringLiteral("KaV"), 2.5}}),
              VoucherOutcome::Done);
    // A header without lines, its name padded with spaces and its amount finer than a paisa: it
    // must still find member 1 and load as 12.35.
    db().exec(
        QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, DAccountName, Amount) VALUES "
                       "(1, ?, 2, ' gaNaoSa ', 12.345)"),
        {kDay});
    db().exec(
        QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, DAccountName, Amount) VALUES "
                       "(2, ?, 3, 'ramaa', 1)"),
        {kDay});

    const auto first = LoadAdvanceGiven(db(), 1, kDay, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->memberNo, 2);
    EXPECT_EQ(first->memberName, "ramaa");
    EXPECT_DOUBLE_EQ(first->amount, 42.5);
    ASSERT_EQ(first->lines.lines().size(), 2);
    EXPECT_EQ(first->lines.lines()[1].advanceType, "KaV");

    const auto bare = LoadAdvanceGiven(db(), 1, kDay, 2);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->memberNo, 1);
    EXPECT_EQ(bare->memberName, "gaNaoSa");
    EXPECT_DOUBLE_EQ(bare->amount, 12.35);
    EXPECT_TRUE(bare->lines.isEmpty());

    EXPECT_FALSE(LoadAdvanceGiven(db(), 1, kDay, 3));
}

// The advance alone when credit sales count as advances, else the four types.
TEST_F(OlderVouchersTest, AdvanceTypesFollowTheUchalEntrySetting)
{
    const QStringList four = {kAdvanceMark, "KaV", QString::fromUtf16(u"ikraNaa maala\u00C0roSana"), "[tr"};
    struct Case {
        QVariant setting;
        QStringList types;
    } cases[] = {{"Sales", {kAdvanceMark}}, {" Sales ", {kAdvanceMark}}, {"Payment", four}, {QVariant(), four}};
    // The setting is compared without its outer spaces, and an empty one gives the four types. The
    // order of the types is checked as well, since the lists are compared item by item.
    for (const Case& c : cases) {
        db().exec(QStringLiteral("UPDATE AutoSettings SET UchalEntry = ?"), {c.setting});
        EXPECT_EQ(FillAdvanceTypes(db()), c.types) << c.setting.toString().toStdString();
    }
}

// Deleting or renaming a member carries into the older journal through the members' cascade.
TEST_F(OlderVouchersTest, MemberDeleteAndRenameCarryIntoTheOlderJournal)
{
    // Registered before the two runs below, which reach the older journal through these cascades.
    registerCascades();
    ASSERT_EQ(give(1, QStringLiteral("gaNaoSa"), {{kAdvanceMark, 40}}), VoucherOutcome::Done);
    ASSERT_EQ(give(2, QStringLiteral("ramaa"), {{kAdvanceMark, 30}}), VoucherOutcome::Done);
    db().exec(QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, MemberNo, Amount) VALUES (1, 1, 5), (1, 2, 6)"));

    // The rename and the delete share one transaction, committed before the results are read.
    // Within this test the name t hides the fixture's text helper t().
    Transaction t(db());
    members::memberChanged().run(db(), {1, 2, QStringLiteral("ramaa"), QStringLiteral("ramaa paaTIla"), {}});
    members::memberDeleted().run(db(), {1, 1, QStringLiteral("gaNaoSa")});
    t.commit();
    // One name is left: member 2's header was renamed and member 1's is gone, as a header left
    // behind would add a second name after a comma.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(DAccountName) FROM TransactionsMaster")).toString(),
              "ramaa paaTIla");
    EXPECT_EQ(count(QStringLiteral("TransactionsDetails"), QStringLiteral("MemberNo = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("TransactionsDetails"), QStringLiteral("MemberNo = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("AdvanceReceipt")), 1);
}

} // namespace

} // namespace kovrel::test
