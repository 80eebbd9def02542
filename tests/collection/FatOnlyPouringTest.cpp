/*
 * Checks the fat-only screen's engine: saving, editing and deleting a pouring, the rate read from
 * dated charts, and a member's pourings over a range of dates with their totals. A save reaches
 * the pouring, its working copy, its receipt and the member's balance and closing litres, so the
 * tests compare those together. Saving under a number already used in the shift is an edit, which
 * is how several tests make their changes. The range tests insert rows directly, because they need
 * shift words and orders of their own.
 */
#include "CollectionFixture.h"
#include "FatCharts.h"

#include "collection/MemberRange.h"
#include "rates/DatedCharts.h"

namespace kovrel::test {
namespace {

using namespace collection;
using datedcharts::FatOnlyRate;

// Two members with different openings, so that a pouring moved from one to the other shows on both
// sides.
class FatOnlyPouringTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        // Opening litres are 100.5 for cow and 3 for buffalo; 10.25 l of cow milk then closes at
        // 110.75 and leaves the 3 as it is.
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100.5, 3);
        addMember(16, QStringLiteral("saama"), Buffalo);
        settings = readPouringSettings(db(), 1);
        // The balances expected below are those under this purchase setting.
        settings.purchaseEntry = PurchaseAtCollection;
    }
    // Starts from the base fixture's full pouring and takes out the centre, SNF, CLR and entry
    // mode, which this screen does not fill. The time 7.05 stays and is stored.
    Pouring fatOnly(int number, qint64 member, const QString& name, double liters, double fat, double rate,
                    const QString& animal = Cow)
    {
        Pouring p = pouring(number, member, name, liters, fat, rate, animal);
        p.city.clear();
        p.snf = 0;
        p.clr = 0;
        p.entryMode.clear();
        return p;
    }
    double closing(const char* column, qint64 member)
    {
        // A column name cannot be bound as a parameter, so it is pasted in; the member number is
        // bound.
        return value(QStringLiteral("SELECT %1 FROM MembersMaster WHERE MemberNo = ?").arg(QString::fromLatin1(column)),
                     {member})
            .toDouble();
    }
    PouringStore store{db(), 1};
    PouringSettings settings;
};

// The fat-only row is its first thirteen columns; the rest keep the table's defaults, in both tables.
TEST_F(FatOnlyPouringTest, ANewPouringWritesThirteenColumnsTheWorkingCopyTheReceiptAndTheMember)
{
    Pouring p = fatOnly(1, 15, QStringLiteral("raama"), 10.25, 4.5, 32.4);
    // The amount is given as a figure and not left as 10.25 x 32.4 in floating point, because the
    // row is compared as text below.
    p.amount = 332.1;
    ASSERT_EQ(store.saveFatOnly(p, settings), SaveOutcome::Saved);
    // The eleven figures up to the amount are followed by TranId 0 and the time. One text serves
    // both tables, so the working copy has to match the pouring column for column.
    const QString want = QStringLiteral(
        "1|2026-06-05|sakaL|1|15|raama|gaaya|10.25|4.5|32.4|332.1|0|7.05|<null>|<null>|<null>|0|0|0|0|0|0|0|<null>");
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")).join(u'\n').toStdString(), want.toStdString());
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollectionsTemp")).join(u'\n').toStdString(), want.toStdString());
    // The receipt has no TranId: the time comes directly after the amount.
    EXPECT_EQ(tableRows(QStringLiteral("MilkReceipt")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10.25|4.5|32.4|332.1|7.05|<null>");
    EXPECT_DOUBLE_EQ(balance(15), 332.1);
    EXPECT_DOUBLE_EQ(closing("CowClosingLits", 15), 110.75);
    EXPECT_DOUBLE_EQ(closing("BuffClosingLits", 15), 3);
    // No centre is asked and no expense row is made.
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 0);
    // The store counts within one shift, whereas daily::nextNumber runs over the whole date.
    EXPECT_EQ(store.nextNumber(day, Morning), 2);
}

// Litres, rate and amount are given separately, so each case can break one of them while the
// others stay valid.
struct RefusedCase {
    const char* name;
    qint64 member;
    double liters, fat, rate, amount;
};

// Whatever path reaches the save, a pouring missing one of these writes nothing at all.
TEST_F(FatOnlyPouringTest, APouringWithoutMemberLitresFatInRangeOrRateIsNotSaved)
{
    const RefusedCase cases[] = {
        {"no member", 0, 10, 4.5, 30, 300},        {"no litres", 15, 0, 4.5, 30, 300}, {"fat 0", 15, 10, 0, 30, 300},
        {"fat 30.1", 15, 10, 30.1, 30, 300},       {"rate 0", 15, 10, 4.5, 0, 300},    {"amount 0", 15, 10, 4.5, 30, 0},
        {"negative litres", 15, -2, 4.5, 30, 300},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pouring p = fatOnly(1, c.member, QStringLiteral("raama"), c.liters, c.fat, c.rate);
        // The builder would have multiplied a zero rate into a zero amount. Setting it here keeps
        // "rate 0" beside an amount of 300, so the rate alone causes the refusal.
        p.amount = c.amount;
        EXPECT_EQ(store.saveFatOnly(p, settings), SaveOutcome::Incomplete);
        // The cases run against the same database, so a row let through by one of them would also
        // fail those after it.
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
        EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 0);
        EXPECT_DOUBLE_EQ(balance(15), 0);
    }
    // The top of the fat range is a fat.
    EXPECT_EQ(store.saveFatOnly(fatOnly(1, 15, QStringLiteral("raama"), 10, 30, 30), settings), SaveOutcome::Saved);
}

// The company number 0 given to the store stands for no open company; the 1 inside the pouring
// does not replace it.
TEST_F(FatOnlyPouringTest, WithoutAnOpenCompanyNothingIsSaved)
{
    PouringStore none(db(), 0);
    EXPECT_EQ(none.saveFatOnly(fatOnly(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::NoCompany);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

// A change moves the balance by new - old, keeps what the screen does not show, and recomputes both members.
TEST_F(FatOnlyPouringTest, AChangeMovesTheBalanceByTheDifferenceAndKeepsTheOtherColumns)
{
    Pouring p = fatOnly(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
    ASSERT_EQ(store.saveFatOnly(p, settings), SaveOutcome::Saved);
    // Gives the row values the screen does not show, so an edit that rewrote the whole row would
    // lose them.
    db().execute(QStringLiteral("UPDATE MilkCollections SET TranId = 9, City = 'gaava', SNF = 8.5"));
    p.liters = 12;
    p.amount = 360;
    p.time = QStringLiteral("7.30");
    // The same date, shift and number make this an edit. The balance goes 300 - 300 + 360 = 360
    // and the closing litres 100.5 + 12 = 112.5.
    ASSERT_EQ(store.saveFatOnly(p, settings), SaveOutcome::Edited);
    EXPECT_DOUBLE_EQ(balance(15), 360);
    EXPECT_DOUBLE_EQ(closing("CowClosingLits", 15), 112.5);
    // Litres, amount and time are new, while TranId 9, the centre and SNF 8.5 have survived.
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|12|4.5|30|360|9|7.30|gaava|<null>|8.5|0|0|0|0|0|0|0|<null>");

    // The number stays and the member changes, so the edit has to take the pouring from one member
    // and give it to the other.
    p.memberNo = 16;
    p.memberName = QStringLiteral("saama");
    ASSERT_EQ(store.saveFatOnly(p, settings), SaveOutcome::Edited);
    // Member 15 loses the 360 and returns to his opening 100.5 l. Member 16 has no opening, so his
    // cow litres are just the 12, though his own animal is buffalo: the pouring's animal decides.
    EXPECT_DOUBLE_EQ(balance(15), 0);
    EXPECT_DOUBLE_EQ(balance(16), 360);
    EXPECT_DOUBLE_EQ(closing("CowClosingLits", 15), 100.5);
    EXPECT_DOUBLE_EQ(closing("CowClosingLits", 16), 12);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

// Undoing the one pouring brings balance and closing litres back to their starting values, and its
// working copy goes with it.
TEST_F(FatOnlyPouringTest, ADeleteSubtractsTheAmountAndRecomputesTheClosingLitres)
{
    ASSERT_EQ(store.saveFatOnly(fatOnly(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    EXPECT_EQ(store.deleteOne(day, Morning, 1, settings), DeleteOutcome::Deleted);
    EXPECT_DOUBLE_EQ(balance(15), 0);
    EXPECT_DOUBLE_EQ(closing("CowClosingLits", 15), 100.5);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 0);
}

// Here refused means that both the edit and the delete answer Paid. Otherwise both go through.
struct PaidCase {
    const char* name;
    const char* table;
    qint64 member;
    bool refused;
};

// The paid period of the stored pouring's own member holds its pouring, whether the old payment or a bill covers it.
TEST_F(FatOnlyPouringTest, APaidPouringIsNeitherChangedNorDeleted)
{
    const PaidCase cases[] = {
        {"old payment", "MilkPayments", 15, true},
        {"milk bill", "DudhBillTable", 15, true},
        {"another member's bill", "DudhBillTable", 16, false},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. A pouring left by a refused case would turn the next save
        // into an edit, and a leftover payment would refuse it.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        db().execute(QStringLiteral("DELETE FROM MilkCollectionsTemp"));
        db().execute(QStringLiteral("DELETE FROM MilkPayments"));
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        Pouring p = fatOnly(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
        ASSERT_EQ(store.saveFatOnly(p, settings), SaveOutcome::Saved);
        // Covers 1 to 10 June, with the pouring on the 5th. Both tables take the same four
        // columns, so one statement serves each case.
        db().execute(QStringLiteral("INSERT INTO %1 (CompanyId, MemberNo, FromDate, ToDate) VALUES (1, ?, ?, ?)")
                         .arg(QString::fromLatin1(c.table)),
                     {c.member, QDate(2026, 6, 1), QDate(2026, 6, 10)});
        p.liters = 11;
        p.amount = 330;
        // Compares "was it Paid" with the expectation, so other outcomes are not told apart here;
        // the row count below shows whether the delete took effect.
        EXPECT_EQ(store.saveFatOnly(p, settings) == SaveOutcome::Paid, c.refused);
        EXPECT_EQ(store.deleteOne(day, Morning, 1, settings) == DeleteOutcome::Paid, c.refused);
        // A refused delete leaves the one row, an allowed one leaves none.
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), c.refused ? 1 : 0);
    }
}

// Duplicates are judged by member and animal, not by number: number 9 is refused for cow milk
// while 5 holds it, but accepted for buffalo milk.
TEST_F(FatOnlyPouringTest, TheSameMemberAndAnimalTwiceInAShiftIsADuplicateUnlessRepeatsAreAllowed)
{
    ASSERT_EQ(store.saveFatOnly(fatOnly(5, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    settings.repeatCollection = No;
    EXPECT_EQ(store.saveFatOnly(fatOnly(9, 15, QStringLiteral("raama"), 10, 4.5, 30), settings),
              SaveOutcome::Duplicate);
    EXPECT_EQ(store.saveFatOnly(fatOnly(9, 15, QStringLiteral("raama"), 10, 6.5, 40, Buffalo), settings),
              SaveOutcome::Saved);
    // Number 5 is already stored, so this is an edit and not a repeat, even with repeats switched
    // off.
    EXPECT_EQ(store.saveFatOnly(fatOnly(5, 15, QStringLiteral("raama"), 11, 4.5, 30), settings), SaveOutcome::Edited);
    settings.repeatCollection = Yes;
    EXPECT_EQ(store.saveFatOnly(fatOnly(10, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
}

TEST_F(FatOnlyPouringTest, TheMembersFirstPouringOfTheShiftIsHisLowestNumbered)
{
    settings.repeatCollection = Yes;
    // Saved out of order, so the expected 3 is the lowest number and neither the first nor the
    // last row written. Repeats have to be allowed for the second and third save.
    for (int no : {7, 3, 5})
        ASSERT_EQ(store.saveFatOnly(fatOnly(no, 15, QStringLiteral("raama"), no, 4.5, 30), settings),
                  SaveOutcome::Saved);
    const auto p = store.firstOfMember(day, Morning, 15);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->number, 3);
    // A shift without a pouring of the member gives an empty result.
    EXPECT_FALSE(store.firstOfMember(day, Evening, 15));
}

// A rate of 0 can come with either outcome: Rate when the version has no row for the fat, NoRate
// when the animal is neither word.
struct RateCase {
    const char* name;
    QDate date;
    double fat;
    const char* animal;
    FatOnlyRate::Outcome outcome;
    double rate;
};

// The version dated on or before the pouring, before them all the oldest; its first row of the fat, any centre.
TEST_F(FatOnlyPouringTest, TheFatRateComesFromTheVersionInForceWhateverTheCentre)
{
    // A date before both versions falls back to this one, so fat 4.5 in 2019 costs its 21.5
    // although the row belongs to another centre.
    addFatVersion(db(), QDate(2020, 4, 1), {{"gaava", "4", "20", "30"}, {"Sahr", "4.5", "21.5", "31"}});
    // Two rows hold fat 4; the first gives 22 for cow and 32 for buffalo. A 99 in a result would
    // mean that the later row, or the member's centre, had been chosen.
    addFatVersion(db(), QDate(2020, 10, 1), {{"Sahr", "4", "22", "32"}, {"gaava", "4", "99", "99"}});
    using O = FatOnlyRate::Outcome;
    const RateCase cases[] = {
        {"on the first version's day", {2020, 4, 1}, 4.0, "gaaya", O::Rate, 20},
        {"between the versions: the older", {2020, 5, 15}, 4.0, "gaaya", O::Rate, 20},
        {"on the second version's day", {2020, 10, 1}, 4.0, "mhOsa", O::Rate, 32},
        {"after both: the newer, its first row", {2020, 12, 15}, 4.0, "gaaya", O::Rate, 22},
        {"before both: the oldest", {2019, 1, 1}, 4.5, "gaaya", O::Rate, 21.5},
        {"a fat the version lacks", {2020, 5, 15}, 5.0, "gaaya", O::Rate, 0},
        {"an animal neither word", {2020, 5, 15}, 4.0, "", O::NoRate, 0},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FatOnlyRate r = datedcharts::GetFatRate(db(), c.date, c.fat, QString::fromLatin1(c.animal));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_DOUBLE_EQ(r.rate, c.rate);
    }
}

TEST_F(FatOnlyPouringTest, NoVersionOrAMissingVersionTableIsNoChart)
{
    EXPECT_EQ(datedcharts::GetFatRate(db(), day, 4.0, Cow).outcome, FatOnlyRate::Outcome::NoChart);
    // Names a table that is never created. A well-formed name without its table counts as having
    // no chart and does not raise an error.
    db().execute(QStringLiteral("INSERT INTO FatDates (FromDate, FatFileName) VALUES (?, 'Fat010426')"),
                 {QDate(2026, 4, 1)});
    EXPECT_EQ(datedcharts::GetFatRate(db(), day, 4.0, Cow).outcome, FatOnlyRate::Outcome::NoChart);
}

// Takes over the members and settings of the fat-only fixture; member 15 is the one whose range is
// read.
class MemberRangeTest : public FatOnlyPouringTest {
protected:
    // Writes the row without the store, which allows a shift word in another case or with a blank
    // after it. The rate is always 30 and the amount is whatever the test passes, so the two need
    // not agree.
    void pour(const QDate& date, const QString& shift, int no, double liters, double fat, double amount,
              const QString& animal = Cow, qint64 member = 15)
    {
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, Animal, Liters, Fat, Rate, Amount) VALUES "
                                    "(1, ?, ?, ?, ?, ?, ?, ?, 30, ?)"),
                     {date, shift, no, member, animal, liters, fat, amount});
    }
};

// Running numbers over the range: by date, the morning before the evening whatever its case, then stored number.
TEST_F(MemberRangeTest, RowsAreNumberedByDateShiftAndStoredNumberLeavingTheWorkingCopyAlone)
{
    const QDate d1(2026, 6, 1), d2(2026, 6, 2);
    // Inserted out of order, so the sequence below has to come from sorting and not from the order
    // of storage.
    pour(d2, Morning, 4, 1, 4, 30);
    pour(d1, Evening, 2, 2, 4, 60);
    pour(d1, QStringLiteral("SAKAL"), 9, 3, 4, 90, Buffalo);
    pour(d1, Morning, 3, 4, 4, 120);
    // Belongs to member 16 and has to be left out; the next row is left out because 3 June lies
    // after the range.
    pour(d1, Morning, 1, 5, 4, 150, Cow, 16);
    pour(QDate(2026, 6, 3), Morning, 1, 6, 4, 180);
    // A marker row: the count of 1 at the end shows that the range neither cleared nor filled this
    // table.
    db().execute(QStringLiteral("INSERT INTO MilkCollectionsTemp (CollectionNo) VALUES (77)"));
    const QList<RangeRow> rows = memberRange(db(), 1, 15, d1, d2);
    QStringList got;
    for (const RangeRow& r : rows)
        got << QStringLiteral("%1:%2/%3/%4").arg(r.serial).arg(r.date.day()).arg(r.shift).arg(r.storedNo);
    // Read as serial:day/shift/stored number. On 1 June the mornings 3 and 9 come before the
    // evening's 2 in spite of its lower number, with SAKAL taken as morning, and 2 June follows.
    EXPECT_EQ(got.join(u' ').toStdString(), "1:1/sakaL/3 2:1/SAKAL/9 3:1/saMQyaakaL/2 4:2/sakaL/4");
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 1);
}

// Averages weigh each pouring by its litres; a shift or animal without litres shows zeros.
TEST_F(MemberRangeTest, TheTotalsTableHoldsLitreWeightedAveragesAndThreeDecimalAmounts)
{
    const QDate d(2026, 6, 1);
    // The morning average is (10 x 4.0 + 30 x 6.0) / 40 = 5.5, where a plain mean would give 5.0.
    // With the evening's 60 l at 4.0 the whole day is (220 + 240) / 100 = 4.6.
    pour(d, Morning, 1, 10, 4.0, 100);
    pour(d, Morning, 2, 30, 6.0, 23.5);
    pour(d, Evening, 1, 60, 4.0, 0);
    pour(d, QStringLiteral("sakaL "), 3, 99, 9, 999); // not the exact word: counted nowhere
    // The same day at both ends still finds its pourings, so the range includes its limits.
    const RangeCells c = rangeCells(memberRange(db(), 1, 15, d, d));
    // The first index is the animal, cow then buffalo; the second is morning, evening and both
    // together.
    EXPECT_EQ(c.litres[0][0], "40.000");
    EXPECT_EQ(c.litres[0][1], "60.000");
    EXPECT_EQ(c.litres[0][2], "100.000");
    EXPECT_EQ(c.amount[0][0], "123.500");
    EXPECT_EQ(c.avgFat[0][0], "5.5");
    EXPECT_EQ(c.avgFat[0][1], "4.0");
    EXPECT_EQ(c.avgFat[0][2], "4.6");
    // No buffalo milk was poured, so its averages have no litres to divide by and are shown as
    // 0.0.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(c.litres[1][s], "0.000");
        EXPECT_EQ(c.amount[1][s], "0.000");
        EXPECT_EQ(c.avgFat[1][s], "0.0");
    }
}

} // namespace
} // namespace kovrel::test
