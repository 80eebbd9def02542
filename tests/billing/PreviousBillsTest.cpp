#include "PreviousBillFixture.h"

#include "engine/Rows.h"
#include "support/QueryPlan.h"

namespace kovrel::test {

using namespace billing;

namespace {

const QDate kFrom = kOlderFrom;
const QDate kTo = kOlderTo;

using PreviousBillTest = PreviousBillOn<EngineTest>;

} // namespace

// The hand-worked bills: a day line per day and animal of the period, the first pourings of each shift
// side by side; the animal a member did not pour goes, and an animal with fewer than six lines gets
// empty lines for the period's first six days; deductions by kind and the deposit balances; the dated
// deduction lines.
TEST_F(PreviousBillTest, TheHandWorkedBills)
{
    handWorkedPayments();
    const PreviousBillResult r = run(input());
    ASSERT_TRUE(r.paymentDateKnown);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.report, QStringLiteral("MilkPaymentsReport10D.rpt"));

    EXPECT_EQ(rows(QStringLiteral("SELECT MemberNo, MemberName, LitersCow, BuffAmount FROM MilkPaymentsTemp")),
              (QStringList{"5|rama|12.5|246", "6|gaNaoSa|0|192"}));
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 7);

    // Without repeated pourings the second cow pouring of the 1st's morning has no line.
    EXPECT_EQ(lines(5, collection::Cow), 10);
    EXPECT_EQ(lines(5, collection::Buffalo), 10);
    EXPECT_EQ(milkLines(5), (QStringList{"2026-12-01|gaaya|5|150|4|124", "2026-12-02|gaaya|2|61|0|0",
                                         "2026-12-02|mhOsa|3|150|0|0", "2026-12-05|mhOsa|0|0|2|96"}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT FatM, RateM, FatE, RateE, MemberName FROM MilkCollectionsME WHERE MemberNo = 5 "
                            "AND CollectionDate = '2026-12-01' AND Animal = 'gaaya'")),
        QStringList{"4|30|4.2|31|rama"});
    EXPECT_EQ(lines(6, collection::Buffalo), 10);
    EXPECT_EQ(milkLines(6), QStringList{"2026-12-03|mhOsa|4|192|0|0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT CollectionDate, MemberName, LitersM, AmountE FROM MilkCollectionsME WHERE "
                                  "MemberNo = 6 AND Animal = 'gaaya'")),
              (QStringList{"2026-12-01|<null>|<null>|<null>", "2026-12-02|<null>|<null>|<null>",
                           "2026-12-03|<null>|<null>|<null>", "2026-12-04|<null>|<null>|<null>",
                           "2026-12-05|<null>|<null>|<null>", "2026-12-06|<null>|<null>|<null>"}));
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsME"), QStringLiteral("MemberNo NOT IN (5, 6) OR CompanyId <> 1")),
              0);

    // Other 35, advance 300, feed 120, grocery 40; deposit 4 + 3 before (the 9 is before the deposit
    // period), 6.25 + 5 on the date.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KapatSummary")),
              (QStringList{"1|5|35|300|120|40|7|11.25|18.25", "1|6|10|0|0|0|0|4|4"}));

    // The advance line is the stored one: his cash repayment was taken off it when he was paid.
    EXPECT_EQ(rows(QStringLiteral("SELECT CollectionDate, Label1, Value1 FROM KapatDetails WHERE MemberNo = 5 ORDER BY "
                                  "rowid")),
              (QStringList{"2026-12-01|maagaIla baakI|200", "2026-12-02|]cala|300", "2026-12-03|KaV|120",
                           "2026-12-04|" + kGrocery + "|40", "2026-12-05|[tr|25", "2026-12-06|isqar kpat|10",
                           "2026-12-07||0", "2026-12-08||0", "2026-12-09||0", "2026-12-10||0", "2026-12-11||0"}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT Label1, Value1 FROM KapatDetails WHERE MemberNo = 6 AND Label1 <> '' ORDER BY "
                            "rowid")),
        (QStringList{"maagaIla baakI|0", "]cala|0", "KaV|0", kGrocery + "|0", "[tr|0", "isqar kpat|10"}));
    EXPECT_EQ(count(QStringLiteral("KapatDetails")), 22);
}

// A member who may pour more than once a shift gets a further line for the day's further pourings.
TEST_F(PreviousBillTest, RepeatedPouringsOnlyWhereTheSettingSaysSo)
{
    handWorkedPayments();
    const struct {
        const char* setting;
        QStringList cowLines;
    } cases[] = {
        {"haoya ", {"2026-12-01|gaaya|5|150|4|124", "2026-12-01|gaaya|1.5|45|0|0", "2026-12-02|gaaya|2|61|0|0"}},
        {"naahI", {"2026-12-01|gaaya|5|150|4|124", "2026-12-02|gaaya|2|61|0|0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        db().execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = ?"), {QString::fromLatin1(c.setting)});
        ASSERT_TRUE(run(input()).found);
        QStringList cow;
        for (const QString& l : milkLines(5))
            if (l.contains(QStringLiteral("|gaaya|")))
                cow << l;
        EXPECT_EQ(cow, c.cowLines);
        EXPECT_EQ(lines(5, collection::Cow), 10 + int(c.cowLines.size()) - 2);
    }
}

// A payment made after its period's end: the animal he did not pour still goes, and his deductions are
// those of his payment, whose lines carry its own date.
TEST_F(PreviousBillTest, APaymentMadeAfterItsPeriodKeepsItsOwnFigures)
{
    const QDate paid(2026, 12, 12);
    addPouring(5, QDate(2026, 12, 4), collection::Morning, 1, collection::Cow, 6, 4.0, 30, 180);
    addPayment({5, QStringLiteral("rama"), 6, 0, 180, 0, 0, 50, kFrom, kTo, paid});
    addLine(QStringLiteral("MilkPaymentsDetails"), 5, paid, QStringLiteral("]cala"), 70);
    addLine(QStringLiteral("MilkPaymentsDetails"), 5, paid, QStringLiteral("gaaya zova"), 3);
    ASSERT_TRUE(run(input(1, 8, paid)).found);
    EXPECT_EQ(lines(5, collection::Cow), 10);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsME"),
                    QStringLiteral("Animal = 'mhOsa' AND LitersM IS NULL AND CollectionDate <= '2026-12-06'")),
              6);
    EXPECT_EQ(lines(5, collection::Buffalo), 6);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KapatSummary")), QStringList{"1|5|0|70|0|0|0|3|3"});
    EXPECT_EQ(value(QStringLiteral("SELECT Value1 FROM KapatDetails WHERE Label1 = ']cala'")).toDouble(), 70);
    EXPECT_EQ(value(QStringLiteral("SELECT CollectionDate FROM KapatDetails ORDER BY rowid LIMIT 1")).toString(),
              QStringLiteral("2026-12-01"));
}

// A period begun before the year takes its early pourings from the pourings kept of the years before.
TEST_F(PreviousBillTest, APeriodBegunBeforeTheYearReadsTheOlderPourings)
{
    const QDate from(2026, 3, 21), to(2026, 3, 31);
    db().execute(
        QStringLiteral("INSERT INTO MilkCollectionsOld (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) VALUES (1, '2026-03-22', "
                       "'sakaL', 1, 5, 'rama', 'gaaya', 7, 4.0, 30, 210)"));
    addPayment({5, QStringLiteral("rama"), 7, 0, 210, 0, 0, 0, from, to, to});
    const struct {
        const char* yearStart;
        QStringList lines;
    } cases[] = {{"2026-04-01", {"2026-03-22|gaaya|7|210|0|0"}}, {"2025-04-01", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yearStart);
        db().execute(QStringLiteral("UPDATE CompanyMaster SET FromDate = ? WHERE CompanyId = 1"),
                     {QString::fromLatin1(c.yearStart)});
        ASSERT_TRUE(run(input(1, 8, to)).found);
        EXPECT_EQ(milkLines(5), c.lines);
        EXPECT_EQ(lines(5, collection::Cow), 11);
    }
}

// Without a payment on the date, or of the range, the tables keep the last run's rows.
TEST_F(PreviousBillTest, NoPaymentTouchesNothing)
{
    handWorkedPayments();
    ASSERT_TRUE(run(input()).found);
    const QStringList kept = rowsOf(db(), QStringLiteral("KapatSummary")) +
                             rowsOf(db(), QStringLiteral("MilkCollectionsME")) +
                             rowsOf(db(), QStringLiteral("KapatDetails"));
    const struct {
        PreviousBillInput in;
        bool dateKnown;
    } cases[] = {{input(1, 8, QDate(2026, 12, 20)), false}, {input(10, 20), true}};
    for (const auto& c : cases) {
        const PreviousBillResult r = run(c.in);
        EXPECT_EQ(r.paymentDateKnown, c.dateKnown);
        EXPECT_FALSE(r.found);
        EXPECT_EQ(rowsOf(db(), QStringLiteral("KapatSummary")) + rowsOf(db(), QStringLiteral("MilkCollectionsME")) +
                      rowsOf(db(), QStringLiteral("KapatDetails")),
                  kept);
        EXPECT_EQ(count(QStringLiteral("MilkPaymentsTemp")), 2);
    }
}

// The bill file and the number of dated deduction lines follow the payment duration.
TEST_F(PreviousBillTest, TheDurationNamesTheBillFile)
{
    addPayment({5, QStringLiteral("rama"), 1, 0, 30, 0});
    const struct {
        QString word;
        const char* report;
        int detailLines;
    } cases[] = {{duration::kOneDay, "MilkPaymentsReport1D.rpt", 11},
                 {duration::kSevenDays, "MilkPaymentsReport7D.rpt", 11},
                 {duration::kTenDays, "MilkPaymentsReport10D.rpt", 11},
                 {duration::kFifteenDays, "MilkPaymentsReport15D.rpt", 16},
                 {duration::kOneMonth, "MilkPaymentsReport1M.rpt", 11},
                 {QStringLiteral("20 idvasa"), "", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        PreviousBillInput in = input();
        in.durationWord = c.word;
        const PreviousBillResult r = run(in);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.report, QString::fromLatin1(c.report));
        EXPECT_EQ(count(QStringLiteral("KapatDetails")), c.detailLines);
    }
}

// The run tells its progress after each payment, and stops whole on a failure.
TEST_F(PreviousBillTest, ProgressAndOneTransaction)
{
    handWorkedPayments();
    QList<std::pair<int, int>> steps;
    ASSERT_TRUE(run(input(), [&](int done, int total) { steps.append({done, total}); }).found);
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));

    const QStringList kept = rowsOf(db(), QStringLiteral("KapatSummary"));
    db().execute(QStringLiteral("DELETE FROM MilkPayments WHERE MemberNo = 6"));
    const auto failing = [](Database&, const QList<OlderBillDayLine>&) { throw DbError("disk full"); };
    EXPECT_THROW(runPreviousModelBills(db(), input(), failing), DbError);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KapatSummary")), kept);
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsTemp")), 2);
}

// The run and the bills it shows find the payments, their lines and their deposits through indexes; only
// the scratch tables it fills for the report, and the few advance kinds once, are read whole.
TEST_F(PreviousBillTest, TheRunReadsNoDataTableInFull)
{
    handWorkedPayments();
    const QSet<QString> scratch{QStringLiteral("MilkPaymentsTemp"),  QStringLiteral("MilkCollectionsTemp"),
                                QStringLiteral("MilkCollectionsME"), QStringLiteral("KapatSummary"),
                                QStringLiteral("KapatDetails"),      QStringLiteral("UchalTypes")};
    const QList<HotPath> paths = {{"older bills",
                                   [&] {
                                       run(input());
                                       previousBillData(db(), 1, QString());
                                   },
                                   scratch}};
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace kovrel::test
