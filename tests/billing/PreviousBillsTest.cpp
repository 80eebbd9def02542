#include "BillingFixture.h"

#include "billing/PaymentPeriod.h"
#include "billing/PreviousBills.h"
#include "engine/Rows.h"
#include "reports/PreviousBillLines.h"

namespace kovrel::test {

using namespace billing;

namespace {

const QDate kFrom(2026, 12, 1);
const QDate kTo(2026, 12, 10);
const QString kGrocery = QString::fromUtf16(u"ikraNaa maala\u00C0roSana");

class PreviousBillTest : public BillingOn<EngineTest> {
protected:
    struct Paid {
        qint64 member;
        QString name;
        double litersCow, litersBuff, cowAmount, buffAmount;
        double fixedKapat = 0;
        double previousAdvance = 0;
        QDate from = kFrom, to = kTo, paid = kTo;
        int company = 1;
    };
    void addPayment(const Paid& p)
    {
        db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                                    "MemberName, Animal, Liters, Amount, Kapat, NetAmount, PreviousBalance, CurrentBalance, "
                                    "TotalUchal, ThevKapatCow, ThevKapatBuff, LitersCow, LitersBuff, CowAmount, BuffAmount, "
                                    "FixedKapat, PreviousAdvance) VALUES (?, ?, ?, ?, ?, ?, ?, 'daonhI', ?, ?, 0, ?, 0, 0, "
                                    "0, 0, 0, ?, ?, ?, ?, ?, ?)"),
                     {p.company, p.from, p.to, p.paid, p.member, p.member, p.name, p.litersCow + p.litersBuff,
                      p.cowAmount + p.buffAmount, p.cowAmount + p.buffAmount, p.litersCow, p.litersBuff, p.cowAmount,
                      p.buffAmount, p.fixedKapat, p.previousAdvance});
    }
    void addLine(const QString& table, qint64 member, const QDate& date, const QString& type, double amount,
                 int company = 1)
    {
        db().execute(QStringLiteral("INSERT INTO %1 (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                                    "VALUES (?, ?, 0, ?, ?, ?)")
                         .arg(table),
                     {company, date, member, type, amount});
    }
    PreviousBillInput input(qint64 first = 1, qint64 last = 8, const QDate& paid = kTo)
    {
        PreviousBillInput in;
        in.companyId = 1;
        in.paymentDate = paid;
        in.firstMember = first;
        in.lastMember = last;
        in.yearFrom = QDate(2026, 4, 1);
        in.durationWord = duration::kTenDays;
        return in;
    }
    PreviousBillResult run(const PreviousBillInput& in, const std::function<void(int, int)>& progress = {})
    {
        return runPreviousModelBills(db(), in, reports::storePreviousBillLines, progress);
    }
    QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(sql, params)) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << (r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
    // The lines of a member that carry milk, as "date|animal|litres M|amount M|litres E|amount E".
    QStringList milkLines(qint64 member)
    {
        return rows(QStringLiteral("SELECT CollectionDate, Animal, LitersM, AmountM, LitersE, AmountE FROM "
                                   "MilkCollectionsME WHERE MemberNo = ? AND (LitersM <> 0 OR LitersE <> 0) ORDER BY "
                                   "rowid"),
                    {member});
    }
    int lines(qint64 member, const QString& animal)
    {
        return count(QStringLiteral("MilkCollectionsME"), QStringLiteral("MemberNo = ? AND Animal = ?"), {member, animal});
    }

    // The hand-worked bills of 01/12/2026 to 10/12/2026, paid on the 10th.
    //
    // Member 5 "rama" poured cow milk 5 l for 150 and 1.5 l for 45 on the morning of the 1st (numbers 1 and 6),
    // 4 l for 124 that evening, 2 l for 61 on the morning of the 2nd; buffalo milk 3 l for 150 on the 2nd's
    // morning and 2 l for 96 on the 5th's evening: 12.5 l for 380 and 5 l for 246. His payment's lines: 200
    // owed before the period, advance 300 (500 given less 200 he paid back in cash on the 5th), feed 120 (its
    // word stored with a blank after it), grocery 40, other 35 with the fixed 10 in it, deposits 6.25 and 5;
    // his deposits of the 20/11 payment were 4 and 3, and one of 9 before the year's deposit period.
    //
    // Member 6 "gaNaoSa" poured buffalo milk only, 4 l for 192 on the 3rd; other 10, the fixed deduction, and
    // a buffalo deposit of 4.
    void handWorkedPayments()
    {
        using namespace collection;
        db().execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = 'naahI'"));
        addPouring(5, QDate(2026, 12, 1), Morning, 1, Cow, 5, 4.0, 30, 150);
        addPouring(5, QDate(2026, 12, 1), Morning, 6, Cow, 1.5, 4.0, 30, 45);
        addPouring(5, QDate(2026, 12, 1), Evening, 3, Cow, 4, 4.2, 31, 124);
        addPouring(5, QDate(2026, 12, 2), Morning, 4, Cow, 2, 4.1, 30.5, 61);
        addPouring(5, QDate(2026, 12, 2), Morning, 2, Buffalo, 3, 6.5, 50, 150);
        addPouring(5, QDate(2026, 12, 5), Evening, 2, Buffalo, 2, 6.0, 48, 96);
        addPouring(5, QDate(2026, 12, 11), Morning, 1, Cow, 9, 4.0, 30, 270); // the next period
        addPouring(5, QDate(2026, 12, 1), Morning, 1, Cow, 8, 4.0, 30, 240, 0, 2); // another company
        addPouring(6, QDate(2026, 12, 3), Morning, 1, Buffalo, 4, 6.0, 48, 192);
        addPouring(9, QDate(2026, 12, 3), Morning, 2, Cow, 4, 4.0, 30, 120); // outside the range

        addPayment({5, QStringLiteral("rama"), 12.5, 5, 380, 246, 10, 200});
        addPayment({6, QStringLiteral("gaNaoSa"), 0, 4, 0, 192, 10, 0});
        addPayment({9, QStringLiteral("baahor"), 4, 0, 120, 0});
        addPayment({5, QStringLiteral("dusarI"), 8, 0, 240, 0, 0, 0, kFrom, kTo, kTo, 2});

        const QString details = QStringLiteral("MilkPaymentsDetails");
        addLine(details, 5, kTo, QStringLiteral("maagaIla baakI"), 200);
        addLine(details, 5, kTo, QStringLiteral("]cala"), 300);
        addLine(details, 5, kTo, QStringLiteral("KaV "), 120);
        addLine(details, 5, kTo, kGrocery, 40);
        addLine(details, 5, kTo, QStringLiteral("[tr"), 35);
        addLine(details, 5, kTo, QStringLiteral("gaaya zova"), 6.25);
        addLine(details, 5, kTo, QStringLiteral("mhOsa zova"), 5);
        addLine(details, 5, QDate(2026, 11, 20), QStringLiteral("gaaya zova"), 4);
        addLine(details, 5, QDate(2026, 11, 20), QStringLiteral("mhOsa zova"), 3);
        addLine(details, 5, QDate(2026, 11, 20), QStringLiteral("]cala"), 999);
        addLine(details, 5, QDate(2026, 3, 20), QStringLiteral("gaaya zova"), 9);
        addLine(details, 5, kTo, QStringLiteral("]cala"), 77, 2);
        addLine(details, 6, kTo, QStringLiteral("[tr"), 10);
        addLine(details, 6, kTo, QStringLiteral("mhOsa zova"), 4);
        addLine(QStringLiteral("AdvanceReceipt"), 5, QDate(2026, 12, 5), QStringLiteral("Uchal Receipt"), 200);
    }
};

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
    EXPECT_EQ(rows(QStringLiteral("SELECT FatM, RateM, FatE, RateE, MemberName FROM MilkCollectionsME WHERE MemberNo = 5 "
                                  "AND CollectionDate = '2026-12-01' AND Animal = 'gaaya'")),
              QStringList{"4|30|4.2|31|rama"});
    EXPECT_EQ(lines(6, collection::Buffalo), 10);
    EXPECT_EQ(milkLines(6), QStringList{"2026-12-03|mhOsa|4|192|0|0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT CollectionDate, MemberName, LitersM, AmountE FROM MilkCollectionsME WHERE "
                                  "MemberNo = 6 AND Animal = 'gaaya'")),
              (QStringList{"2026-12-01|<null>|<null>|<null>", "2026-12-02|<null>|<null>|<null>",
                           "2026-12-03|<null>|<null>|<null>", "2026-12-04|<null>|<null>|<null>",
                           "2026-12-05|<null>|<null>|<null>", "2026-12-06|<null>|<null>|<null>"}));
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsME"), QStringLiteral("MemberNo NOT IN (5, 6) OR CompanyId <> 1")), 0);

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
    EXPECT_EQ(rows(QStringLiteral("SELECT Label1, Value1 FROM KapatDetails WHERE MemberNo = 6 AND Label1 <> '' ORDER BY "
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
    } cases[] = {{"haoya ", {"2026-12-01|gaaya|5|150|4|124", "2026-12-01|gaaya|1.5|45|0|0", "2026-12-02|gaaya|2|61|0|0"}},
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
    db().execute(QStringLiteral("INSERT INTO MilkCollectionsOld (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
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
    const QStringList kept = rowsOf(db(), QStringLiteral("KapatSummary")) + rowsOf(db(), QStringLiteral("MilkCollectionsME")) +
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

} // namespace kovrel::test
