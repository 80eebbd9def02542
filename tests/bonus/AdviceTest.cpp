/*
 * Checks how payment advices are validated, stored, replaced and deleted, and how the member and
 * bill lookups behind them match their rows. The database cases write rows with the fixture
 * helpers, saveAdvice() or plain SQL, call the bonus functions on db(), and read the outcome back
 * through count(), value() or the lookup itself. The start-day and refusal cases need no rows and
 * run as tables, with SCOPED_TRACE naming the entry that fails. An advice is identified by its
 * period end and member number, so the saving case varies start, company and cheque number around
 * that pair.
 */
#include "BonusFixture.h"

#include "bonus/Advice.h"

namespace kovrel::test {

namespace {

using namespace bonus;

class AdviceTest : public BonusFixture {
protected:
    // Bank name and city stay unset here; the saving case relies on that when it expects them
    // empty after reading back.
    Advice advice(qint64 no, const QDate& from, const QDate& to, const QString& cheque = QStringLiteral("000123"))
    {
        Advice a;
        a.companyId = 1;
        a.chequeDate = QDate(2024, 2, 12);
        a.fromDate = from;
        a.toDate = to;
        a.memberNo = no;
        // The blanks around the name must be gone after saving: the stored advice is expected to
        // hold "rama".
        a.memberName = QStringLiteral("  rama ");
        a.chequeNo = cheque;
        a.amount = 1234.5;
        return a;
    }
};

// A period of the payment duration starts only on its days.
TEST_F(AdviceTest, StartDayFitsThePaymentDuration)
{
    // A ten-day period may start on 1, 11 or 21, a fifteen-day one on 16 but not on 11, a month on
    // 1 but not on 2. The seven-day and one-day durations accept the days tried, 5 and 30.
    struct Case {
        const char* duration;
        int day;
        bool fits;
    } cases[] = {
        {"10 idvasa", 1, true},  {"10 idvasa", 11, true},  {"10 idvasa", 21, true}, {"10 idvasa", 5, false},
        {"15 idvasa", 16, true}, {"15 idvasa", 11, false}, {"1 maihnaa", 1, true},  {"1 maihnaa", 2, false},
        {"7 idvasa", 5, true},   {"1 idvasa", 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " " + std::to_string(c.day));
        EXPECT_EQ(adviceStartFits(QDate(2024, 3, c.day), QString::fromLatin1(c.duration)), c.fits);
    }
}

// Saving for a member and period end replaces the stored advice whatever its start or company, and clears the
// scratch company's advices.
TEST_F(AdviceTest, SaveReplacesTheAdviceOfThePeriodEndAndMember)
{
    const QDate to(2024, 2, 10);
    Advice scratch = advice(9, QDate(2024, 1, 1), QDate(2024, 1, 10));
    scratch.companyId = 999;
    saveAdvice(db(), advice(7, QDate(2024, 2, 1), to));
    // Same period end and member under company 2: the next save has to remove this row as well as
    // company 1's, or the count of 1 below fails.
    db().exec(QStringLiteral("INSERT INTO BankRTGSMaster (CompanyID, ToDate, MemberNo) VALUES (?, ?, 7)"), {2, to});
    // Member 8 matches no advice saved here, so this row can disappear only through the clearing
    // of company 999.
    db().exec(QStringLiteral("INSERT INTO BankRTGSMaster (CompanyID, ToDate, MemberNo) VALUES (?, ?, 8)"), {999, to});
    saveAdvice(db(), advice(7, QDate(2024, 2, 2), to, QStringLiteral("000124")));
    // An earlier period end makes this a separate advice. It accounts for the second row in the
    // total of 2, and for the one that remains after the delete.
    saveAdvice(db(), advice(7, QDate(2024, 1, 21), QDate(2024, 1, 31)));

    EXPECT_EQ(count(QStringLiteral("BankRTGSMaster"), QStringLiteral("ToDate = ? AND MemberNo = 7"), {to}), 1);
    EXPECT_EQ(count(QStringLiteral("BankRTGSMaster"), QStringLiteral("CompanyID = ?"), {999}), 0);
    const Advice stored = *storedAdvice(db(), to, 7);
    EXPECT_EQ(stored.fromDate, QDate(2024, 2, 2));
    EXPECT_EQ(stored.chequeNo, QStringLiteral("000124"));
    EXPECT_EQ(stored.memberName, QStringLiteral("rama"));
    // Columns left empty stay empty when the advice is shown again.
    EXPECT_EQ(stored.bankName, QString());
    EXPECT_EQ(stored.city, QString());
    EXPECT_EQ(count(QStringLiteral("BankRTGSMaster")), 2);
    // Dates compare as ISO text in SQL: the literal finds the row by its start, and the end reads
    // back in the same form.
    EXPECT_EQ(value(QStringLiteral("SELECT ToDate FROM BankRTGSMaster WHERE FromDate = '2024-02-02'")).toString(),
              QStringLiteral("2024-02-10"));

    deleteAdvice(db(), to, 7);
    EXPECT_FALSE(storedAdvice(db(), to, 7).has_value());
    EXPECT_EQ(count(QStringLiteral("BankRTGSMaster")), 1);
}

// Save and Delete refuse "0", an empty and a non-numeric amount or cheque number alike.
TEST_F(AdviceTest, RefusalsSendTheFocusToTheFieldToFill)
{
    // The two expected fields differ where Delete asks for less than Save: an empty name or a
    // blank cheque date stops a save but not a delete. None means that nothing is refused.
    struct Case {
        AdviceFields f;
        AdviceField save;
        AdviceField del;
    } cases[] = {
        {{"7", "rama", "100", "12/02/2024", "5"}, AdviceField::None, AdviceField::None},
        {{"0", "rama", "100", "12/02/2024", "5"}, AdviceField::MemberNo, AdviceField::MemberNo},
        {{"7", "", "100", "12/02/2024", "5"}, AdviceField::MemberName, AdviceField::None},
        {{"7", "rama", "0", "12/02/2024", "5"}, AdviceField::Amount, AdviceField::Amount},
        {{"7", "rama", "", "12/02/2024", "5"}, AdviceField::Amount, AdviceField::Amount},
        {{"7", "rama", "100", "__/__/____", "5"}, AdviceField::ChequeDate, AdviceField::None},
        {{"7", "rama", "100", "12/02/2024", "0"}, AdviceField::ChequeNo, AdviceField::ChequeNo},
        {{"7", "rama", "100", "12/02/2024", ""}, AdviceField::ChequeNo, AdviceField::ChequeNo},
        {{"7", "rama", "100", "12/02/2024", "12a"}, AdviceField::ChequeNo, AdviceField::ChequeNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.f.memberNo + "/" + c.f.amount + "/" + c.f.chequeDate + "/" + c.f.chequeNo).toStdString());
        EXPECT_EQ(saveRefusal(c.f), c.save);
        EXPECT_EQ(deleteRefusal(c.f), c.del);
    }
    // The next number is counted up as a number, so the leading zeros are not kept: "000123" gives
    // "124".
    EXPECT_EQ(nextChequeNo(QStringLiteral("000123")), QStringLiteral("124"));
}

// The member by name is the one whose stored name is exactly the text; the bill's net amount is read by the
// payment date and member, whatever the company.
TEST_F(AdviceTest, MemberAndBillLookups)
{
    BankFields b;
    b.rtgs = QStringLiteral("haoya");
    b.paymentType = QStringLiteral("ba^nk");
    b.accountNo = QStringLiteral("55501");
    member(7, QStringLiteral("rama"), 1, b);
    // The trailing blank makes this a different name from member 7's. The lookup must neither trim
    // nor match a prefix, so "rama " finds 8, "rama" finds 7 and "ram" finds nobody.
    member(8, QStringLiteral("rama "));
    // The bill belongs to company 3 while the member is in company 1, yet the lookup by payment
    // date and number finds it. One day earlier there is no bill, which gives no value rather than
    // 0.
    bill(QDate(2024, 2, 1), QDate(2024, 2, 10), QDate(2024, 2, 10), 7, QStringLiteral("rama"), 987.25, 3);
    EXPECT_EQ(adviceMemberByName(db(), QStringLiteral("rama "))->memberNo, 8);
    EXPECT_EQ(adviceMemberByName(db(), QStringLiteral("rama"))->memberNo, 7);
    EXPECT_FALSE(adviceMemberByName(db(), QStringLiteral("ram")).has_value());
    const AdviceMember m = *adviceMember(db(), 7);
    EXPECT_TRUE(m.paidByTransfer());
    EXPECT_TRUE(m.paidByBank());
    EXPECT_EQ(m.bankAccountNo, QStringLiteral("55501"));
    EXPECT_DOUBLE_EQ(*billNet(db(), QDate(2024, 2, 10), 7), 987.25);
    EXPECT_FALSE(billNet(db(), QDate(2024, 2, 9), 7).has_value());
    EXPECT_EQ(memberNames(db()), (QStringList{"rama", "rama "}));
    // This test writes no paying account; the lookup still returns an object, with an empty
    // number.
    EXPECT_EQ(payingAccount(db()).accountNo, QString());
}

} // namespace

} // namespace kovrel::test
