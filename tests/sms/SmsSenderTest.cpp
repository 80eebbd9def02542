/*
 * Tests SmsSender and the settings around it with a loopback gateway: the request built for each
 * kind, which answers count as accepted, and how the count reaches CreditsUsed. Later tests cover
 * secrets, the settings file, the rules for showing the boxes, and the balance request. A sender
 * is given its settings in the constructor, while SmsBalanceText works from the stored ones, so a
 * test that changes settings for it must call save() first.
 */
#include "SmsFixture.h"

#include "sms/SmsSender.h"

#include <QDir>
#include <QFile>

namespace kovrel::test {
namespace {

using namespace sms;

// The request's keys are compared with these as a whole list, so a missing, extra or reordered key
// fails.
const QStringList kPushKeys = {"user", "password", "msisdn", "sid", "msg", "fl", "gwid"};
const QStringList kBulkKeys = {"username", "password", "type", "dlr", "destination", "source", "message"};

// The query each kind and switch builds, decoded as the gateway reads it.
TEST_F(SmsTest, SenderBuildsTheQueryOfItsKind)
{
    settings.contactSuffix = QStringLiteral(" Contact : 02345 67");
    struct Case {
        const char* name;
        const char* kind;
        SmsQuery query;
        bool prefix;
        bool suffix;
        QString mobile;
        QString message;
        const char* path;
        QStringList keys;
        QString number; // msisdn or destination
        QString text;   // msg or message
    };
    // The signs = & + have a meaning of their own in a query string, so they must arrive escaped;
    // an unescaped & would end the value at "Amt=5 ".
    const QString marks = QStringLiteral("Amt=5 & more+less  ok?");
    // SmsQuery::Push goes to the push address even when the kind is Bulk; GatewayKind follows the
    // setting. The prefix makes 9876543210 into 919876543210 on push requests only, while the
    // suffix is added at either address. Numbers are not trimmed here: "98765 43210 " arrives with
    // both blanks.
    const Case cases[] = {
        {"push, prefix on", "Push", SmsQuery::Push, true, false, "9876543210", "hi", "/vendorsms/pushsms.aspx",
         kPushKeys, "919876543210", "hi"},
        {"push, prefix off", "Push", SmsQuery::Push, false, false, "9876543210", "hi", "/vendorsms/pushsms.aspx",
         kPushKeys, "9876543210", "hi"},
        {"push, signs kept", "Push", SmsQuery::Push, false, false, "98765 43210 ", marks, "/vendorsms/pushsms.aspx",
         kPushKeys, "98765 43210 ", marks},
        {"push spoken with a bulk gateway", "Bulk", SmsQuery::Push, true, false, "9876543210", "hi",
         "/vendorsms/pushsms.aspx", kPushKeys, "919876543210", "hi"},
        {"bulk never prefixed", "Bulk", SmsQuery::GatewayKind, true, true, " 9876543210", marks, "/bulksms/bulksms",
         kBulkKeys, " 9876543210", marks + " Contact : 02345 67"},
        {"gateway kind push", "Push", SmsQuery::GatewayKind, true, true, "9876543210", "hi", "/vendorsms/pushsms.aspx",
         kPushKeys, "919876543210", "hi Contact : 02345 67"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.gatewayKind = QString::fromLatin1(c.kind);
        SmsSender sender(db(), settings);
        EXPECT_EQ(answered(sender, c.mobile, c.message, SmsSwitches{c.prefix, c.suffix, false}, c.query),
                  SmsOutcome::Accepted);
        ASSERT_FALSE(peer.requests().isEmpty());
        const HttpPeer::Request& r = lastRequest();
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.keys(), c.keys);
        const bool bulk = r.path.startsWith("/bulksms");
        EXPECT_EQ(r.value(bulk ? "destination" : "msisdn"), c.number);
        EXPECT_EQ(r.value(bulk ? "message" : "msg"), c.text);
        EXPECT_EQ(r.value(bulk ? "username" : "user"), settings.user);
        EXPECT_EQ(r.value("password"), settings.password);
        EXPECT_EQ(r.value(bulk ? "source" : "sid"), settings.senderId);
        if (bulk) {
            EXPECT_EQ(r.value("type"), "0");
            EXPECT_EQ(r.value("dlr"), "1");
        } else {
            EXPECT_EQ(r.value("fl"), "0");
            EXPECT_EQ(r.value("gwid"), "2");
        }
        EXPECT_FALSE(r.query.contains(' ')) << "a blank is sent as %20";
    }
}

// Only an answer the gateway gives as an acceptance counts; the confirming caller says which it was.
TEST_F(SmsTest, SenderCountsOnlyAcceptedMessages)
{
    struct Case {
        const char* name;
        HttpPeer::Answer answer;
        bool closedPort;
        QString successText;
        SmsOutcome outcome;
    };
    // With no success text, a 200 with a non-empty body is accepted; with one, the body must also
    // contain it, so "Invalid login" fails despite its 200. The timeout row answers after 1500 ms
    // against the fixture's 0.4 s.
    const Case cases[] = {
        {"200 with text", {200, "Message Submitted", 0}, false, {}, SmsOutcome::Accepted},
        {"200 empty", {200, "", 0}, false, {}, SmsOutcome::NotAccepted},
        {"500 with text", {500, "Server error", 0}, false, {}, SmsOutcome::NotAccepted},
        {"timeout", {200, "late", 1500}, false, {}, SmsOutcome::NotAccepted},
        {"closed port", {}, true, {}, SmsOutcome::NotAccepted},
        {"success text found", {200, "Status: Message Submitted #12", 0}, false, "Submitted", SmsOutcome::Accepted},
        {"success text missing", {200, "Invalid login", 0}, false, "Submitted", SmsOutcome::NotAccepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        smsQueue().resetSentCount();
        told.clear();
        peer.setDefault(c.answer);
        settings.gatewayUrl = c.closedPort ? HttpPeer::closedPortBase() : peer.base();
        settings.successText = c.successText;
        SmsSender sender(db(), settings);
        EXPECT_EQ(answered(sender, "9876543210", "hi", SmsSwitches{true, false, true}), c.outcome);
        const bool counted = c.outcome == SmsOutcome::Accepted;
        EXPECT_EQ(smsQueue().sentCount(), counted ? 1 : 0);
        EXPECT_EQ(told, QStringList{counted ? kSentMessage : kFailedMessage});
    }
}

TEST_F(SmsTest, CreditsUsedTakesTheCountOfThisRun)
{
    db().execute("UPDATE MasterMaster SET CreditsUsed = 57");
    // The second row shows that the update reaches every row: both 57 and 3 become 1 after the
    // first accepted message.
    db().execute("INSERT INTO MasterMaster (CreditsUsed) VALUES (3)");
    SmsSender sender(db(), settings);
    answered(sender, "9876543210", "one");
    EXPECT_EQ(rowsOf(db(), "MasterMaster"), (QStringList{"1", "1"}));
    // An empty body is a refusal even with 200, so both rows keep 1; the next accepted message
    // makes them 2.
    peer.answerNext({200, "", 0});
    answered(sender, "9876543210", "refused");
    EXPECT_EQ(rowsOf(db(), "MasterMaster"), (QStringList{"1", "1"}));
    answered(sender, "9876543210", "two");
    EXPECT_EQ(rowsOf(db(), "MasterMaster"), (QStringList{"2", "2"}));
    EXPECT_EQ(smsQueue().sentCount(), 2);
}

TEST_F(SmsTest, ADatabaseWithoutMasterMasterStillSends)
{
    db().execute("DROP TABLE MasterMaster");
    SmsSender sender(db(), settings);
    // The sent count lives in the queue as well, so the missing table costs neither the outcome
    // nor the notice.
    EXPECT_EQ(answered(sender, "9876543210", "hi", SmsSwitches{false, false, true}), SmsOutcome::Accepted);
    EXPECT_EQ(smsQueue().sentCount(), 1);
    EXPECT_EQ(told, QStringList{kSentMessage});
}

// Nothing to send to, or nowhere to send: no request, nothing counted.
TEST_F(SmsTest, NoRequestWithoutANumberOrAGateway)
{
    struct Case {
        const char* name;
        QString mobile;
        QString gateway;
        QString user;
    };
    const Case cases[] = {
        {"empty number", "", "gateway", "u"},
        {"no gateway address", "9876543210", "", "u"},
        {"no account", "9876543210", "gateway", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        SmsSettings s = settings;
        s.gatewayUrl = c.gateway == "gateway" ? peer.base() : c.gateway;
        s.user = c.user;
        SmsSender sender(db(), s);
        // The refusal comes back from send itself and the failure notice is already given, so
        // there is no answer to wait for.
        EXPECT_EQ(sender.send(c.mobile, "hi", SmsSwitches{true, false, true}, SmsQuery::Push, notices()),
                  SmsOutcome::NotSent);
        EXPECT_EQ(told, QStringList{kFailedMessage});
    }
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_EQ(smsQueue().sentCount(), 0);
}

// The password and the key travel in the request address only: no failing send or balance shows or logs them.
TEST_F(SmsTest, SecretsAreNeverLoggedOrShown)
{
    // Static because Qt takes the handler as a plain function pointer, so the lambda can't capture
    // a local list. It outlives the test, hence the clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { logged << m; });
    // The first body repeats the password, so a notice or log line that quoted the gateway's
    // answer would fail the check.
    const HttpPeer::Answer failing[] = {
        {500, "Bad password Se&cret+Pass=", 0}, {200, "", 0}, {404, "", 0}, {200, "late", 1500}};
    for (const auto& a : failing) {
        peer.answerNext(a);
        SmsSender sender(db(), settings);
        answered(sender, "9876543210", "hi", SmsSwitches{false, false, true});
        peer.answerNext(a);
        told << SmsBalanceText();
    }
    settings.gatewayUrl = settings.balanceUrl = HttpPeer::closedPortBase();
    save();
    SmsSender sender(db(), settings);
    answered(sender, "9876543210", "hi", SmsSwitches{false, false, true});
    told << SmsBalanceText();
    // Put back before the checks, so that messages from here on go to the earlier handler and not
    // into the list.
    qInstallMessageHandler(previous);

    const QStringList shown = told;
    // Five rounds, the four answers and the closed port, each give one failure notice and one
    // balance text: 5 * 2 = 10.
    EXPECT_EQ(shown.size(), 10);
    for (const QString& text : shown + logged) {
        // Both spellings are searched, since a logged address would hold the & as %26. The key
        // below is searched only up to its own &, which covers both.
        EXPECT_FALSE(text.contains(QStringLiteral("Se&cret")) || text.contains(QStringLiteral("Se%26cret")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("AuthKey-77"))) << text.toStdString();
    }
}

TEST_F(SmsTest, SettingsFileIsReadableByItsOwnerOnly)
{
    // SetUp has already saved the settings, so the file exists here. Any read or write bit for
    // group or others fails the test.
    EXPECT_EQ(QFile::permissions(QDir(home()).filePath("KovrelPlus.ini")) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions{});
    const SmsSettings read = readSmsSettings();
    EXPECT_EQ(read.password, settings.password);
    EXPECT_EQ(read.authKey, settings.authKey);
}

// An installation whose settings file holds no SMS setting reads each at its default.
TEST_F(SmsTest, SettingsDefaults)
{
    // SetUp wrote this file, so it has to go before the defaults can be seen.
    QFile::remove(QDir(home()).filePath("KovrelPlus.ini"));
    const SmsSettings s = readSmsSettings();
    EXPECT_EQ(s.enabled, "OFF");
    EXPECT_EQ(s.onVouchers, "ON");
    EXPECT_EQ(s.gatewayKind, "Push");
    EXPECT_EQ(s.countryPrefix, "91");
    EXPECT_EQ(s.boxHidden, "no");
    EXPECT_EQ(s.timeoutMs(), 15000);
    EXPECT_TRUE(s.successText.isEmpty() && s.password.isEmpty() && s.authKey.isEmpty());
    EXPECT_FALSE(s.voucherBoxShown());
}

TEST(SmsBoxes, VoucherAndFeedBoxesFollowTheSwitches)
{
    struct Case {
        const char* enabled;
        const char* onVouchers;
        const char* hidden;
        bool voucher;
        bool feed;
    };
    // The voucher box needs both enabled and onVouchers; the feed box needs these and boxHidden
    // not "yes". With ON, ON, yes the voucher box shows and the feed box does not.
    const Case cases[] = {
        {"ON", "ON", "no", true, true},    {"ON", "ON", "yes", true, false},    {"ON", "OFF", "no", false, false},
        {"OFF", "ON", "no", false, false}, {"OFF", "OFF", "yes", false, false},
    };
    for (const Case& c : cases) {
        SmsSettings s;
        s.enabled = c.enabled;
        s.onVouchers = c.onVouchers;
        s.boxHidden = c.hidden;
        EXPECT_EQ(s.voucherBoxShown(), c.voucher) << c.enabled << c.onVouchers << c.hidden;
        EXPECT_EQ(s.feedBoxShown(), c.feed) << c.enabled << c.onVouchers << c.hidden;
    }
}

TEST_F(SmsTest, BalanceIsTheRouteBalanceFoundAnywhereInTheAnswer)
{
    struct Case {
        const char* name;
        HttpPeer::Answer answer;
        QString shown;
    };
    const QString missing = QString::fromLatin1(kBalanceMissing);
    // The text shows the answer's number plus 25000: 1500 gives 26500 and 12.5 gives 25012.5. The
    // key is found in either letter case, with blanks round the colon, and in a body that is not
    // valid JSON, as the row with 200 blanks shows. A 403 or a late answer gives the missing text
    // even with a balance in it.
    const Case cases[] = {
        {"key then route name",
         {200, R"([{"routeBalance":"1500","routeName":"TRANS"}])", 0},
         "Your SMS balance is = 26500"},
        {"route name first, a number",
         {200, R"({"routeName":"PROMO", "ROUTEBALANCE" : 12.5})", 0},
         "Your SMS balance is = 25012.5"},
        {"key past 150 characters",
         {200, QByteArray(200, ' ') + R"("routeBalance":"7")", 0},
         "Your SMS balance is = 25007"},
        {"without the key", {200, R"({"routeName":"TRANS","credits":"10"})", 0}, missing},
        {"key without a number", {200, R"({"routeBalance":"none"})", 0}, missing},
        {"garbage", {200, "\x01\xff<html>oops</html>", 0}, missing},
        {"refused", {403, R"({"routeBalance":"1500"})", 0}, missing},
        {"timeout", {200, R"({"routeBalance":"1500"})", 1500}, missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        peer.clear();
        peer.answerNext(c.answer);
        told << SmsBalanceText();
        EXPECT_EQ(told, QStringList{c.shown});
        ASSERT_EQ(peer.requests().size(), 1);
        EXPECT_EQ(lastRequest().path, "/rest/services/sendSMS/getClientRouteBalance");
        EXPECT_EQ(lastRequest().keys(), QStringList{"AUTH_KEY"});
        EXPECT_EQ(lastRequest().value("AUTH_KEY"), settings.authKey);
    }
}

TEST_F(SmsTest, NoBalanceRequestWithoutAnAddressOrKey)
{
    // With no key the request is not made, and the text is the same as for an unusable answer.
    settings.authKey.clear();
    save();
    told << SmsBalanceText();
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_EQ(told, QStringList{kBalanceMissing});
}

} // namespace
} // namespace kovrel::test
