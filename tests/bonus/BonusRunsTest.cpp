/*
 * Runs the bonus calculations over small sets of members, pourings, payment records and advances,
 * and checks the rows they write. A case fills the source tables through the fixture, starts a run
 * and reads its result table: BonusPayments for the member, pouring and payment runs,
 * ThevAndBonusPayments for the deposit refund, BonusPaymentsConditional for the fat bands. The
 * member and pouring runs replace what BonusPayments held, whereas source rows pile up, so loops
 * that change them delete them first. The editor works on rows that a run has left, which is why
 * its case starts with runByMember().
 */
#include "BonusFixture.h"

#include "bonus/BonusRuns.h"

#include <QSqlRecord>

namespace kovrel::test {

namespace {

using namespace bonus;

// Both days belong to the period. Cases step one day outside with addDays() to test the bounds.
const QDate kFrom(2024, 2, 1);
const QDate kTo(2024, 2, 10);
// These texts serve both as the animal of a row and as the milk type of a run, so they must match
// what the runs compare with, letter for letter.
const QString kCow = QStringLiteral("gaaya");
const QString kBuff = QStringLiteral("mhOsa");
const QString kBoth = QStringLiteral("daonhI");

class BonusRunTest : public BonusFixture {
protected:
    // With the default rates of 2 for cow and 3 for buffalo, 10.5 and 4 litres earn 21 and 12.
    MemberRun memberRun(qint64 fromNo = 1, qint64 toNo = 100, const QString& milk = kCow, double cow = 2,
                        double buff = 3, bool advance = false)
    {
        // Filled by position: the values must stay in the order in which MemberRun and its range
        // declare their fields.
        return {1, {kFrom, kTo, fromNo, toNo}, milk, cow, buff, advance};
    }
    // A missing row fails the test but still yields an empty record, so the checks that follow run
    // on instead of dereferencing nothing.
    QSqlRecord row(const QString& table, const QString& where, const QVariantList& p = {})
    {
        const auto r = db().record(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), p);
        EXPECT_TRUE(r.has_value()) << where.toStdString();
        return r.value_or(QSqlRecord());
    }
    // A column that the record lacks reads as 0, so an expected 0 proves something only if the
    // name is spelt right.
    double col(const QSqlRecord& r, const char* c) { return r.value(QString::fromLatin1(c)).toDouble(); }
};

// Blanks do nothing silently; a wrong date, a number beyond 32 bits or a reversed range is refused with a
// message before anything is written.
TEST_F(BonusRunTest, InputsAreCheckedBeforeARun)
{
    // The message is the expected beginning, and an empty one stands for silence. A half-filled
    // date such as 12/__/____ counts as wrong, not as blank. 2147483648 is one above the largest
    // signed 32-bit number, while 40000 shows that numbers beyond 16 bits are accepted.
    struct Case {
        const char* from;
        const char* to;
        const char* fromNo;
        const char* toNo;
        const char* milk;
        bool runs;
        const char* message;
    } cases[] = {
        {"__/__/____", "10/02/2024", "1", "5", "gaaya", false, ""},
        {"01/02/2024", "10/02/2024", "", "5", "gaaya", false, ""},
        {"01/02/2024", "10/02/2024", "1", "5", "", false, ""},
        {"31/02/2021", "10/02/2024", "1", "5", "gaaya", false, "Please enter valid Date31/02/2021"},
        {"01/02/2024", "12/__/____", "1", "5", "gaaya", false, "Please enter valid Date12/__/____"},
        {"01/02/2024", "10/02/2024", "9", "5", "gaaya", false, "The first member number is above the last one."},
        {"01/02/2024", "10/02/2024", "1", "2147483648", "gaaya", false, "A member number"},
        {"01/02/2024", "10/02/2024", "40000", "40001", "gaaya", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.fromNo + "-" + c.toNo);
        const RangeCheck r = checkRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to),
                                        QString::fromLatin1(c.fromNo), QString::fromLatin1(c.toNo),
                                        QString::fromLatin1(c.milk));
        EXPECT_EQ(r.range.has_value(), c.runs);
        // Emptiness is compared first because the prefix check below accepts too much alone: any
        // text starts with an empty one, and an empty message passes it outright.
        EXPECT_EQ(r.message.isEmpty(), QByteArray(c.message).isEmpty()) << r.message.toStdString();
        EXPECT_TRUE(r.message.isEmpty() || r.message.startsWith(QString::fromLatin1(c.message)))
            << r.message.toStdString();
    }
}

// Every member of the company in the range gets a row, in ascending number, with both animals whatever the
// milk type; numbers without members get none; pourings count whatever their company.
TEST_F(BonusRunTest, MemberRunWritesOneRowPerMemberWithBothAnimals)
{
    // Member 7 is inserted before member 3, so serial 1 for member 3 shows that the run sorts by
    // number and not by insertion.
    member(7, QStringLiteral("saIta"));
    member(3, QStringLiteral("rama"));
    member(5, QStringLiteral("Anya"), 2); // another company's member
    member(9, QStringLiteral("baahor"));  // outside the range
    pouring(kFrom, 3, kCow, 10.5);
    // Poured on the last day and under company 2, and still counted: 4 x 3 = 12 joins the cow's
    // 10.5 x 2 = 21 for a total of 33, although the run's milk type is cow.
    pouring(kTo, 3, kBuff, 4, 6, 2);
    pouring(kTo.addDays(1), 3, kCow, 100); // after the period
    // A leftover row of another company; the two rows expected after the run show that the whole
    // table is emptied, not just company 1's part.
    db().exec(QStringLiteral("INSERT INTO BonusPayments (CompanyId, SerialNo, MemberNo) VALUES (2, 1, 50)"));

    EXPECT_EQ(runByMember(db(), memberRun(1, 8)), 2);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("BonusPayments")).size(), 2);
    const QSqlRecord r3 = row(QStringLiteral("BonusPayments"), QStringLiteral("MemberNo = 3"));
    EXPECT_EQ(r3.value(QStringLiteral("SerialNo")).toInt(), 1);
    EXPECT_EQ(r3.value(QStringLiteral("FromDate")).toString(), QStringLiteral("2024-02-01"));
    EXPECT_EQ(r3.value(QStringLiteral("MilkType")).toString(), kCow);
    EXPECT_DOUBLE_EQ(col(r3, "CurrentCowLiters"), 10.5);
    // A fresh row has no previous litres, so the total equals the current litres.
    EXPECT_DOUBLE_EQ(col(r3, "TotalCowLiters"), 10.5);
    EXPECT_DOUBLE_EQ(col(r3, "CurrentBuffLiters"), 4);
    EXPECT_DOUBLE_EQ(col(r3, "TotalCowBonus"), 21);
    EXPECT_DOUBLE_EQ(col(r3, "TotalBuffBonus"), 12);
    EXPECT_DOUBLE_EQ(col(r3, "TotalBonus"), 33);
    EXPECT_DOUBLE_EQ(col(r3, "Advance"), 0);
    const QSqlRecord r7 = row(QStringLiteral("BonusPayments"), QStringLiteral("MemberNo = 7"));
    EXPECT_EQ(r7.value(QStringLiteral("SerialNo")).toInt(), 2);
    // A member without pourings keeps a row and a serial, with a bonus of 0.
    EXPECT_DOUBLE_EQ(col(r7, "TotalBonus"), 0);
}

// The outstanding advance: paid by name with the advance narration, received by number, both days of the
// period included (a receipt of the first day counts as a payment of that day does).
TEST_F(BonusRunTest, OutstandingAdvanceCountsBothBoundsOnBothSides)
{
    // In the period, 100 paid less 30 received leaves 70. The narration case puts its receipt
    // after the period, so that the ignored payment alone decides the 0. The last case has a
    // receipt but no counted payment and gives -30: the result is not held at 0.
    struct Case {
        const char* what;
        QDate paidOn;
        QDate receivedOn;
        const char* narration;
        double expected;
    } cases[] = {
        {"both on the first day", kFrom, kFrom, "]cala idlaI.", 100 - 30},
        {"both on the last day", kTo, kTo, "]cala idlaI.", 100 - 30},
        {"both the day before", kFrom.addDays(-1), kFrom.addDays(-1), "]cala idlaI.", 0},
        {"both the day after", kTo.addDays(1), kTo.addDays(1), "]cala idlaI.", 0},
        {"another narration", kFrom, kTo.addDays(1), "ApaNa", 0},
        {"received more than paid", kTo.addDays(1), kTo, "]cala idlaI.", -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The helpers only add rows, so without these deletes the advances of earlier cases would
        // be counted again.
        db().execute(QStringLiteral("DELETE FROM TransactionsMaster"));
        db().execute(QStringLiteral("DELETE FROM AdvanceReceipt"));
        db().execute(QStringLiteral("DELETE FROM MembersMaster"));
        member(4, QStringLiteral("gaNaoSa"));
        advancePaid(c.paidOn, QStringLiteral("gaNaoSa"), 100, QString::fromLatin1(c.narration));
        // Company 2's 500 paid, and its 70 received below, fall inside the period but must not
        // count; unlike pourings, advances are taken for the run's own company.
        advancePaid(kFrom, QStringLiteral("gaNaoSa"), 500, QString::fromLatin1(c.narration), 2);
        advanceReceived(c.receivedOn, 4, 30);
        advanceReceived(kFrom, 4, 70, 2);
        runByMember(db(), memberRun(1, 10, kCow, 2, 3, true));
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Advance FROM BonusPayments WHERE MemberNo = 4")).toDouble(),
                         c.expected);
        // The same data with the advance switched off must store 0, not the amount worked out just
        // before.
        runByMember(db(), memberRun(1, 10, kCow, 2, 3, false));
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Advance FROM BonusPayments WHERE MemberNo = 4")).toDouble(), 0);
    }
}

// A member range with no member leaves the table empty; the earlier rows are gone.
TEST_F(BonusRunTest, AnEmptyRangeEmptiesTheTable)
{
    member(3, QStringLiteral("rama"));
    // This run leaves a row behind, so the empty table at the end is the work of the second run.
    runByMember(db(), memberRun(1, 10));
    EXPECT_EQ(runByMember(db(), memberRun(20, 30)), 0);
    EXPECT_EQ(count(QStringLiteral("BonusPayments")), 0);
}

// The pouring-wise run: account rows per member number and animal, cow first, the unrounded rate x summed
// litres, the period totals of both animals in every row, whatever the milk type.
TEST_F(BonusRunTest, PouringRunGroupsByAccountAndAnimal)
{
    member(3, QStringLiteral("rama"));
    pouring(kFrom, 3, kBuff, 2.333, 6, 1, QStringLiteral("rama p"));
    pouring(kFrom, 3, kCow, 1.111, 4, 1, QStringLiteral("rama p"));
    // Another name on the same member number must not split the account: both cow pourings end up
    // in the one row named "rama p".
    pouring(kFrom.addDays(1), 3, kCow, 1.111, 4, 1, QStringLiteral("rama n"));
    pouring(kFrom, 8, kCow, 5, 4, 3, QStringLiteral("naahI maombar")); // no member row, another company
    // Leaves a member row in the table that the first pouring run has to replace; the exact row
    // lists below would show it otherwise.
    runByMember(db(), memberRun(1, 10));

    // Serials are given after the milk type has picked the rows: account 8 is number 3 when both
    // animals are listed, but number 2 for cow alone.
    struct Case {
        QString milk;
        QStringList rows; // AcNo|AccountName|Animal|SerialNo
    } cases[] = {
        {kBoth, {"3|rama p|gaaya|1", "3|rama p|mhOsa|2", "8|naahI maombar|gaaya|3"}},
        {kCow, {"3|rama p|gaaya|1", "8|naahI maombar|gaaya|2"}},
        {kBuff, {"3|rama p|mhOsa|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milk.toStdString());
        // The rates go in twice, as numbers and as text, and the two must agree.
        const PeriodTotals t =
            runByPouring(db(), memberRun(1, 10, c.milk, 1.7, 2.9), QStringLiteral("1.7"), QStringLiteral("2.9"));
        QStringList got;
        QSqlQuery q = db().exec(QStringLiteral("SELECT AcNo, AccountName, Animal, SerialNo, TotalMilk, BonusCharges, "
                                               "CurrentCowLiters, CurrentBuffLiters, TotalCowBonus, TotalBuffBonus, "
                                               "TotalBonus, MemberNo FROM BonusPayments ORDER BY SerialNo"));
        while (q.next()) {
            got << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}
                       .join(u'|');
            const double rate = q.value(2).toString() == kCow ? 1.7 : 2.9;
            // The charge of a row stays unrounded: 1.7 x 2.222 = 3.7774 for member 3's cow milk.
            EXPECT_DOUBLE_EQ(q.value(5).toDouble(), rate * q.value(4).toDouble());
            // Two cow pourings of 1.111 are summed, not each charged and rounded.
            if (q.value(0).toInt() == 3 && q.value(2).toString() == kCow) {
                EXPECT_NEAR(q.value(4).toDouble(), 2.222, 1e-12);
            }
            // Period totals cover all accounts: 1.111 + 1.111 + 5 = 7.222 cow litres. Times 1.7
            // that is 12.2774, stored as 12.28; 2.333 x 2.9 = 6.7657 is stored as 6.77. The total
            // adds the rounded amounts, 19.05, where the unrounded ones would give 19.04.
            EXPECT_NEAR(q.value(6).toDouble(), 7.222, 1e-12);
            EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 2.333);
            EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 12.28);
            EXPECT_DOUBLE_EQ(q.value(9).toDouble(), 6.77);
            EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 19.05);
            // These rows carry their number in AcNo, and MemberNo is 0.
            EXPECT_EQ(q.value(11).toInt(), 0);
        }
        EXPECT_EQ(got, c.rows);
        EXPECT_EQ(t.cowLitersText, QStringLiteral("7.222"));
        EXPECT_EQ(t.buffBonusText, QStringLiteral("6.77"));
        EXPECT_EQ(t.totalBonusText, QStringLiteral("19.05"));
        // The run leaves the same rows, in the same order, in the second table.
        EXPECT_EQ(rowsOf(db(), QStringLiteral("BonusPaymentsTemp")), rowsOf(db(), QStringLiteral("BonusPayments")));
    }
}

// The editor loads the member's stored previous litres and deposit, rounds the bonuses to the paisa and saves
// into every row of the member number.
TEST_F(BonusRunTest, EditorLoadsStoredValuesAndSavesEveryRowOfTheMember)
{
    member(6, QStringLiteral("saha"));
    member(7, QStringLiteral("saat"));
    pouring(kFrom, 6, kCow, 10.333);
    pouring(kFrom, 7, kBuff, 3.5);
    runByMember(db(), memberRun(1, 10, kCow, 1.25, 2));
    // A second row for member 6 under another company; saving must reach it too, hence the count
    // of 2 below.
    db().exec(QStringLiteral("INSERT INTO BonusPayments (CompanyId, SerialNo, MemberNo) VALUES (2, 9, 6)"));

    EditorRow six = *editorRow(db(), 6);
    EXPECT_EQ(six.memberName, QStringLiteral("saha"));
    // The extra 0.0004 litre tests rounding: 10.333 + 2.0004 shows as 12.333, and the previous
    // litres are saved as 2.
    six.previousCowLiters = 2.0004;
    six.previousThev = 15;
    six.advance = 4;
    // The totals are worked out from the edited copy and nothing is stored until saveEditorRow(),
    // which takes both. What remains is the bonus plus the previous deposit less the advance:
    // 15.42 + 15 - 4 = 26.42.
    const EditorTotals t = editorTotals(six, 1.25, 2);
    EXPECT_EQ(t.totalCowLiters, QStringLiteral("12.333"));
    EXPECT_DOUBLE_EQ(t.cowBonus, 15.42); // 15.41625 rounded
    EXPECT_EQ(t.totalBonus, QStringLiteral("15.42"));
    EXPECT_EQ(t.remainingBonus, QStringLiteral("26.42"));
    saveEditorRow(db(), 6, six, t);
    EXPECT_EQ(count(QStringLiteral("BonusPayments"), QStringLiteral("MemberNo = 6 AND RemainingBonus = 26.42 AND "
                                                                    "PreviousThev = 15 AND PreviousCowLiters = 2")),
              2);

    // The next member shows his own stored values, not the ones typed for the member before.
    const EditorRow seven = *editorRow(db(), 7);
    EXPECT_DOUBLE_EQ(seven.previousCowLiters, 0);
    EXPECT_DOUBLE_EQ(seven.previousThev, 0);
    EXPECT_DOUBLE_EQ(seven.currentBuffLiters, 3.5);
    const EditorRow again = *editorRow(db(), 6);
    EXPECT_DOUBLE_EQ(again.previousCowLiters, 2);
    EXPECT_DOUBLE_EQ(again.previousThev, 15);
    // A number without a row gives no value, not a row of zeros.
    EXPECT_FALSE(editorRow(db(), 99).has_value());
}

// The payment-record runs take the records wholly inside the period, whatever their animal says.
TEST_F(BonusRunTest, PaymentRunsSumRecordsWhollyInsideThePeriod)
{
    // The blanks around this name must be trimmed in the refund table, where "daona" is expected.
    member(2, QStringLiteral(" daona "));
    member(4, QStringLiteral("caar"));
    payment(kFrom, kTo, 2, kCow, 100, 0, 3, 0);
    // One record can carry litres of both animals. With the record above it makes 110 cow and 40
    // buffalo litres, and deductions of 4 for each animal.
    payment(kFrom, kTo, 2, kBoth, 10, 40, 1, 4);
    payment(kFrom.addDays(-1), kTo, 2, kCow, 1000, 0, 50, 0); // starts before
    payment(kFrom, kTo.addDays(1), 2, kBuff, 0, 1000, 0, 50); // ends after
    // Rates of 2.5 and 1 give 275 + 40 = 315. Then follow the refund rates per litre, 0.2 for cow
    // and 0 for buffalo, and an advance of 5 that is written as given.
    PaymentRun run{1, {kFrom, kTo, 1, 10}, kCow, 2.5, 1, 0.2, 0, 5};

    // Member 4 has no payment records but still counts as a row, with a bonus of 0.
    EXPECT_EQ(runByPayments(db(), run), 2);
    const QSqlRecord b = row(QStringLiteral("BonusPayments"), QStringLiteral("MemberNo = 2"));
    EXPECT_DOUBLE_EQ(col(b, "CurrentCowLiters"), 110);
    EXPECT_DOUBLE_EQ(col(b, "CurrentBuffLiters"), 40);
    EXPECT_DOUBLE_EQ(col(b, "TotalCowBonus"), 275);
    EXPECT_DOUBLE_EQ(col(b, "TotalBonus"), 315);
    EXPECT_DOUBLE_EQ(col(b, "Advance"), 5);
    EXPECT_DOUBLE_EQ(col(row(QStringLiteral("BonusPayments"), QStringLiteral("MemberNo = 4")), "TotalBonus"), 0);

    // Refund by the rate for the cow, by the deductions for the buffalo.
    EXPECT_EQ(runWithDepositRefund(db(), run), 2);
    const QSqlRecord r = row(QStringLiteral("ThevAndBonusPayments"), QStringLiteral("MemberNo = 2"));
    EXPECT_EQ(r.value(QStringLiteral("MemberName")).toString(), QStringLiteral("daona"));
    EXPECT_DOUBLE_EQ(col(r, "TotalCowThev"), 0.2 * 110);
    EXPECT_DOUBLE_EQ(col(r, "TotalBuffThev"), 4);
    EXPECT_DOUBLE_EQ(col(r, "TotalThev"), 22 + 4);
    EXPECT_DOUBLE_EQ(col(r, "TotalBonus"), 315);
    EXPECT_DOUBLE_EQ(col(r, "Advance"), 5);
    // The refund is added to the bonus, and the advance stays in its own column: 315 + 26 = 341.
    EXPECT_DOUBLE_EQ(col(r, "RemainingBonus"), 315 + 26);

    // A refund rate above 0 is multiplied by the litres, 0.01 x 110 = 1.1 and 0.5 x 40 = 20. A
    // rate of 0 or below falls back on the deductions in the records, 4 for either animal, and
    // each animal decides by its own rate.
    struct Case {
        double cowThevRate;
        double buffThevRate;
        double cow;
        double buff;
    } cases[] = {{0, 0, 4, 4}, {0.01, -1, 1.1, 4}, {-2, 0.5, 4, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cowThevRate);
        run.cowThevRate = c.cowThevRate;
        run.buffThevRate = c.buffThevRate;
        runWithDepositRefund(db(), run);
        const QSqlRecord x = row(QStringLiteral("ThevAndBonusPayments"), QStringLiteral("MemberNo = 2"));
        EXPECT_DOUBLE_EQ(col(x, "TotalCowThev"), c.cow);
        EXPECT_DOUBLE_EQ(col(x, "TotalBuffThev"), c.buff);
    }
}

// Fat bands: a pouring counts in each band whose condition it meets, so a gap earns nothing and an overlap
// counts twice; halves of a paisa round up; only members with a bonus get a row, every member a serial.
TEST_F(BonusRunTest, FatBandsWithGapsOverlapsAndBounds)
{
    // Band 1 takes a fat at or above condition 1, band 2 a fat below condition 2. The last two
    // fields are 1 where the band counts and 0 where not. With conditions 4.0 and 5.0 a fat of 4.5
    // meets both; with 5.0 and 4.0 it meets neither.
    struct Case {
        const char* what;
        const char* cond1;
        const char* cond2;
        double fat;
        double band1;
        double band2;
    } cases[] = {
        {"equal conditions, on the bound", "4.5", "4.5", 4.5, 1, 0},
        {"equal conditions, below", "4.5", "4.5", 4.4, 0, 1},
        {"a gap", "5.0", "4.0", 4.5, 0, 0},
        {"an overlap", "4.0", "5.0", 4.5, 1, 1},
        {"condition 1 of 0", "0", "0", 0.1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        db().execute(QStringLiteral("DELETE FROM MembersMaster"));
        member(1, QStringLiteral("ek"));
        pouring(kFrom, 1, kCow, 10, c.fat);
        pouring(kTo, 1, kBuff, 10, c.fat);
        FatBandRun run;
        run.companyId = 1;
        run.range = {kFrom, kTo, 1, 5};
        run.milkType = kCow;
        run.cowCond1 = run.buffCond1 = QString::fromLatin1(c.cond1);
        run.cowCond2 = run.buffCond2 = QString::fromLatin1(c.cond2);
        // Ten litres earn 10 in band 1 and 5 in band 2. Both animals get the same conditions and
        // rates, so the total is doubled: 30 for the overlap, where each animal's litres count as
        // 20.
        run.cowRate1 = run.buffRate1 = 1;
        run.cowRate2 = run.buffRate2 = 0.5;
        const int rows = runByFatBands(db(), run);
        const bool paid = c.band1 + c.band2 > 0;
        EXPECT_EQ(rows, paid ? 1 : 0);
        // Without a bonus there is no row, and row() would fail the test.
        if (!paid)
            continue;
        const QSqlRecord r = row(QStringLiteral("BonusPaymentsConditional"), QStringLiteral("MemberNo = 1"));
        EXPECT_DOUBLE_EQ(col(r, "CowLiters"), 10 * c.band1);
        EXPECT_DOUBLE_EQ(col(r, "CowLiters2"), 10 * c.band2);
        EXPECT_DOUBLE_EQ(col(r, "BuffLiters"), 10 * c.band1);
        EXPECT_DOUBLE_EQ(col(r, "TotalCowLiters"), 10 * (c.band1 + c.band2));
        EXPECT_DOUBLE_EQ(col(r, "TotalBonus"), 2 * (10 * c.band1 + 5 * c.band2));
        // The condition is stored as the text typed, so "4.0" keeps its decimal.
        EXPECT_EQ(r.value(QStringLiteral("CowFatCond1")).toString(), QString::fromLatin1(c.cond1));
    }
}

// Amounts on exactly half a paisa round up: 0.625 becomes 0.63, where rounding to the even digit
// would give 0.62. 0.625 and 0.875 are exact in binary, so these are true halves and not near
// misses.
TEST_F(BonusRunTest, FatBandRowsRoundHalvesAndKeepSerialGaps)
{
    member(1, QStringLiteral("ek"));
    // Takes serial 2 without getting a row, which is why member 3 appears with serial 3.
    member(2, QStringLiteral("daona")); // pours nothing
    member(3, QStringLiteral("tIna"));
    pouring(kFrom, 1, kCow, 2.5, 5);   // 2.5 x 0.25 = 0.625
    pouring(kFrom, 3, kBuff, 0.25, 7); // 0.25 x 0.01 = 0.0025: no bonus
    pouring(kTo, 3, kCow, 3.5, 5);     // 3.5 x 0.25 = 0.875
    FatBandRun run;
    run.companyId = 1;
    run.range = {kFrom, kTo, 1, 5};
    // Buffalo is chosen here, yet the bonuses paid come from cow milk: the milk type does not
    // filter the pourings.
    run.milkType = kBuff;
    run.cowCond1 = QStringLiteral("4");
    // No fat lies below 0, so band 2 stays empty and its rates can be left unset.
    run.cowCond2 = QStringLiteral("0");
    run.buffCond1 = QStringLiteral("6");
    run.buffCond2 = QStringLiteral("0");
    run.cowRate1 = 0.25;
    run.buffRate1 = 0.01;
    EXPECT_EQ(runByFatBands(db(), run), 2);
    QStringList got;
    QSqlQuery q = db().exec(QStringLiteral("SELECT SerialNo, MemberNo, CowBonus, BuffBonus, TotalBonus FROM "
                                           "BonusPaymentsConditional ORDER BY SerialNo"));
    while (q.next())
        got << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString());
    // Member 3's buffalo amount of 0.0025 rounds to 0, but the 0.88 for cow milk keeps the row.
    EXPECT_EQ(got, (QStringList{"1|1|0.63|0|0.63", "3|3|0.88|0|0.88"}));
}

} // namespace

} // namespace kovrel::test
