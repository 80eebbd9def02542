/*
 * Pins down how a payment period's end follows from its start date and duration word, and which
 * days may start a period. The first part runs a table of date texts through CalPaymentPeriod, one
 * test per row; the second calls startsPeriod with real dates. Neither needs a database.
 */
#include "billing/PaymentPeriod.h"

#include "core/DateText.h"

#include <gtest/gtest.h>

namespace kovrel::billing {
namespace {

// Dates are dd/MM/yyyy text. shownTo is the to-date already on display, which comes back unchanged
// when no rule applies: ten days from 05/01/2023 with 20/01/2023 shown gives 20/01/2023. Words
// match by case, so "1 Idvasa" also keeps the shown date.
struct PeriodCase {
    const char* word;
    const char* from;
    const char* shownTo;
    const char* expected;
};

// Every duration word, month ends and leap years; where the rule has no case the shown to-date stays.
const PeriodCase kCases[] = {
    {"10 idvasa", "01/01/2023", "", "10/01/2023"},
    {"10 idvasa", "11/01/2023", "", "20/01/2023"},
    {"10 idvasa", "21/01/2023", "", "31/01/2023"},
    {"10 idvasa", "21/03/2023", "", "31/03/2023"},
    {"10 idvasa", "21/04/2023", "", "30/04/2023"},
    {"10 idvasa", "21/02/2023", "", "28/02/2023"},
    {"10 idvasa", "21/02/2024", "", "29/02/2024"},
    {"10 idvasa", "21/12/2023", "", "31/12/2023"},
    {"10 idvasa", "05/01/2023", "__/__/____", "__/__/____"},
    {"10 idvasa", "05/01/2023", "20/01/2023", "20/01/2023"},
    {"15 idvasa", "01/01/2023", "", "15/01/2023"},
    {"15 idvasa", "16/01/2023", "", "31/01/2023"},
    {"15 idvasa", "16/04/2023", "", "30/04/2023"},
    {"15 idvasa", "16/02/2023", "", "28/02/2023"},
    {"15 idvasa", "16/02/2024", "", "29/02/2024"},
    {"15 idvasa", "16/12/2023", "", "31/12/2023"},
    {"15 idvasa", "02/01/2023", "15/01/2023", "15/01/2023"},
    {"1 maihnaa", "01/03/2023", "", "31/03/2023"},
    {"1 maihnaa", "15/01/2023", "", "14/02/2023"},
    {"1 maihnaa", "30/04/2023", "", "29/05/2023"},
    {"1 maihnaa", "30/01/2023", "", "27/02/2023"},
    {"1 maihnaa", "31/01/2023", "", "27/02/2023"},
    {"1 maihnaa", "31/01/2024", "", "28/02/2024"},
    {"1 maihnaa", "31/12/2023", "", "30/01/2024"},
    {"7 idvasa", "28/12/2023", "", "03/01/2024"},
    {"7 idvasa", "25/02/2024", "", "02/03/2024"},
    {"1 idvasa", "29/02/2024", "", "29/02/2024"},
    {"1 Idvasa", "01/01/2023", "09/09/2023", "09/09/2023"},
    {"", "01/01/2023", "", ""},
};

class PaymentPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

// The month rows agree with adding a month, held to the month's end, and taking off a day:
// 31/01/2023 goes to 28/02, then 27/02. Seven days count the start day, so 28/12/2023 ends on
// 03/01/2024.
TEST_P(PaymentPeriodTest, ToDateFollowsTheRule)
{
    const auto& c = GetParam();
    // The start date goes first and the word second, unlike the order of the fields in PeriodCase.
    EXPECT_EQ(
        CalPaymentPeriod(QString::fromLatin1(c.from), QString::fromLatin1(c.word), QString::fromLatin1(c.shownTo)),
        QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Words, PaymentPeriodTest, ::testing::ValuesIn(kCases));

// Only ten- and fifteen-day periods have fixed start days; an unknown word starts no period.
TEST(PaymentPeriodStarts, BoundariesOfEachWord)
{
    struct Start {
        const QString& word;
        int day;
        bool starts;
    };
    // Day 31 is refused for ten days although the third period runs to the month's end; month,
    // week and single day accept the odd days tried here.
    const Start starts[] = {
        {duration::kTenDays, 1, true},      {duration::kTenDays, 11, true},      {duration::kTenDays, 21, true},
        {duration::kTenDays, 5, false},     {duration::kTenDays, 31, false},     {duration::kFifteenDays, 1, true},
        {duration::kFifteenDays, 16, true}, {duration::kFifteenDays, 11, false}, {duration::kOneMonth, 17, true},
        {duration::kSevenDays, 3, true},    {duration::kOneDay, 30, true},
    };
    // January has 31 days, so each day in the table makes a valid date.
    for (const auto& s : starts)
        EXPECT_EQ(startsPeriod(QDate(2023, 1, s.day), s.word), s.starts) << s.word.toStdString() << " " << s.day;
    EXPECT_FALSE(startsPeriod(QDate(2023, 1, 1), QStringLiteral("2 idvasa")));
    // One day accepts the 30th above, so the refusal here comes from the null date.
    EXPECT_FALSE(startsPeriod(QDate(), duration::kOneDay));
}

} // namespace
} // namespace kovrel::billing
