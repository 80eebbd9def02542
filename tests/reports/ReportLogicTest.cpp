/*
 * Exercises the report builders of the reports library against a database: absent members,
 * purchase analysis, member review, collection report, statements and quality bands. A test stores
 * members, settings and pourings, calls a builder, and then checks the scratch table it filled or
 * the lines and totals it returned. The scratch tables outlive a call, so several tests run a
 * builder twice to show that a new fill replaces the old rows, or that a refused call leaves them
 * alone. Where a test passes company 0, it stands for no company being open, and the builder is
 * expected to refuse. Tables are mostly read back in rowid order, so the order in which rows are
 * written is part of what is tested.
 */
#include "ReportsEngineTest.h"

#include "reports/AbsentMembers.h"
#include "reports/CollectionReport.h"
#include "reports/CollectionReview.h"
#include "reports/MisStatements.h"
#include "reports/PurchaseAnalysis.h"
#include "reports/QualitySummary.h"
#include "reports/ReviewReports.h"
#include "reports/Words.h"

#include <cmath>

namespace kovrel::test {
namespace {

using namespace reports;

// A fill leaves its result in ShortMemberList, one row for each pouring of the day before whose
// member has not come again. The rows are compared as text, with the cells joined by a bar.
class AbsentMembersTest : public ReportsTest {
protected:
    QStringList listed() { return rowsOf(db(), QStringLiteral("ShortMemberList")); }
};

// The day before follows the calendar across a leap day and a year end.
TEST_F(AbsentMembersTest, DayBeforeFollowsTheCalendar)
{
    struct Case {
        QDate date;
        QDate before;
    };
    // 2024 is a leap year and 2025 is not, so 1 March must lead back to the 29th in one case and
    // to the 28th in the other.
    const Case cases[] = {{{2024, 3, 1}, {2024, 2, 29}}, {{2024, 1, 1}, {2023, 12, 31}}, {{2025, 3, 1}, {2025, 2, 28}}};
    for (const Case& c : cases) {
        // The cases share the members 7 and 8, so the pourings of the case before are cleared.
        // ShortMemberList is not cleared: a single row in each case also shows that a fill
        // replaces the last list.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        pour({c.before, Morning, 1, 7, Cow, 5});
        // Two days before the date asked for. Member 8 would turn up in the list if the fill took
        // any earlier day instead of just the day before.
        pour({c.before.addDays(-1), Morning, 1, 8, Cow, 5});
        ASSERT_TRUE(fillAbsentMembers(db(), 1, c.date, Morning, Cow));
        EXPECT_EQ(listed(), QStringList{QStringLiteral("1|7|maombar 7")}) << c.date.toString().toStdString();
    }
}

// A member is absent when the day before holds a pouring of the same shift and animal and the day
// itself holds none. The members are numbered by the rule they test, so a wrong row in the result
// points at the rule that broke.
TEST_F(AbsentMembersTest, ListsWhoPouredBeforeAndNotToday)
{
    const QDate d(2026, 6, 5);
    const QDate p = d.addDays(-1);
    // This pouring carries its own member name, and the list is expected to show that name rather
    // than the one in MembersMaster.
    pour({p, Morning, 1, 1, Cow, 5, 4, 30, QStringLiteral("gaava"), 8.5, 0, 0, QStringLiteral("juna naava")});
    db().execute(QStringLiteral("UPDATE MembersMaster SET MemberName = 'navaa'"));
    pour({p, Morning, 2, 2, Cow, 5}); // came today with buffalo only: still absent for cow
    pour({d, Morning, 1, 2, Buffalo, 5});
    pour({p, Morning, 3, 3, Cow, 5}); // came today
    pour({d, Morning, 2, 3, Cow, 5});
    pour({p, Evening, 1, 4, Cow, 5}); // another shift
    pour({p, Morning, 4, 5, Cow, 2}); // poured twice the day before: listed twice
    pour({p, Morning, 5, 5, Cow, 3});
    pour({d, Morning, 3, 6, Cow, 5}); // only today: never listed
    // The blanks on both sides must be trimmed before the animal is compared; otherwise no cow
    // pouring would match and the list would be empty.
    ASSERT_TRUE(fillAbsentMembers(db(), 1, d, Morning, QStringLiteral(" gaaya ")));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("1|1|juna naava"), QStringLiteral("1|2|maombar 2"),
                                     QStringLiteral("1|5|maombar 5"), QStringLiteral("1|5|maombar 5")}));
    // No company open: the last list stays and nothing is written.
    EXPECT_FALSE(fillAbsentMembers(db(), 0, d, Morning, Cow));
    // Still the four rows of the fill above: the refusal has to come before the old list is
    // deleted.
    EXPECT_EQ(listed().size(), 4);
}

// The analysis draws on three tables: CityMaster names the centres, MilkCollections gives the
// litres and amounts, and DailyExpenses adds the costs of a date and shift. The totals are then
// read from the rows written to MilkPurchaseAnalysis, so BuildPurchaseAnalysis must run before
// centreTotals, centreTotal or centreRows.
class PurchaseTest : public ReportsTest {
protected:
    void addCentre(const QString& name)
    {
        db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)"), {name});
    }
    // Two separate expense columns are filled so that the analysis has to add them up: 5 and 1.5
    // must come out as a DailyExp of 6.5.
    void addExpenses(const QDate& d, const QString& shift, double a, double b)
    {
        db().execute(QStringLiteral("INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp10) VALUES "
                                    "(1, ?, ?, ?, ?)"),
                     {d, shift, a, b});
    }
    QStringList analysis()
    {
        QStringList rows;
        // The averages are divisions and are rounded to four decimals so that they compare as
        // text. Reading by rowid keeps the order in which the analysis wrote the rows.
        for (const QSqlRecord& r : db().records(QStringLiteral(
                 "SELECT Center, CollectionDate, CollectionTime, TotalLiters, round(Fat, 4), round(Snf, 4), BasicAmt, "
                 "round(BasicRate, 4), OverRateAmt, GrossAmt, DailyExp, NetPurAmt FROM MilkPurchaseAnalysis ORDER BY "
                 "rowid"))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QDate d1{2026, 6, 5};
    QDate d2{2026, 6, 6};
};

// A centre gets a morning and an evening row for a date on which it has a pouring of the animal,
// with zeros for the shift that has none. That is why ba has no rows for 6 June.
TEST_F(PurchaseTest, RowsPerCentreDateAndShift)
{
    addCentre(QStringLiteral("ba"));
    addCentre(QStringLiteral("A"));
    // The over-rates 2 and 9 belong to cow and buffalo. A cow analysis must take the 2 and leave
    // the 9, so a mix-up of the two columns shows in OverRateAmt.
    pour({d2, Morning, 1, 1, Cow, 10, 4.0, 30, QStringLiteral("A"), 8.0, 2, 9});
    pour({d2, Morning, 2, 2, Cow, 30, 5.0, 30, QStringLiteral("A"), 9.0, 0, 9});
    pour({d1, Evening, 3, 3, Cow, 20, 4.5, 30, QStringLiteral("A"), 8.5, 1, 0});
    pour({d1, Morning, 1, 4, Cow, 10, 4.0, 30, QStringLiteral("ba"), 8.0, 0, 0});
    // Same centre, date and shift as the cow pouring above: its 10 litres must not reach the cow
    // row, which stays at 10.
    pour({d1, Morning, 2, 5, Buffalo, 10, 7.0, 50, QStringLiteral("ba"), 9.0, 0, 0});
    pour({d2.addDays(1), Morning, 1, 1, Cow, 10, 4.0, 30, QStringLiteral("A")}); // outside the period
    addExpenses(d1, Morning, 5, 1.5);
    addExpenses(d2, Morning, 10, 0);
    // A leading blank is trimmed once: the cow pourings and their cow over-rates.
    ASSERT_TRUE(BuildPurchaseAnalysis(db(), 1, d1, d2, QStringLiteral(" gaaya")));
    // Fat and SNF are weighted by litres. For A on the morning of 6 June, 10 litres at 4.0 and 30
    // at 5.0 give 190 / 40 = 4.75. The amount is 40 x 30 = 1200, the over-rate makes it 1202 and
    // the expenses of 10 make it 1212. A shift without litres shows no expenses: A has 0 on the
    // morning of 5 June, although 6.5 was booked.
    EXPECT_EQ(analysis(), (QStringList{
                              // centres in stored order; the morning row of a date before its evening row
                              QStringLiteral("ba|2026-06-05|sakaL|10|4|8|300|30|0|300|6.5|306.5"),
                              QStringLiteral("ba|2026-06-05|saMQyaakaL|0|0|0|0|0|0|0|0|0"),
                              QStringLiteral("A|2026-06-05|sakaL|0|0|0|0|0|0|0|0|0"),
                              QStringLiteral("A|2026-06-05|saMQyaakaL|20|4.5|8.5|600|30|1|601|0|601"),
                              QStringLiteral("A|2026-06-06|sakaL|40|4.75|8.75|1200|30|2|1202|10|1212"),
                              QStringLiteral("A|2026-06-06|saMQyaakaL|0|0|0|0|0|0|0|0|0"),
                          }));
    // Totals are ratios of sums, in the order the centres were written; expenses count in every centre.
    const QList<PurchaseLine> totals = centreTotals(db());
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0].center, QStringLiteral("ba"));
    EXPECT_DOUBLE_EQ(totals[1].liters, 60);
    // 280 / 60 is about 4.667. The plain mean of the two row averages would be 4.625, so this
    // tells a ratio of sums from an average of averages.
    EXPECT_NEAR(totals[1].fat, (20 * 4.5 + 40 * 4.75) / 60, 1e-9);
    EXPECT_DOUBLE_EQ(totals[1].basicRate, 30);
    EXPECT_DOUBLE_EQ(totals[1].grossAmt, 1803);
    // 601 + 1202 gross, plus the 10 of the one morning on which A took milk.
    EXPECT_DOUBLE_EQ(totals[1].netAmt, 1813);
    EXPECT_NEAR(totals[1].netRate, 1813.0 / 60, 1e-9);
    // Two dates with two shifts each: the rows of zeros are returned as well.
    EXPECT_EQ(centreRows(db(), QStringLiteral("A")).size(), 4);
}

// The buffalo side of the over-rates, followed by the inputs that leave nothing to analyse.
TEST_F(PurchaseTest, BuffaloOverRatesAndEmptyCentres)
{
    addCentre(QString());
    addCentre(QStringLiteral("A"));
    pour({d1, Morning, 1, 1, Buffalo, 10, 7, 50, QStringLiteral(""), 9, 4, 3});
    pour({d1, Morning, 2, 2, Buffalo, 10, 7, 50, QStringLiteral("A"), 9, 4, 3});
    // The over-rate of one pouring becomes NULL. Its centre must still get a total, with the NULL
    // counted as 0 instead of spoiling the sum.
    db().execute(QStringLiteral("UPDATE MilkCollections SET BuffCommission = NULL WHERE MemberNo = 2"));
    ASSERT_TRUE(BuildPurchaseAnalysis(db(), 1, d1, d1, Buffalo));
    const QList<PurchaseLine> totals = centreTotals(db());
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0].center, QString());
    // 3 is the buffalo over-rate of the pouring; 4 would mean that the cow column was read.
    EXPECT_DOUBLE_EQ(totals[0].overRateAmt, 3);
    EXPECT_DOUBLE_EQ(totals[1].overRateAmt, 0); // an empty over-rate adds nothing
    // A period the wrong way round finds nothing, and no company writes nothing.
    ASSERT_TRUE(BuildPurchaseAnalysis(db(), 1, d1.addDays(1), d1, Buffalo));
    // The build reports success and yet leaves no totals, so the rows of the run before were
    // removed.
    EXPECT_TRUE(centreTotals(db()).isEmpty());
    EXPECT_FALSE(BuildPurchaseAnalysis(db(), 0, d1, d1, Buffalo));
}

// Fat, basic rate and net rate are amounts divided by litres. With 0 litres the division has to be
// avoided, or the report would show a value that is not a number.
TEST_F(PurchaseTest, CentreOfNoLitresShowsZero)
{
    addCentre(QStringLiteral("A"));
    pour({d1, Morning, 1, 1, Cow, 0, 4, 30, QStringLiteral("A")});
    ASSERT_TRUE(BuildPurchaseAnalysis(db(), 1, d1, d1, Cow));
    const PurchaseLine t = centreTotal(db(), QStringLiteral("A"));
    EXPECT_EQ(t.liters, 0);
    EXPECT_EQ(t.fat, 0);
    EXPECT_EQ(t.netRate, 0);
    EXPECT_FALSE(std::isnan(t.basicRate));
}

// computeReview returns one line per member with the totals, and also stores the lines in
// SankalanReport. The helper covers 1 to 10 June for company 1, so a test only names the member
// range or shift it cares about.
class ReviewTest : public ReportsTest {
protected:
    QDate d1{2026, 6, 1};
    QDate d2{2026, 6, 10};
    // The shift defaults to the value used for both animals, which the review takes as no limit on
    // the shift.
    ReviewResult review(qint64 from = 1, qint64 to = 100, const QString& shift = collection::BothAnimals)
    {
        return computeReview(db(), 1, {d1, d2, from, to, shift});
    }
};

// The sums are rounded after each pouring, not once at the end, and the two ways give different
// figures.
TEST_F(ReviewTest, RunningSumsRoundAtEveryPouring)
{
    addMember(1, QStringLiteral("A"));
    // The last two settings are the deductions per litre that end up in thev, cow first and
    // buffalo second. The two before them are the transport rates, left at 0.
    addSettings(1, 0, 0, 0.1, 0.2);
    pour({d1, Morning, 1, 1, Cow, 12.26, 4, 30.005});
    pour({d1, Evening, 1, 1, Cow, 10.17, 4, 30});
    pour({d2, Morning, 1, 1, Buffalo, 5, 7, 50});
    const ReviewResult r = review();
    ASSERT_EQ(r.lines.size(), 1);
    const ReviewLine& l = r.lines[0];
    // 12.26 becomes 12.3, and 12.3 + 10.17 = 22.47 becomes 22.5. Rounding only the final sum would
    // give 22.43 and so 22.4.
    EXPECT_DOUBLE_EQ(l.cowLtr, 22.5); // 12.3, then 12.3 + 10.17 rounded
    // The same stepwise rounding to two decimals: 367.8613 becomes 367.86, and adding 305.10 gives
    // 672.96.
    EXPECT_DOUBLE_EQ(l.cowAmt, std::round((std::round(12.26 * 30.005 * 100) / 100 + 10.17 * 30) * 100) / 100);
    EXPECT_DOUBLE_EQ(l.buffLtr, 5);
    EXPECT_DOUBLE_EQ(l.totalLtr, 27.5);
    // Based on the rounded litres: 2.25 for cow and 1.00 for buffalo, 3.25 together.
    EXPECT_NEAR(l.thev, 22.5 * 0.1 + 5 * 0.2, 1e-9);
    EXPECT_NEAR(l.netAmt, l.totalAmt - l.thev, 1e-9);
    EXPECT_EQ(count(QStringLiteral("SankalanReport")), 1);
}

// Transport is either a fixed rate per litre from the member's settings or a rate looked up in
// OverRates by the fat of the pouring. The flag on the member decides which.
TEST_F(ReviewTest, TransportFixedOrFromOverRates)
{
    addMember(1, QStringLiteral("A"), QStringLiteral("gaava"), collection::Yes);
    addSettings(1, 0.5, 0.7, 0, 0);
    addMember(2, QStringLiteral("B"));
    // Member 2 lacks the flag, so these rates of 9 must be ignored. If they were used, the 30
    // litres would come to 270 instead of 7.6.
    addSettings(2, 9, 9, 0, 0);
    addMember(3, QStringLiteral("C"));
    addSettings(3, 0, 0, 0, 0);
    db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (1, 4, 5, 5), "
                                "(2, 4, 0.255, 1), (2, 7, 2, 0.5)"));
    pour({d1, Morning, 1, 1, Cow, 100});
    pour({d1, Morning, 2, 2, Cow, 10, 4});
    pour({d1, Morning, 3, 2, Buffalo, 10, 7});
    pour({d1, Morning, 4, 2, Cow, 10, 4.1}); // no over-rate at that fat
    pour({d1, Morning, 5, 3, Cow, 10, 4});   // the member before's rates do not pass on
    const ReviewResult r = review();
    ASSERT_EQ(r.lines.size(), 3);
    EXPECT_DOUBLE_EQ(r.lines[0].sankalan, 50);                    // fixed: litres x 0.50, whatever OverRates holds
    EXPECT_NEAR(r.lines[1].sankalan, 10 * 0.26 + 10 * 0.5, 1e-9); // over-rate rounded to two decimals
    EXPECT_DOUBLE_EQ(r.lines[2].sankalan, 0);
    // 50 + 7.6 + 0, the sum of the three lines.
    EXPECT_NEAR(r.totals.sankalan, 57.6, 1e-9);
}

// A member's over-rates are matched as the look-up by member and fat matches them: the first row of a fat
// counts, a fat kept as text matches no pouring, and an integer fat matches its decimal.
TEST_F(ReviewTest, OverRatesMatchAsTheLookUpByFat)
{
    addMember(1, QStringLiteral("A"));
    addSettings(1, 0, 0, 0, 0);
    // SQLite can keep the text 'x' in a numeric column, and a careless conversion would read it as
    // 0. The row of member 2 is there to catch a look-up that matches by fat alone.
    db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (1, 4.5, 1, 3), "
                                "(1, 4.5, 2, 4), (1, 'x', 7, 7), (1, 6, 0.5, 0.25), (2, 3, 9, 9)"));
    pour({d1, Morning, 1, 1, Cow, 10, 4.5});
    pour({d1, Morning, 2, 1, Buffalo, 10, 4.5});
    // Fat 0 would pick up the rate of 7 if the text 'x' were converted to a number, adding 70.
    pour({d1, Morning, 3, 1, Cow, 10, 0});
    pour({d1, Morning, 4, 1, Buffalo, 10, 6});
    // Only member 2 has a rate at fat 3, so this pouring of member 1 adds nothing.
    pour({d1, Morning, 5, 1, Cow, 10, 3});
    const ReviewResult r = review();
    ASSERT_EQ(r.lines.size(), 1);
    // 10 + 30 + 2.5 = 42.5. The second row at fat 4.5 would give 20 + 40 for the first two
    // pourings.
    EXPECT_NEAR(r.lines[0].sankalan, 10 * 1 + 10 * 3 + 10 * 0.25, 1e-9);
}

TEST_F(ReviewTest, BoundsShiftAndEmptyMembers)
{
    struct Case {
        ReviewRequest in;
        ReviewRequest out;
    };
    // A sound request passes unchanged. When a lower bound exceeds its upper one, the lower is
    // pulled down to the upper and the two are not swapped: 20 to 10 becomes 10 to 10. An upper
    // member number of 0 is an ordinary bound, so 5 to 0 becomes 0 to 0.
    const Case cases[] = {
        {{QDate(2026, 3, 25), QDate(2026, 4, 5), 1, 5, {}}, {QDate(2026, 3, 25), QDate(2026, 4, 5), 1, 5, {}}},
        {{QDate(2026, 4, 10), QDate(2026, 4, 5), 20, 10, {}}, {QDate(2026, 4, 5), QDate(2026, 4, 5), 10, 10, {}}},
        {{d1, d2, 5, 0, {}}, {d1, d2, 0, 0, {}}},
    };
    for (const Case& c : cases) {
        const ReviewRequest n = normalised(c.in);
        EXPECT_EQ(n.from, c.out.from);
        EXPECT_EQ(n.fromNo, c.out.fromNo);
        EXPECT_EQ(n.toNo, c.out.toNo);
    }
    // 70000 does not fit in 16 bits, so a narrower member number anywhere on the way would lose
    // this member.
    addMember(70000, QStringLiteral("mot\u0101"));
    pour({d1, Morning, 1, 70000, Cow, 10});
    pour({d1, Evening, 1, 70000, Cow, 4});
    pour({d1, Evening, 2, 5, Cow, 0}); // no litres: not listed
    // Only the 4 litres of the evening may count; the 10 of the morning belong to the same member.
    const ReviewResult evening = review(1, 100000, Evening);
    ASSERT_EQ(evening.lines.size(), 1);
    EXPECT_DOUBLE_EQ(evening.lines[0].cowLtr, 4);
    EXPECT_EQ(memberPourings(db(), 70000, d1, d2, Evening).size(), 1);
    EXPECT_EQ(memberPourings(db(), 70000, d1, d2, collection::BothAnimals).size(), 2);
    EXPECT_FALSE(computeReview(db(), 0, {d1, d2, 1, 5, Morning}).done);
}

// A delete works on a member, a period and a shift. It is refused as a whole when a payment
// touches the period, and otherwise it must keep the lot lines and the member's closing litres in
// step with the pourings.
TEST_F(ReviewTest, DeleteRemovesWhatIsShownUnlessPaid)
{
    addMember(1, QStringLiteral("A"));
    pour({d1, Morning, 1, 1, Cow, 10});
    pour({d1, Evening, 1, 1, Cow, 5});
    pour({d2, Morning, 2, 1, Cow, 5});
    // Only the morning pourings get lot lines, so the evening pouring has none to lose.
    db().execute(QStringLiteral("INSERT INTO MilkCollectionsDetails SELECT * FROM MilkCollections WHERE "
                                "CollectionTime = ?"),
                 {Morning});
    // The payment covers 10 June alone. It must block a period that merely overlaps it, but not
    // one that ends before it.
    db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, FromDate, ToDate) VALUES (1, 1, ?, ?)"),
                 {d2, d2});
    int n = -1;
    // The pouring of 1 June is unpaid, yet it stays too: the refusal applies to the whole request,
    // as the count of 3 shows.
    EXPECT_EQ(deleteMemberPourings(db(), 1, 1, d1, d2, Morning, &n), ReviewDelete::Paid);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 3);
    EXPECT_EQ(deleteMemberPourings(db(), 1, 1, d1, d1, Morning, &n), ReviewDelete::Deleted);
    EXPECT_EQ(n, 1);
    // The evening pouring the details did not show stays; the lot lines and closing litres follow.
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM MilkCollectionsDetails WHERE CollectionDate = ?"), {d1}).toInt(), 0);
    // What remains is 5 litres from the evening of 1 June and 5 from 10 June.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 1")).toDouble(),
                     10);
    // The evening pouring of that day is still stored, but the request is for the morning, so
    // there is nothing left to take.
    EXPECT_EQ(deleteMemberPourings(db(), 1, 1, d1, d1, Morning, &n), ReviewDelete::NothingFound);
    EXPECT_EQ(deleteMemberPourings(db(), 0, 1, d1, d1, Evening, &n), ReviewDelete::NoCompany);
}

// The details list every company's pourings of the member; a delete takes the open company's only, and another
// company's payment neither blocks it nor lets its pourings go.
TEST_F(ReviewTest, DeleteLeavesAnotherCompanysPourings)
{
    addMember(1, QStringLiteral("A"));
    pour({d1, Morning, 1, 1, Cow, 10});
    pour({d1, Morning, 1, 1, Cow, 7, 4.0, 30, QStringLiteral("gaava"), 8.5, 0, 0, {}, 2}); // the same key
    pour({d2, Evening, 3, 1, Buffalo, 4, 6.5, 40, QStringLiteral("gaava"), 8.5, 0, 0, {}, 2});
    // Company 2 has paid the whole period. A check on the member number alone would wrongly answer
    // Paid below.
    db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, FromDate, ToDate) VALUES (2, 1, ?, ?)"),
                 {d1, d2});
    // The listing takes no company, so it shows three rows, of which the delete may take just one.
    ASSERT_EQ(memberPourings(db(), 1, d1, d2, collection::BothAnimals).size(), 3);
    int n = -1;
    EXPECT_EQ(deleteMemberPourings(db(), 1, 1, d1, d2, collection::BothAnimals, &n), ReviewDelete::Deleted);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkCollections")).size(), 2);
    // The inner query puts the rows in stored order before they are joined. Showing the company
    // beside the litres proves that the row of company 1 went, and not its twin with the same key.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CompanyId || ':' || Liters, ' ') FROM (SELECT * FROM "
                                   "MilkCollections ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("2:7.0 2:4.0"));
    EXPECT_EQ(deleteMemberPourings(db(), 1, 1, d1, d2, collection::BothAnimals, &n), ReviewDelete::NothingFound);
}

// The summary report's totals are the sums of the figures its rows show.
TEST_F(ReviewTest, ReportTotalsAddUpTheirRows)
{
    struct Case {
        const char* column;
        double value; // each of three rows
        const char* row;
        const char* total;
    };
    // The values are chosen so that adding first and rounding later gives something else. Three
    // times 0.05 is 0.15, which cannot print as 0.3, while three shown values of 0.1 do add up to
    // 0.3. Likewise 3 x 10.004 would print as 30.01 instead of 30.00.
    const Case cases[] = {
        {"Thev", 0.005, "0.01", "0.03"},
        {"NetAmt", 10.004, "10.00", "30.00"},
        {"CowLtr", 0.05, "0.1", "0.3"},
    };
    for (const Case& c : cases) {
        // Each case expects exactly three rows, so those of the case before must go.
        db().execute(QStringLiteral("DELETE FROM SankalanReport"));
        for (int member = 1; member <= 3; ++member)
            // The column names come from the cases only.
            db().execute(QStringLiteral("INSERT INTO SankalanReport (CompanyID, FDate, TDate, MemberNo, %1) "
                                        "VALUES (1, ?, ?, ?, ?)")
                             .arg(QLatin1String(c.column)),
                         {d1, d2, member, c.value});
        const ReportData data = reviewReportData(db(), QStringLiteral("AaZavaa"), QString());
        ASSERT_EQ(data.rows().size(), 3) << c.column;
        EXPECT_EQ(data.rows().first().value(QLatin1String(c.column)).toString(), QLatin1String(c.row)) << c.column;
        EXPECT_EQ(data.totals.value(QLatin1String(c.column)).toString(), QLatin1String(c.total)) << c.column;
    }
}

// fillCollectionReport copies the chosen pourings into MilkCollectionsTemp and returns the name of
// the report to print, or an empty name when there is nothing to print. collectionReportData then
// builds the report from that copy, so the fill must come first.
class CollectionReportTest : public ReportsTest {
protected:
    QDate d{2026, 6, 5};
    // The fourth cell comes from ActualCollectionTime, which carries the member's route in this
    // copy despite its name.
    QStringList copied()
    {
        QStringList rows;
        for (const QSqlRecord& r :
             db().records(QStringLiteral("SELECT MemberNo, CollectionTime, Animal, ActualCollectionTime FROM "
                                         "MilkCollectionsTemp ORDER BY rowid")))
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                             r.value(3).toString());
        return rows;
    }
};

// The six rules of shift and animal, and an animal outside them.
TEST_F(CollectionReportTest, ShiftAndAnimalPickThePourings)
{
    pour({d, Morning, 1, 1, Cow, 5});
    pour({d, Morning, 2, 2, Buffalo, 5});
    pour({d, Evening, 1, 3, Cow, 5});
    // A day later, so member 4 must be missing from each result.
    pour({d.addDays(1), Morning, 1, 4, Cow, 5});
    struct Case {
        ShiftChoice shift;
        QString animal;
        QList<int> members;
    };
    // An empty animal and daonhI both mean no limit on the animal, also with a blank in front. An
    // unknown animal is not an error: it copies nothing and still returns the report's name.
    const Case cases[] = {
        {ShiftChoice::Both, QString(), {1, 2, 3}}, {ShiftChoice::Both, QStringLiteral("daonhI"), {1, 2, 3}},
        {ShiftChoice::Both, Cow, {1, 3}},          {ShiftChoice::Morning, QString(), {1, 2}},
        {ShiftChoice::Morning, Buffalo, {2}},      {ShiftChoice::Evening, QStringLiteral(" daonhI"), {3}},
        {ShiftChoice::Evening, Cow, {3}},          {ShiftChoice::Both, QStringLiteral("baOla"), {}},
    };
    for (const Case& c : cases) {
        CollectionReportRequest q{d, c.shift, c.animal, false, false};
        EXPECT_EQ(fillCollectionReport(db(), 1, q), CollectionReportFile);
        QList<int> got;
        for (const QSqlRecord& r :
             db().records(QStringLiteral("SELECT MemberNo FROM MilkCollectionsTemp ORDER BY rowid")))
            got << r.value(0).toInt();
        EXPECT_EQ(got, c.members) << c.animal.toStdString();
    }
}

// The route is written over the copied pouring from the member's record, and a route made of
// blanks gets a fixed text instead.
TEST_F(CollectionReportTest, RoutesFromTheMembers)
{
    addMember(1, QStringLiteral("A"), QStringLiteral("pUva"));
    addMember(2, QStringLiteral("B"), QStringLiteral("  "));
    pour({d, Morning, 1, 1, Cow, 5});
    pour({d, Morning, 2, 2, Cow, 6});
    pour({d, Evening, 3, 9, Buffalo, 7}); // not a member: keeps what the pouring holds
    // The last two values ask for routes and for the summary. The summary is returned only when
    // both are set; without routes the plain report is used, as the later call shows.
    EXPECT_EQ(fillCollectionReport(db(), 1, {d, ShiftChoice::Both, QString(), true, true}), CollectionSummaryFile);
    EXPECT_EQ(copied(), (QStringList{QStringLiteral("1 sakaL gaaya pUva"), QStringLiteral("2 sakaL gaaya $T naahI"),
                                     QStringLiteral("9 saMQyaakaL mhOsa 7.00")}));
    const ReportData data = collectionReportData(db(), QStringLiteral("dUQa saMklana irpaoT-"), d, QString());
    const QList<QVariantMap> shifts = data.rows(QStringLiteral("shifts"));
    ASSERT_EQ(shifts.size(), 2);
    // 5 + 6 litres of cow milk in the morning. The 7 of the evening are buffalo, and the two
    // shifts add up to 18.
    EXPECT_EQ(shifts[0].value(QStringLiteral("cowLiters")).toString(), QStringLiteral("11.00"));
    EXPECT_EQ(shifts[1].value(QStringLiteral("buffLiters")).toString(), QStringLiteral("7.00"));
    EXPECT_EQ(data.totals.value(QStringLiteral("liters")).toString(), QStringLiteral("18.00"));
    // One group for each distinct route text in the copy, including the text kept by the pouring
    // of member 9.
    EXPECT_EQ(data.rows(QStringLiteral("routes")).size(), 3);
    // Not by route: every route is empty.
    EXPECT_EQ(fillCollectionReport(db(), 1, {d, ShiftChoice::Both, QString(), false, true}), CollectionReportFile);
    EXPECT_EQ(copied().first(), QStringLiteral("1 sakaL gaaya "));
    // By route with no member at all: nothing is printed and the last copy stays.
    db().execute(QStringLiteral("DELETE FROM MembersMaster"));
    EXPECT_EQ(fillCollectionReport(db(), 1, {d, ShiftChoice::Morning, QString(), true, false}), QString());
    // A morning fill would have left two rows, so three means that the earlier copy was not
    // touched.
    EXPECT_EQ(copied().size(), 3);
    EXPECT_EQ(fillCollectionReport(db(), 0, {d, ShiftChoice::Both, QString(), false, false}), QString());
}

// The statements share one table with a morning and an evening set of columns. Depending on the
// fill, the sets hold the two shifts or the two animals, so a reader of the table must know which
// fill ran last.
class MisTest : public ReportsTest {
protected:
    QDate d1{2026, 6, 1};
    QDate d2{2026, 6, 10};
    QStringList rows()
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(QStringLiteral(
                 "SELECT CompanyId, Criteria1, Criteria2, Criteria4, Criteria5, MemberNo, Animal, LitersM, FatM, "
                 "LitersE, FatE, SNFM, SNFE FROM MilkCollectionSNFReportMETable ORDER BY rowid"))) {
            QStringList c;
            for (int i = 0; i < r.count(); ++i)
                c << r.value(i).toString();
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
};

// Runs both fills over the same pourings to show how the meaning of the columns changes between
// them.
TEST_F(MisTest, FillsByShiftAndByAnimalWithCriteria)
{
    addMember(1, QStringLiteral("A"), QStringLiteral("pUva"), QString(), QStringLiteral("saBaasad"));
    pour({d1, Morning, 1, 1, Cow, 10, 4, 30, QStringLiteral("kond"), 8.1});
    pour({d2, Evening, 1, 1, Cow, 5, 4.5, 30, QStringLiteral("kond"), 8.2});
    // The trailing blank makes this shift differ from the morning value. The fill by shift
    // therefore puts its 6 litres in the evening columns, and the fill by animal keeps the blank.
    pour({d2, QStringLiteral("sakaL "), 2, 2, Buffalo, 6, 7, 50, QStringLiteral("kond"), 9});
    pour({d2.addDays(1), Morning, 1, 1, Cow, 9});
    pour({d1, Morning, 3, 1, Cow, 9, 4, 30, QStringLiteral("kond"), 8, 0, 0, QString(), 2}); // another company
    FillMorningEveningByShift(db(), 1, d1, d2);
    // Must follow the fill, which writes the criteria as single blanks. Member 2 has no record and
    // keeps the blanks.
    UpdateStatementCriteria(db(), 1);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|kond|pUva|saBaasad|pUva|1|gaaya|10|4|0|0|8.1|0"),
                                   QStringLiteral("1|kond|pUva|saBaasad|pUva|1|gaaya|0|0|5|4.5|0|8.2"),
                                   QStringLiteral("1|kond| | | |2|mhOsa|0|0|6|7|0|9")}));
    // Now the M columns hold cow and the E columns buffalo, while the Animal column holds the
    // shift. The criteria are blank again, because the rows were written anew and
    // UpdateStatementCriteria was not repeated.
    FillMorningEveningByAnimal(db(), 1, d1, d2);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|kond| | | |1|sakaL|10|4|0|0|8.1|0"),
                                   QStringLiteral("1|kond| | | |1|saMQyaakaL|5|4.5|0|0|8.2|0"),
                                   QStringLiteral("1|kond| | | |2|sakaL |0|0|6|7|0|9")}));
}

// The checked boxes are worked through in order, and the name returned is that of the last one.
TEST_F(MisTest, PreparesTheLastCheckedBox)
{
    pour({d1, Morning, 1, 1, Cow, 10});
    MisChoice none;
    none.from = d1;
    none.to = d2;
    // Cleared explicitly so that no box is checked, whatever a new MisChoice starts with.
    none.mis[0] = false;
    EXPECT_EQ(prepareMisReport(db(), 1, none), QString());
    EXPECT_EQ(count(QStringLiteral("MilkCollectionSNFReportMETable")), 0);
    MisChoice one = none;
    one.mis[0] = true;
    EXPECT_EQ(prepareMisReport(db(), 1, one), QStringLiteral("MIS1CollectionReport.rpt"));
    EXPECT_EQ(count(QStringLiteral("MilkCollectionSNFReportMETable")), 1);
    EXPECT_EQ(prepareMisReport(db(), 0, one), QString());
    MisChoice both = one;
    both.mis[2] = both.mis[3] = true;
    // With a zone present, the zone fill has a row named gaava to write. The checks below can then
    // tell it from the unnamed row of the grand fill that follows.
    db().execute(QStringLiteral("INSERT INTO ZoneMaster (ZoneName) VALUES ('gaava')"));
    EXPECT_EQ(prepareMisReport(db(), 1, both), QStringLiteral("MilkBillGrandPaymentSummary.rpt"));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("DudhQualityLiterAmtTable")).size(), 1); // the grand fill replaced the zones
    EXPECT_EQ(value(QStringLiteral("SELECT ZoneName FROM DudhQualityLiterAmtTable")).toString(), QString());
}

// Quality classes are columns of DudhQualityLiterAmtTable, and a row stands for a zone. The grand
// fill writes a single row with an empty zone name, which is what column() reads unless a zone is
// given.
class QualityTest : public ReportsTest {
protected:
    QDate d{2026, 6, 5};
    double column(const QString& name, const QString& zone = QStringLiteral(""))
    {
        return value(QStringLiteral("SELECT %1 FROM DudhQualityLiterAmtTable WHERE ZoneName = ?").arg(name), {zone})
            .toDouble();
    }
};

// Every bound is inclusive; a zero rate is rejected besides its class; some pourings fall in no class.
TEST_F(QualityTest, BandsAtTheirBounds)
{
    struct Case {
        QString animal;
        double fat;
        double snf;
        double rate;
        const char* cls; // Good, Std, Sour, Rejected or none
        // The second class a pouring may count in. The cases use it for a zero rate, which adds
        // the rejected class to whatever the fat and SNF give.
        const char* also = nullptr;
    };
    // The classes leave gaps on purpose of the test: cow milk of fat 3.45 and SNF 8.5 misses the
    // good class, which takes 3.5, and is not standard either. Sour needs more than a fat of 0,
    // since fat 0 with SNF 8.5 falls in no class, while 0 and 0 is sour.
    const Case cases[] = {
        {Cow, 3.5, 8.5, 30, "CowGood"},
        {Cow, 5, 9, 30, "CowGood"},
        {Cow, 3.5, 8.4, 30, "CowStd"},
        {Cow, 3.2, 0, 30, "CowStd"},
        {Cow, 3.2, 9.1, 30, nullptr},
        {Cow, 2.9, 8.5, 30, nullptr},
        {Cow, 3.45, 8.5, 30, nullptr},
        {Cow, 5.1, 8.5, 30, nullptr},
        {Buffalo, 6, 9, 50, "BuffGood"},
        {Buffalo, 6, 8.9, 50, "BuffStd"},
        {Buffalo, 5.9, 9.5, 50, "BuffStd"},
        {Buffalo, 5.4, 9, 50, nullptr},
        {Buffalo, 10.1, 9, 50, nullptr},
        {Cow, 0, 8.5, 30, nullptr},
        {Cow, 0, 0, 0, "CowSour", "CowRejected"},
        {Buffalo, 6, 9, 0, "BuffGood", "BuffRejected"},
    };
    // The whole set is checked for each case, so a pouring counted in one class too many fails
    // just like one that is missing.
    const QStringList all = {QStringLiteral("CowGood"),     QStringLiteral("CowStd"),      QStringLiteral("CowSour"),
                             QStringLiteral("CowRejected"), QStringLiteral("BuffGood"),    QStringLiteral("BuffStd"),
                             QStringLiteral("BuffSour"),    QStringLiteral("BuffRejected")};
    for (const Case& c : cases) {
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        pour({d, Morning, 1, 1, c.animal, 10, c.fat, c.rate, QStringLiteral("gaava"), c.snf});
        FillQualityLiterAmtTable(db(), 1, d, d, Grand);
        for (const QString& cls : all) {
            const bool in = (c.cls && cls == QLatin1String(c.cls)) || (c.also && cls == QLatin1String(c.also));
            EXPECT_DOUBLE_EQ(column(cls + QStringLiteral("Ltr")), in ? 10 : 0)
                << c.animal.toStdString() << " " << c.fat << "/" << c.snf << " " << cls.toStdString();
        }
    }
}

// The area-wise fill matches the centre of a pouring with the zone names, while the grand fill
// ignores zones.
TEST_F(QualityTest, ZonesByNameAndModes)
{
    // The zone A is stored twice, and each stored zone gets its own row, so the table holds three
    // rows, ordered by name and not by entry.
    db().execute(QStringLiteral("INSERT INTO ZoneMaster (ZoneName) VALUES ('ba'), ('A'), ('A')"));
    pour({d, Morning, 1, 1, Cow, 10, 4, 30, QStringLiteral("A"), 8.7});
    // No zone is called other, so these 5 litres are missing from the area-wise rows and appear
    // only in the grand total of 10 + 5 = 15.
    pour({d, Evening, 1, 2, Cow, 5, 4, 30, QStringLiteral("other"), 8.7});
    pour({d.addDays(1), Evening, 1, 2, Cow, 5, 4, 30, QStringLiteral("A"), 8.7});
    FillQualityLiterAmtTable(db(), 1, d, d, AreaWise);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("DudhQualityLiterAmtTable")).size(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(ZoneName, ',') FROM DudhQualityLiterAmtTable")).toString(),
              QStringLiteral("A,A,ba"));
    EXPECT_DOUBLE_EQ(column(QStringLiteral("CowGoodLtr"), QStringLiteral("A")), 10);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("CowGoodAmount"), QStringLiteral("ba")), 0);
    FillQualityLiterAmtTable(db(), 1, d, d, Grand);
    EXPECT_DOUBLE_EQ(column(QStringLiteral("CowGoodLtr")), 15);
    // An unknown mode still empties the table: the grand row written just before is gone and
    // nothing takes its place.
    FillQualityLiterAmtTable(db(), 1, d, d, QStringLiteral("OTHER"));
    EXPECT_EQ(count(QStringLiteral("DudhQualityLiterAmtTable")), 0);
}

} // namespace
} // namespace kovrel::test
