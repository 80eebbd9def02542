/*
 * Checks the SMS side of the sale bill: when the box is offered, what text goes out, and that a
 * failed sending does not undo the bill. SetUp() points the gateway at a test peer that records
 * the requests, and gives the member and two items. Settings are written before each form is
 * built, because the form takes its boxes' state from them on opening.
 */
#include "FeedScreenFixture.h"

#include "feed/screens/FeedBillForm.h"
#include "sms/SmsSettings.h"
#include "support/HttpPeer.h"

#include <gtest/gtest.h>

using namespace kovrel;
using namespace kovrel::feed;

namespace {

class FeedSaleSmsTest : public test::FeedScreenTest {
protected:
    void SetUp() override
    {
        FeedScreenTest::SetUp();
        addMember(12, QStringLiteral("raama"));
        db().exec(QStringLiteral("UPDATE MembersMaster SET Address = '9876543210' WHERE MemberNo = 12"));
        addItem(5, QStringLiteral("saugarasa"), 900, 1150);
        addItem(6, QStringLiteral("paoND"), 40, 50);
        settings.enabled = QStringLiteral("ON");
        settings.greeting = QStringLiteral("Welcome");
        settings.gatewayUrl = peer.base();
        settings.user = QStringLiteral("society");
        settings.password = QStringLiteral("pass");
        settings.authKey = QStringLiteral("key");
        settings.senderId = QStringLiteral("DUDHSS");
        settings.timeoutSeconds = 2;
        sms::writeSmsSettings(settings);
        // The switch is held at run time as well as in the stored settings, so both are set.
        runtime().gSmsSwitch = QStringLiteral("ON");
    }
    // Kept as a member so that a test can change one field and write the whole set again.
    sms::SmsSettings settings;
    test::HttpPeer peer;
};

// The SMS box on opening: shown and ticked with single-entry billing when SMS is on, hidden by the setting
// and while voucher SMS is off.
TEST_F(FeedSaleSmsTest, TheSmsBoxFollowsTheSwitchAndTheHiddenSetting)
{
    struct Case {
        const char* sw;
        const char* hidden;
        const char* onVouchers;
        bool shown;
        bool ticked;
        bool singleEntry;
    };
    // The single-entry tick follows the switch alone: in the last two cases the SMS box is hidden,
    // yet Check1 is still ticked.
    for (const Case& c : {Case{"OFF", "no", "ON", false, false, false}, Case{"ON", "no", "ON", true, true, true},
                          Case{"ON", "yes", "ON", false, false, true}, Case{"ON", "no", "OFF", false, false, true}}) {
        runtime().gSmsSwitch = QString::fromLatin1(c.sw);
        settings.enabled = QString::fromLatin1(c.sw);
        settings.boxHidden = QString::fromLatin1(c.hidden);
        settings.onVouchers = QString::fromLatin1(c.onVouchers);
        sms::writeSmsSettings(settings);
        frmKhadyaSale f;
        showScreen(f);
        EXPECT_EQ(f.chkSMS->isVisible(), c.shown) << c.sw << c.hidden << c.onVouchers;
        EXPECT_EQ(f.chkSMS->isChecked(), c.ticked) << c.sw << c.hidden << c.onVouchers;
        EXPECT_EQ(f.Check1->isChecked(), c.singleEntry) << c.sw << c.hidden << c.onVouchers;
    }
}

// The saved bill's SMS goes to the member with the bill's first line, after the bill is stored.
TEST_F(FeedSaleSmsTest, ASavedSaleBillTextsTheMemberItsFirstLine)
{
    frmKhadyaSale f;
    showScreen(f);
    // With single-entry billing each line would become a bill of its own, and this test needs both
    // items on one bill.
    f.Check1->setChecked(false);
    // The first Enter presses New; the next two lead from the date to the member number.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    enter(QStringLiteral("12"));
    key(Qt::Key_Return);
    // For each item: Enter on the empty line number, the item number, Enter past its name, the
    // quantity, then Enter on the rate, the amount and ">>".
    for (const char* item : {"5", "6"}) {
        key(Qt::Key_Return);
        enter(QString::fromLatin1(item));
        key(Qt::Key_Return);
        enter(QStringLiteral("2"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    f.cmdAdd->setFocus();
    settle();
    key(Qt::Key_Return);
    ASSERT_EQ(count(QStringLiteral("OutwardMaster")), 1) << shownTexts().join('/').toStdString();
    // Two lines on the bill still make one request. ASSERT, because last() needs a list that is
    // not empty.
    ASSERT_EQ(peer.requests().size(), 1) << shownTexts().join('/').toStdString()
                                         << f.lblSmsStatus->text().toStdString();
    const QString msg = peer.requests().last().value(QStringLiteral("msg"));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Welcome Dt.19/12/2026 Khadya Vikri "))) << msg.toStdString();
    // The first line is 2 at 1150 = 2300; the second item, at a rate of 50, does not appear at the
    // end of the text.
    EXPECT_TRUE(msg.endsWith(QStringLiteral(" Qty 2 Rate Rs. 1150 Amt Rs.2300"))) << msg.toStdString();
    // The working lines are cleared once the bill is stored.
    EXPECT_EQ(count(QStringLiteral("OutwardDetailsTemp")), 0);
}

// A gateway that does not answer leaves the bill saved and posted.
TEST_F(FeedSaleSmsTest, AFailedSmsLeavesTheBillSaved)
{
    // Overrides the peer from SetUp() with an address where nothing listens, and writes the
    // settings again before the form opens.
    settings.gatewayUrl = test::HttpPeer::closedPortBase();
    sms::writeSmsSettings(settings);
    frmKhadyaSale f;
    showScreen(f);
    f.Check1->setChecked(false);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    enter(QStringLiteral("12"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    enter(QStringLiteral("6"));
    key(Qt::Key_Return);
    enter(QStringLiteral("1"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    f.cmdAdd->setFocus();
    settle();
    key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("OutwardMaster")), 1);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Bill_No = 1")), 1);
    // The caption is back to New, so the failed sending did not leave the form in the middle of a
    // bill.
    EXPECT_EQ(f.cmdAdd->text(), QStringLiteral("&navaIna"));
}

} // namespace
