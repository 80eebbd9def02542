/*
 * Tests the messages sent for vouchers and feed sales. The text functions are checked alone;
 * SendVoucherSms and SendFeedSaleSms are run whole, from the member's number in MembersMaster
 * through the progress lines to the queued request. The first lines come at once, but the count
 * line and the confirming notice come with the gateway's answer, so a test waits on answersIn()
 * before it compares them.
 */
#include "SmsFixture.h"

#include "sms/VoucherSms.h"

namespace kovrel::test {
namespace {

using namespace sms;

const QString kAdvance = QStringLiteral("raama \u00B3A^Dvhansaosa\u00B4");
const QString kFeed = QStringLiteral("raama \u00B3KaV iva\u00CBI\u00B4");
const QString kMilk = QStringLiteral("raama \u00B3dUQa iva\u00CBI\u00B4");
const QString kDeposit = QStringLiteral("raama \u00B3zova\u00B4");

// The phrase follows the trimmed account name's ending and the screen's side.
TEST(VoucherSmsText, PhraseByAccountEndingAndScreen)
{
    struct Case {
        VoucherScreen screen;
        QString account;
        QString tail;
    };
    const Case cases[] = {
        {VoucherScreen::UchalPayment, kAdvance, " Uchal Rakkam Nave Rs. 500"},
        {VoucherScreen::UchalReceipt, kAdvance, " Uchal Rakkam Jama Rs. 500"},
        {VoucherScreen::KhadyNaveOnly, kFeed, " Khadya Rakkam Nave Rs. 500"},
        {VoucherScreen::UchalReceipt, kFeed, " Khadya Rakkam Jama Rs. 500"},
        {VoucherScreen::ThevNave, kMilk, " Dudh Vikri Rakkam Nave Rs. 500"},
        {VoucherScreen::UchalReceipt, kMilk, " Dudh Vikri Rakkam Jama Rs. 500"},
        {VoucherScreen::ThevNave, kDeposit, ""},
        {VoucherScreen::UchalPayment, "  " + kAdvance + "   ", " Uchal Rakkam Nave Rs. 500"},
        {VoucherScreen::UchalPayment, "raama \u00B3A^Dvhansaosa", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        EXPECT_EQ(voucherSmsText("Welcome to Sanstha", c.screen, {"15", "05/06/2021", c.account, "500"}),
                  "Welcome to Sanstha Dt.05/06/2021" + c.tail);
    }
    // The amount goes in as given, blanks and comma included, and an empty greeting still leaves
    // the blank before "Dt.".
    EXPECT_EQ(voucherSmsText("", VoucherScreen::UchalPayment, {"15", "05/06/2021", kAdvance, " 5,00 "}),
              " Dt.05/06/2021 Uchal Rakkam Nave Rs.  5,00 ");
}

// The prefix switch of each screen, the confirmation box and the receipt's count line.
TEST_F(SmsTest, VoucherSmsGoesToTheStoredNumber)
{
    addMember(15, "9876543210 ");
    struct Case {
        VoucherScreen screen;
        QString msisdn;
    };
    // Only UchalReceipt adds the country prefix; the other three screens send the number as
    // stored, trailing blank included.
    const Case cases[] = {
        {VoucherScreen::UchalPayment, "9876543210 "},
        {VoucherScreen::UchalReceipt, "919876543210 "},
        {VoucherScreen::ThevNave, "9876543210 "},
        {VoucherScreen::KhadyNaveOnly, "9876543210 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msisdn.toStdString());
        told.clear();
        QStringList lines;
        const SmsRun run = SendVoucherSms(
            db(), c.screen, {"15", "05/06/2021", kAdvance, "500"}, [&](const QString& s) { lines << s; }, notices());
        EXPECT_EQ(run.outcome, SmsOutcome::Queued);
        // The callback refers to the lines of this round of the loop, so the answer has to arrive
        // before the round ends.
        ASSERT_TRUE(answersIn());
        EXPECT_EQ(lastRequest().path, "/vendorsms/pushsms.aspx");
        EXPECT_EQ(lastRequest().value("msisdn"), c.msisdn);
        const QString side = c.screen == VoucherScreen::UchalReceipt ? "Jama" : "Nave";
        EXPECT_EQ(lastRequest().value("msg"),
                  "Welcome to Dudh Sanstha Dt.05/06/2021 Uchal Rakkam " + side + " Rs. 500");
        EXPECT_EQ(told, QStringList{kSentMessage});
        EXPECT_EQ(lines, (QStringList{kInitialising, "Sending to 9876543210 ", "1 SMS processed  & 0 failed"}));
    }
    EXPECT_EQ(smsQueue().sentCount(), 4);
}

TEST_F(SmsTest, VoucherSmsRefusesANumberNotStartingWithADigit)
{
    // The first character must be a digit: a +, a leading blank or no number at all is refused,
    // although a trailing blank is accepted above.
    for (const QString& mobile : {QString(), QStringLiteral("+919876543210"), QStringLiteral(" 9876543210")}) {
        SCOPED_TRACE(mobile.toStdString());
        db().execute("DELETE FROM MembersMaster");
        addMember(15, mobile);
        told.clear();
        QStringList lines;
        const SmsRun run = SendVoucherSms(
            db(), VoucherScreen::UchalReceipt, {"15", "05/06/2021", kAdvance, "500"},
            [&](const QString& s) { lines << s; }, notices());
        // A refused number is counted as failed at once and reported in the lines only, with no
        // notice.
        EXPECT_EQ(lines, (QStringList{kInitialising, kBadNumber, "0 SMS processed  & 1 failed"}));
        EXPECT_TRUE(told.isEmpty());
        EXPECT_EQ(run.failed, 1);
    }
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(SmsTest, VoucherSmsForAnUnknownMemberSendsNothing)
{
    addMember(15, "9876543210");
    for (const QString& no : {QStringLiteral("16"), QString()}) {
        told.clear();
        QStringList lines;
        const SmsRun run = SendVoucherSms(
            db(), VoucherScreen::UchalReceipt, {no, "05/06/2021", kAdvance, "500"},
            [&](const QString& s) { lines << s; }, notices());
        EXPECT_FALSE(run.memberFound);
        // Here the progress stops after its first line, with no count, and the reason is given as
        // a notice instead.
        EXPECT_EQ(lines, QStringList{kInitialising});
        EXPECT_EQ(told, QStringList{kNoMember});
    }
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(SmsTest, AGatewayRefusalIsCountedAsFailed)
{
    addMember(15, "9876543210");
    peer.answerNext({500, "down", 0});
    QStringList lines;
    SendVoucherSms(
        db(), VoucherScreen::UchalReceipt, {"15", "05/06/2021", kAdvance, "500"}, [&](const QString& s) { lines << s; },
        notices());
    ASSERT_TRUE(answersIn());
    EXPECT_EQ(lines.last(), "0 SMS processed  & 1 failed");
    EXPECT_EQ(told, QStringList{kFailedMessage});
}

// Over 160 characters once trimmed: the box, then the first 160. Blanks at the ends are not counted.
TEST_F(SmsTest, VoucherMessageIsCutAt160)
{
    addMember(15, "9876543210");
    const QString head = settings.greeting + " Dt.05/06/2021 Uchal Rakkam Nave Rs. ";
    struct Case {
        const char* name;
        QString amount;
        bool cut;
    };
    // The head is 60 characters long, so 100 fives make 160 and are sent whole, and 101 make 161
    // and lose the last. The third row is 161 long with its blank but 160 trimmed: it is not cut,
    // and the blank is sent too.
    const Case cases[] = {
        {"160", QString(160 - head.size(), QLatin1Char('5')), false},
        {"161", QString(161 - head.size(), QLatin1Char('5')), true},
        {"161 with a trailing blank", QString(160 - head.size(), QLatin1Char('5')) + " ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        SendVoucherSms(db(), VoucherScreen::UchalPayment, {"15", "05/06/2021", kAdvance, c.amount}, {}, notices());
        ASSERT_TRUE(answersIn());
        const QString whole = head + c.amount;
        EXPECT_EQ(lastRequest().value("msg"), c.cut ? whole.left(160) : whole);
        const QStringList expected = c.cut ? QStringList{kTruncated, kSentMessage} : QStringList{kSentMessage};
        EXPECT_EQ(told, expected);
    }
}

class FeedSmsTest : public SmsTest {
protected:
    void line(int bill, int sr, const QVariant& item, const QVariant& qty, const QVariant& mrp, const QVariant& amount)
    {
        // The parameters follow the column list, where the rate stands before the quantity, the
        // other way round from this method's own arguments.
        db().execute(
            "INSERT INTO OutwardDetailsTemp (CompanyId, Out_Bill_No, Out_Sales_Date, Out_Sr_No, Out_Item_Code, "
            "Out_Item_Name, Out_MRP, Out_Qty, Out_Amount) VALUES (1, ?, '2021-06-05', ?, ?, 'x', ?, ?, ?)",
            {bill, sr, item, mrp, qty, amount});
    }
    QString text(int bill) { return feedSaleSmsText(db(), "G", {"15", QString::number(bill), "05/06/2021"}); }
};

TEST_F(FeedSmsTest, FirstLineOfTheBillByItsLineNumber)
{
    line(7, 3, "2", 1, 300, 300);
    line(7, 1, "1", 2.5, 410, 1025);
    line(7, 2, "3", 1, 1200, 1200);
    line(8, 1, "4", 1, 1, 1);
    EXPECT_EQ(text(7), "G Dt.05/06/2021 Khadya Vikri  Maka Bharda  Qty 2.5 Rate Rs. 410 Amt Rs.1025");
}

TEST_F(FeedSmsTest, ItemWords)
{
    struct Case {
        QVariant code;
        QString word;
    };
    // An unknown or null code leaves the word empty but keeps the rest of the text, and the null
    // amount reads as 0. The words carry their own blanks, two before ROP.
    const Case cases[] = {{"1", " Maka Bharda "},
                          {"2", " Gahu Bhusa "},
                          {"3", " Goli 60kg "},
                          {"4", " Gahu Ata "},
                          {"5", " Goli 50kg "},
                          {"6", "  ROP Sarki "},
                          {"7", ""},
                          {QVariant(), ""}};
    int bill = 1;
    for (const Case& c : cases) {
        line(bill, 1, c.code, 1, 2, QVariant());
        EXPECT_EQ(text(bill), "G Dt.05/06/2021 Khadya Vikri " + c.word + " Qty 1 Rate Rs. 2 Amt Rs.0")
            << c.code.toString().toStdString();
        ++bill;
    }
    // A bill with no lines ends after "Khadya Vikri ", with no quantity, rate or amount.
    EXPECT_EQ(text(99), "G Dt.05/06/2021 Khadya Vikri ");
}

TEST_F(FeedSmsTest, FeedSaleGoesWithThePrefixAndConfirms)
{
    addMember(15, "9876543210");
    line(7, 1, "5", 1, 1150, 1150);
    QStringList lines;
    const SmsRun run = SendFeedSaleSms(
        db(), {"15", "7", "05/06/2021"}, [&](const QString& s) { lines << s; }, notices());
    EXPECT_EQ(run.outcome, SmsOutcome::Queued);
    ASSERT_TRUE(answersIn());
    EXPECT_EQ(lastRequest().value("msisdn"), "919876543210");
    EXPECT_EQ(lastRequest().value("msg"),
              "Welcome to Dudh Sanstha Dt.05/06/2021 Khadya Vikri  Goli 50kg  Qty 1 Rate Rs. 1150 Amt Rs.1150");
    EXPECT_EQ(lines, (QStringList{kInitialising, "Sending to 9876543210", "1 SMS processed  & 0 failed"}));
    EXPECT_EQ(told, QStringList{kSentMessage});
    // A bill saved for a member no longer there: nothing is sent.
    EXPECT_FALSE(SendFeedSaleSms(db(), {"16", "7", "05/06/2021"}).memberFound);
    // Still the one request made for member 15.
    EXPECT_EQ(peer.requests().size(), 1);
}

} // namespace
} // namespace kovrel::test
