/*
 * Tests the pouring message in two steps: first the text alone, built by pouringSmsText from a
 * greeting and the fields, then SendPouringSms with a loopback gateway. The sending tests read
 * what the gateway received, so they wait for the queue to go idle before they look at the last
 * request.
 */
#include "SmsFixture.h"

#include "sms/PouringSms.h"

namespace kovrel::test {
namespace {

using namespace sms;

PouringSmsFields fields(const QString& shift, const QString& animal, const QString& mobile = "9876543210")
{
    return {"05/06/2026", shift, animal, "5.50", "4.5", "8.5", "30.00", "165.00", mobile};
}

// The shift and animal words pick the pieces; any other word reads as evening and buffalo.
TEST(PouringSmsText, ShiftAndAnimalWords)
{
    struct Case {
        QString shift, animal, middle;
    };
    // The words are trimmed but compared with case: " sakaL " is morning, "SAKAL" is evening. The
    // blanks inside middle belong to the text, so two stand before "Ltr".
    const Case cases[] = {
        {"sakaL", "gaaya", " Morn.  CM. "}, {"saMQyaakaL", "gaaya", " Even.  CM. "},
        {"sakaL", "mhOsa", " Morn.  BM. "}, {" sakaL ", " gaaya ", " Morn.  CM. "},
        {"SAKAL", "Gaaya", " Even.  BM. "}, {"", "", " Even.  BM. "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pouringSmsText("Welcome", fields(c.shift, c.animal)),
                  "Welcome Dt.05/06/2026" + c.middle +
                      " Ltr = 5.50 Fat = 4.5 SNF = 8.5 Rate Rs. = 30.00 Amt. Rs. = 165.00")
            << c.shift.toStdString() << "/" << c.animal.toStdString();
    }
}

TEST_F(SmsTest, PouringGoesAsAPushWithThePrefixAndTheTrimmedNumber)
{
    settings.gatewayKind = "Bulk";
    settings.contactSuffix = " Contact : 1";
    settings.greeting = QString(170, QLatin1Char('G'));
    // SendPouringSms gets no settings object, so these values reach it only through save(). The
    // gateway kind is Bulk, yet the push address is expected below.
    save();
    EXPECT_EQ(SendPouringSms(db(), fields("sakaL", "gaaya", "  9876543210 ")), SmsOutcome::Queued);
    ASSERT_TRUE(answersIn());
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(lastRequest().path, "/vendorsms/pushsms.aspx");
    EXPECT_EQ(lastRequest().value("msisdn"), "919876543210");
    // Sent whole, past 160 characters, with no suffix.
    EXPECT_EQ(lastRequest().value("msg"), pouringSmsText(settings.greeting, fields("sakaL", "gaaya")));
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(smsQueue().sentCount(), 1);
}

TEST_F(SmsTest, PouringWithoutANumberAsksNothingAndShowsNothing)
{
    EXPECT_EQ(SendPouringSms(db(), fields("sakaL", "gaaya", "   ")), SmsOutcome::NotSent);
    peer.answerNext({500, "x", 0});
    EXPECT_EQ(SendPouringSms(db(), fields("sakaL", "gaaya")), SmsOutcome::Queued);
    ASSERT_TRUE(answersIn());
    // One request after two calls: the blank number made none, and the one seen is the call
    // answered with 500.
    EXPECT_EQ(peer.requests().size(), 1);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(smsQueue().sentCount(), 0);
}

} // namespace
} // namespace kovrel::test
