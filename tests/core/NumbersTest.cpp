/*
 * Pins how text becomes numbers and how numbers become text. Reading goes from the lenient val,
 * which takes a leading number, through the whole-text check isNumeric to the range limits of
 * amounts and codes. Writing covers fixed decimals, patterns, single precision and significant
 * digits, with halves decided on the decimal value a person sees and not on the binary one stored.
 * Most tests are tables compared for exact equality, so signed zero and NaN, which equality cannot
 * judge, get checks of their own.
 */
#include "core/Numbers.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

namespace kovrel::numbers {
namespace {

// UTF-16 text, so that rows can hold characters outside ASCII.
struct ValCase {
    const char16_t* text;
    double value;
};

TEST(Numbers, ValReadsTheLeadingNumber)
{
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number. So 1,000 gives 1, 1e3 gives 1 since exponents are not read, and 1.2.3 gives 1.2. A
    // blank after the sign ends the number before it has a digit, so "- 5" gives 0.
    const ValCase cases[] = {
        {u"", 0},         {u"   ", 0},    {u"abc", 0},          {u"kg12", 0},         {u"-", 0},
        {u".", 0},        {u"-.", 0},     {u"+x", 0},           {u"12.5kg", 12.5},    {u"42", 42},
        {u"  42", 42},    {u"\t7", 7},    {u"0012", 12},        {u"-3.25", -3.25},    {u"+8", 8},
        {u".5", 0.5},     {u"-.5", -0.5}, {u"5.", 5},           {u"1,000", 1},        {u"1.2.3", 1.2},
        {u"12 34", 12},   {u"- 5", 0},    {u"1e3", 1},          {u"25.625", 25.625},  {u"4.5 ", 4.5},
        {u"3.1abc", 3.1}, {u"0.1", 0.1},  {u"  -0.05x", -0.05}, {u"\u0967\u0968", 0}, // Devanagari digits are not read as digits
    };
    for (const ValCase& c : cases)
        EXPECT_EQ(val(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, ValHasNoNegativeZero)
{
    // -0.0 equals 0.0, so EXPECT_EQ would let a negative zero through. Only the sign bit shows it.
    for (const char16_t* text : {u"-0", u"-0.000", u"-", u"-x"})
        EXPECT_FALSE(std::signbit(val(QString::fromUtf16(text)))) << QString::fromUtf16(text).toStdString();
}

TEST(Numbers, ValOfVeryLongNumbers)
{
    // The largest double is about 1.8e308, so 400 nines overflow to infinity, which val hands on.
    // Callers that need a finite value must check for it, as amount does below.
    EXPECT_EQ(val(QString(400, QLatin1Char('9'))), std::numeric_limits<double>::infinity());
    EXPECT_EQ(val("-" + QString(400, QLatin1Char('9'))), -std::numeric_limits<double>::infinity());
    // The 1 stands in the 401st decimal place, far below the smallest double, and the result falls
    // to zero.
    EXPECT_EQ(val("0." + QString(400, QLatin1Char('0')) + "1"), 0.0);
    EXPECT_EQ(val("00000000000000000000000000000000000000000000000000012.5"), 12.5);
}

struct NumericCase {
    const char16_t* text;
    bool numeric;
};

TEST(Numbers, IsNumericTakesTheWholeText)
{
    // Blanks around the number are allowed, but not inside it. 12.5kg and 1,000 are refused here
    // although val reads a number from both, so the two functions cannot stand in for each other.
    const NumericCase cases[] = {
        {u"", false},
        {u" ", false},
        {u"12", true},
        {u" 12.5 ", true},
        {u"\t9\t", true},
        {u"0", true},
        {u"-3", true},
        {u"+3", true},
        {u".5", true},
        {u"5.", true},
        {u"-.5", true},
        {u".", false},
        {u"-", false},
        {u"12.5kg", false},
        {u"1,000", false},
        {u"1.2.3", false},
        {u"1e3", false},
        {u"- 5", false},
        {u"1 2", false},
        {u"abc", false},
        {u"\u0967", false},
        // Too long for a double: it would read as an infinity.
        {u"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         u"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
         false},
    };
    for (const NumericCase& c : cases)
        EXPECT_EQ(isNumeric(QString::fromUtf16(c.text)), c.numeric) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, NumericTextReadsWhole)
{
    // What isNumeric accepts, val reads in full.
    for (const char* text : {"12", " 12.5 ", "-.5", "5.", "+3"})
        EXPECT_EQ(val(text), QString(text).trimmed().toDouble()) << text;
}

TEST(Numbers, AmountsStayWithinTheWidestFormat)
{
    // isAmount judges the text and amount gives a value to use. 1000000000 is a proper number but
    // past the limit, so amount gives 0 and does not clamp it to 999999999.99.
    const struct {
        const char* text;
        bool isAmount;
        double amount;
    } cases[] = {
        {"999999999.99", true, 999999999.99},
        {"-999999999.99", true, -999999999.99},
        {"1000000000", false, 0},
        {"-1000000000", false, 0},
        {"12.5", true, 12.5},
        {"abc", false, 0},
        {"12abc", false, 12}, // a text that is no number reads its leading number, as val() does
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAmount(QString::fromLatin1(c.text)), c.isAmount) << c.text;
        EXPECT_EQ(amount(QString::fromLatin1(c.text)), c.amount) << c.text;
    }
    EXPECT_FALSE(isAmount(QString(400, QLatin1Char('9'))));
    // val would give an infinity for this text; amount turns it into 0, so it cannot spread into
    // sums.
    EXPECT_EQ(amount(QString(400, QLatin1Char('9'))), 0.0);
    EXPECT_EQ(amount("-" + QString(400, QLatin1Char('9'))), 0.0);
    // The widest format shows the largest amount whole.
    EXPECT_EQ(formatPattern(999999999.99, QStringLiteral("#########0.00")), QStringLiteral("999999999.99"));
}

TEST(Numbers, CodesAreWholeNumbersFromOneToTheLimit)
{
    // 2147483647 is the largest signed 32-bit value, and the next number up is already refused.
    // The longest row still fits a qint64, so it is the code limit and not an overflow that rules
    // it out.
    const struct {
        const char* text;
        std::optional<qint64> code;
    } cases[] = {
        {"1", 1},
        {" 2147483647 ", 2147483647},
        {"2147483648", std::nullopt},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"9223372036854775807", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code(QString::fromLatin1(c.text)), c.code) << c.text;

    // A number box read as a whole number: past what a qint64 holds exactly it is no code at all.
    EXPECT_EQ(wholeNumber(QStringLiteral("12.9")), 12);
    // A negative number comes through unchanged, so -1 as a result can mean either a typed -1 or a
    // number out of range. Both lie below 1, the lowest code.
    EXPECT_EQ(wholeNumber(QStringLiteral("-3")), -3);
    // A double cannot hold this number exactly: the nearest one is 2^63, one past the largest
    // qint64.
    EXPECT_EQ(wholeNumber(QStringLiteral("9223372036854775807")), -1);
    EXPECT_EQ(wholeNumber(QString(400, QLatin1Char('9'))), -1);

    // The argument is the highest code in use. A null value or a negative one starts the numbering
    // at 1.
    EXPECT_EQ(nextCode(QVariant(), "item"), 1);
    EXPECT_EQ(nextCode(QVariant(-7), "item"), 1);
    // The last code that can be given out. One higher and there is no next code, which is an
    // exception and not a wrap.
    EXPECT_EQ(nextCode(QVariant(2147483646LL), "item"), 2147483647);
    EXPECT_THROW(nextCode(QVariant(2147483647LL), "item"), DbError);
    // Adding 1 to this value would overflow a qint64, so the limit has to be tested before the
    // addition.
    EXPECT_THROW(nextCode(QVariant(9223372036854775807LL), "item"), DbError);
    EXPECT_EQ(codeLimitMessage("A member number"),
              QStringLiteral("A member number is a whole number from 1 to 2147483647."));
}

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

TEST(Numbers, FormatRoundsHalfAwayOnTheDecimalValue)
{
    // 1.005 is stored slightly below itself, so rounding the binary value would give 1.00; the
    // expected 1.01 comes from the decimal digits. Rounding happens once: 12.345 to one decimal is
    // 12.3, while going through 12.35 would give 12.4. A result of zero loses its minus, so
    // -0.0049 gives 0.00 but -0.005 gives -0.01.
    const FormatCase cases[] = {
        {25.625, 2, "25.63"},
        {2.5 * 10.25, 2, "25.63"},
        {1.005, 2, "1.01"},
        {2.675, 2, "2.68"},
        {0.285, 2, "0.29"},
        {1.015, 2, "1.02"},
        {-0.125, 2, "-0.13"},
        {-1.005, 2, "-1.01"},
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {-0.005, 2, "-0.01"},
        {-0.0049, 2, "0.00"},
        {0.5, 0, "1"},
        {-2.5, 0, "-3"},
        {9.995, 2, "10.00"},
        {99.95, 1, "100.0"},
        {0.1 + 0.2, 2, "0.30"},
        {3, 3, "3.000"},
        {0.0005, 3, "0.001"},
        {0.00049, 3, "0.000"},
        {12.345, 1, "12.3"},
        {1.45, 1, "1.5"},
        {12.25, 1, "12.3"},
        {123456789.125, 2, "123456789.13"},
        {1e20, 2, "100000000000000000000.00"},
        {0.1, 5, "0.10000"},
        {1234.5, 0, "1235"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(format(c.value, c.decimals), QString(c.text)) << c.value << " to " << c.decimals;
}

// No accepted pattern writes empty text, so an empty result can only mean refusal.
struct PatternCase {
    double value;
    const char* pattern;
    const char* text; // empty: the pattern is refused
};

TEST(Numbers, FormatPattern)
{
    // Each 0 before the point forces a digit and each # allows one: 5 under #00.00 becomes 05.00,
    // and the minus comes on top of that width. The whole part may outgrow the pattern, as 123.00
    // does. A pattern needs a 0 just before the point, no # after a 0, and at least one 0 behind
    // any point.
    const PatternCase cases[] = {
        {2.5, "########0.000", "2.500"},
        {12.3456, "########0.000", "12.346"},
        {12.25, "#########0.0", "12.3"},
        {-12.25, "#########0.0", "-12.3"},
        {25.625, "#########0.00", "25.63"},
        {1234567.891, "#########0.00", "1234567.89"},
        {1.005, "0.00", "1.01"},
        {5, "#00.00", "05.00"},
        {-5, "#00.00", "-05.00"},
        {123, "#00.00", "123.00"},
        {2.5, "#####0", "3"},
        {-0.4, "0", "0"},
        {1, "", ""},
        {1, "#,##0.00", ""},
        {1, "0.0#", ""},
        {1, "##", ""},
        {1, ".00", ""},
        {1, "0.", ""},
        {1, "#.00", ""},
        {1, "0#.00", ""},
        {1, "abc", ""},
        {1, " 0.00", ""},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(formatPattern(c.value, c.pattern), QString(c.text)) << c.value << " " << c.pattern;
}

// The two results differ only when the value lies exactly halfway and the digit before the half is
// even.
struct RoundCase {
    double value;
    int decimals;
    double even;
    double away;
};

TEST(Numbers, RoundingOnTheDecimalValue)
{
    // 12.125 is a tie after the even digit 2, so it gives 12.12 to even and 12.13 away from zero.
    // 12.375 follows the odd 7, so both give 12.38. 1.0051 is past the half and goes up either
    // way. 1e300 has no fraction and must come back unchanged.
    const RoundCase cases[] = {
        {12.125, 2, 12.12, 12.13},
        {12.375, 2, 12.38, 12.38},
        {150.5, 0, 150, 151},
        {151.5, 0, 152, 152},
        {234.5, 0, 234, 235},
        {1234.5, 0, 1234, 1235},
        {1235.5, 0, 1236, 1236},
        {-2.5, 0, -2, -3},
        {-3.5, 0, -4, -4},
        {2.675, 2, 2.68, 2.68},
        {1.005, 2, 1.0, 1.01},
        {0.125, 2, 0.12, 0.13},
        {1.0051, 2, 1.01, 1.01},
        {2.5001, 0, 3, 3},
        {0.1 + 0.2, 1, 0.3, 0.3},
        {9.995, 2, 10.0, 10.0},
        {7, 2, 7, 7},
        {1e300, 2, 1e300, 1e300},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.even) << c.value << " to " << c.decimals;
        EXPECT_EQ(roundHalfAway(c.value, c.decimals), c.away) << c.value << " to " << c.decimals;
    }
}

TEST(Numbers, RoundingToZeroHasNoSign)
{
    // A plain rounding of -0.004 would leave -0.0, which could later print with a minus.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.004, 2)));
    EXPECT_FALSE(std::signbit(roundHalfAway(-0.004, 2)));
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.5, 0)));
}

struct SingleCase {
    float value;
    const char* text;
};

TEST(Numbers, SingleText)
{
    // The text is the short decimal that identifies the float, not its exact binary value: 0.1f
    // gives 0.1 and not 0.100000001. Small and large values are written out without an exponent.
    const SingleCase cases[] = {
        {0.1f, "0.1"},
        {3.3f, "3.3"},
        {105.6561f, "105.6561"},
        {317.625f, "317.625"},
        {20.5f, "20.5"},
        {21.0f, "21"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-1.25f, "-1.25"},
        {16777216.0f, "16777216"},
        {1e-5f, "0.00001"},
        {1e10f, "10000000000"},
        {0.1f * 3.0f, "0.3"},
    };
    for (const SingleCase& c : cases)
        EXPECT_EQ(singleText(c.value), QString(c.text)) << c.value;
}

TEST(Numbers, SingleTextReadsBackExactly)
{
    // The fixed seed repeats the same patterns on each run, so a failure can be reproduced.
    std::mt19937 random(20240305);
    std::uniform_int_distribution<quint32> bits;
    int checked = 0;
    while (checked < 20000) {
        const quint32 pattern = bits(random);
        float value = 0.0f;
        // Copying random bits spreads the samples over all exponents and both signs; drawing
        // values from a range would hardly touch the tiny ones.
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaN are skipped without being counted, so 20000 finite values are really
        // checked.
        if (!std::isfinite(value))
            continue;
        ++checked;
        const QString text = singleText(value);
        ASSERT_EQ(text.toFloat(), value) << text.toStdString();
        ASSERT_FALSE(text.contains(QLatin1Char('e'))) << text.toStdString();
    }
}

TEST(Numbers, ToSingle)
{
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(105.6561), 105.6561f);
    EXPECT_EQ(singleText(toSingle(20.7)), "20.7");
    // The largest float is about 3.4e38, so 1e39 has no finite counterpart. The sign must survive.
    EXPECT_EQ(toSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-1e39), -std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

// Plain decimal text and the seven-digit writer of single-precision results.
TEST(Numbers, SignificantDigitTexts)
{
    // digits counts significant digits, not decimals: 123456.5 to 6 gives 123457. Trailing zeros
    // go, so 9.9999999 to 7 becomes 10. Unlike format, a tiny negative value keeps its minus
    // because it is not rounded to zero.
    struct Case {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {3 + 0.1, 15, "3.1"},
        {0.55 + 0.05, 15, "0.6"},
        {12.50, 15, "12.5"},
        {0, 15, "0"},
        {-0.1 - 0.2, 15, "-0.3"},
        {5.5 * 32.3, 15, "177.65"},
        {1e20, 15, "100000000000000000000"},
        {0.00015, 15, "0.00015"},
        {123456.5, 6, "123457"},
        {9.9999999, 7, "10"},
        {double(1.007f * 25.3f), 7, "25.4771"},
        {double(20.0f + 0.1f), 7, "20.1"},
        {-1e-20, 15, "-0.00000000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(significantText(c.value, c.digits), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(sevenDigitText(1.007f * 25.3f), "25.4771");
    EXPECT_EQ(plainText(3.333 * 31.7), "105.6561");
    // The double sum is 0.6000000000000001; passing it through its plain text brings back the
    // double nearest to 0.6.
    EXPECT_EQ(viaPlainText(0.55 + 0.05), 0.6);
}

} // namespace
} // namespace kovrel::numbers
