/*
 * Checks the quality rules and the shift totals on literal values, with no database or screen.
 * Case tables feed one row at a time to a function and compare the text it returns, so rounding
 * and the number of decimals are checked too. leaveClr and leaveSnf convert in opposite
 * directions, and the converted values expected here fit SNF = CLR / 4 + 0.21 * fat + 0.36. The
 * totals test runs CalShiftLitres and then CalShiftAvg on one shared ShiftTotals.
 */
#include "collection/QualityRules.h"
#include "collection/ShiftTotals.h"
#include "collection/Words.h"

#include <gtest/gtest.h>

namespace kovrel::collection {
namespace {

// One CLR as typed, with the texts both boxes must show afterwards. For CLR 26 and fat 3.5 the SNF
// is 6.5 + 0.735 + 0.36 = 7.595.
struct ClrCase {
    const char* clr;
    double fat;
    bool fatAndSnf;
    const char* wantClr;
    const char* wantSnf;
};

TEST(QualityRules, LeavingClrGivesSnfOnlyWithFatAndSnfPricing)
{
    const ClrCase cases[] = {
        {"26", 3.5, true, "26", "7.6"},                                  // 7.595 rounds up
        {"28", 4.0, true, "28", "8.2"}, {"", 4.0, true, "0", "8.0"},     // a blank CLR becomes 0 and leaves the SNF
        {"abc", 4.0, true, "0", "8.0"}, {"26", 3.5, false, "26", "8.0"}, // fat-only pricing converts nothing
    };
    for (const ClrCase& c : cases) {
        // The SNF handed in is 8.0 for each row, so an expected 8.0 means the SNF was left alone.
        const ClrLeave out = leaveClr(QString::fromLatin1(c.clr), QStringLiteral("8.0"), c.fat, c.fatAndSnf);
        EXPECT_EQ(out.clr, QString::fromLatin1(c.wantClr)) << c.clr;
        EXPECT_EQ(out.snf, QString::fromLatin1(c.wantSnf)) << c.clr;
    }
}

// CLR is expected to change only when clrFromSnf is set, analyserGivesClr is not, and an SNF was
// read. For SNF 8.3 and fat 3.9 that is (8.3 - 0.36 - 0.819) * 4 = 28.484. The blank row keeps its
// CLR although clrFromSnf is set: the fixed 8.5 fills the SNF but is not converted, which would
// have given 29.2.
struct SnfCase {
    const char* snf;
    double fat;
    bool clrFromSnf;
    bool analyserGivesClr;
    double fixSnf;
    const char* wantClr;
    const char* wantSnf;
};

TEST(QualityRules, LeavingSnfWorksOutClrAndFallsBackOnFixedSnf)
{
    const SnfCase cases[] = {
        {"8.3", 3.9, true, false, 0, "28.5", "8.3"}, // from 28.484
        {"8.2", 4.0, true, false, 0, "28.0", "8.2"},
        {"8.3", 3.9, false, false, 0, "25", "8.3"}, // box unticked
        {"8.3", 3.9, true, true, 0, "25", "8.3"},   // the streaming analyser gives CLR itself
        {"", 4.0, true, false, 8.5, "25", "8.5"},   // no SNF: the member's fixed one
        {"x", 4.0, false, false, 0, "25", "0"},
        {"8.1", 4.0, false, false, 8.5, "25", "8.1"}, // a read SNF wins over the fixed one
    };
    for (const SnfCase& c : cases) {
        SnfLeaveInput in;
        // No converted CLR in the table equals 25, so getting 25 back proves the box was not
        // touched.
        in.clr = QStringLiteral("25");
        in.snf = QString::fromLatin1(c.snf);
        in.fat = c.fat;
        in.fatAndSnfPricing = true;
        in.clrFromSnf = c.clrFromSnf;
        in.analyserGivesClr = c.analyserGivesClr;
        in.fixSnf = c.fixSnf;
        const SnfLeave out = leaveSnf(in);
        EXPECT_EQ(out.clr, QString::fromLatin1(c.wantClr)) << c.snf;
        EXPECT_EQ(out.snf, QString::fromLatin1(c.wantSnf)) << c.snf;
    }
}

TEST(QualityRules, FixedSnfIsTheAnimalsOwn)
{
    // Exact comparison of doubles works here because one of the two arguments must come back
    // unchanged.
    EXPECT_EQ(fixedSnfFor(Cow, 8.1, 9.0), 8.1);
    // Blanks around the animal's name must not turn a cow into another animal.
    EXPECT_EQ(fixedSnfFor(QStringLiteral(" gaaya "), 8.1, 9.0), 8.1);
    EXPECT_EQ(fixedSnfFor(Buffalo, 8.1, 9.0), 9.0);
}

TEST(QualityRules, SkippingSnfMovesRateAndAmountLeftAndBack)
{
    // The four positions do not move by one common distance: the rate moves by 1695 and the amount
    // by 1720, so each is checked by itself.
    const SkipSnfLayout skipped = skipSnfLayout(true);
    EXPECT_FALSE(skipped.qualityShown);
    EXPECT_EQ(skipped.rateLeft, 7320);
    EXPECT_EQ(skipped.amountLeft, 8240);
    EXPECT_EQ(skipped.rateOrderLeft, 7725);
    EXPECT_EQ(skipped.amountOrderLeft, 8640);
    const SkipSnfLayout shown = skipSnfLayout(false);
    EXPECT_TRUE(shown.qualityShown);
    EXPECT_EQ(shown.rateLeft, 9015);
    EXPECT_EQ(shown.amountLeft, 9960);
    EXPECT_EQ(shown.rateOrderLeft, 9480);
    EXPECT_EQ(shown.amountOrderLeft, 10920);
}

TEST(QualityRules, PouringTimeIsTwelveHourWithTwoDigitMinutes)
{
    // Midnight and noon both give hour 12, and nothing in the text tells morning from evening. The
    // hour gets no leading zero, the minutes do.
    const struct {
        int h, m;
        const char* want;
    } cases[] = {{7, 5, "7.05"}, {0, 0, "12.00"}, {12, 30, "12.30"}, {13, 9, "1.09"}, {23, 59, "11.59"}};
    for (const auto& c : cases)
        EXPECT_EQ(pouringTimeText(c.h, c.m), QString::fromLatin1(c.want));
}

struct TotalsCase {
    const char* name;
    QList<TotalsRow> rows;
    ShiftTotals want;
};

TEST(ShiftTotals, LitresAndLitreWeightedAverages)
{
    // Arguments run cow, buffalo, total for the litres, then cow fat and SNF, buffalo fat and SNF,
    // and the total fat. They are all plain text, so a swapped pair would still compile.
    auto totals = [](const char* cl, const char* bl, const char* tl, const char* cf, const char* cs, const char* bf,
                     const char* bs, const char* tf) {
        ShiftTotals t;
        t.cowLiters = QString::fromLatin1(cl);
        t.buffLiters = QString::fromLatin1(bl);
        t.totalLiters = QString::fromLatin1(tl);
        t.cowFat = QString::fromLatin1(cf);
        t.cowSnf = QString::fromLatin1(cs);
        t.buffFat = QString::fromLatin1(bf);
        t.buffSnf = QString::fromLatin1(bs);
        t.totalFat = QString::fromLatin1(tf);
        return t;
    };
    // Weighted: (10 * 4.0 + 30 * 5.2) / 40 = 4.9, where a plain mean gives 4.6. Shown litres:
    // 10.01 + 10.01 = 20.02, where the raw sum 20.012 would show 20.01. Rounded averages: cow fat
    // 4.26 becomes 4.3, then (10 * 4.3 + 10 * 6.0) / 20 = 5.15 shows as 5.2.
    const TotalsCase cases[] = {
        {"weighted, not plain",
         {{Cow, 10, 4.0, 8.0}, {Cow, 30, 5.2, 8.4}},
         totals("40.00", "0.00", "40.00", "4.9", "8.3", "0.0", "0.0", "4.9")},
        {"buffalo only", {{Buffalo, 5, 6.5, 9.0}}, totals("0.00", "5.00", "5.00", "0.0", "0.0", "6.5", "9.0", "6.5")},
        {"total of shown litres",
         {{Cow, 10.006, 4, 8}, {Buffalo, 10.006, 6, 9}},
         totals("10.01", "10.01", "20.02", "4.0", "8.0", "6.0", "9.0", "5.0")},
        {"overall from rounded averages",
         {{Cow, 5, 4.2, 8}, {Cow, 5, 4.32, 8}, {Buffalo, 10, 6.0, 9}},
         totals("10.00", "10.00", "20.00", "4.3", "8.0", "6.0", "9.0", "5.2")}, // 5.13 from the raw 4.26
        {"other animal counts nowhere",
         {{QStringLiteral("x"), 9, 9, 9}},
         totals("0.00", "0.00", "0.00", "0.0", "0.0", "0.0", "0.0", "0.0")},
        {"empty", {}, totals("0.00", "0.00", "0.00", "0.0", "0.0", "0.0", "0.0", "0.0")},
    };
    for (const TotalsCase& c : cases) {
        ShiftTotals t;
        CalShiftLitres(c.rows, t);
        CalShiftAvg(c.rows, t);
        // Compared as whole lists, so a failure prints all eight values of the case together.
        const QStringList got{t.cowLiters, t.buffLiters, t.totalLiters, t.cowFat,
                              t.cowSnf,    t.buffFat,    t.buffSnf,     t.totalFat};
        const QStringList want{c.want.cowLiters, c.want.buffLiters, c.want.totalLiters, c.want.cowFat,
                               c.want.cowSnf,    c.want.buffFat,    c.want.buffSnf,     c.want.totalFat};
        EXPECT_EQ(got, want) << c.name;
    }
}

} // namespace
} // namespace kovrel::collection
