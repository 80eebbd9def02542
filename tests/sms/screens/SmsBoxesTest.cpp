/*
 * Sends voucher SMS and a balance query to a test HTTP peer and checks which status lines and
 * message boxes reach the user. The fixture starts a new installation, points the SMS settings at
 * the peer and adds a member to write to. Each test then resets the message service, acts, waits
 * until the work is over and compares the shown texts as whole lists.
 */
#include "platform/ui/MessageService.h"
#include "sms/SmsQueue.h"
#include "sms/SmsSettings.h"
#include "sms/VoucherSms.h"
#include "sms/screens/SmsBoxes.h"
#include "support/HttpPeer.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace kovrel::test {
namespace {

using namespace sms;

// A voucher screen's SMS: its boxes and status line follow the answer only while the screen stands.
class SmsBoxesTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        SmsSettings s = readSmsSettings();
        s.enabled = QStringLiteral("ON");
        s.greeting = QStringLiteral("G");
        s.gatewayUrl = peer.base();
        s.user = QStringLiteral("u");
        // The balance test sits this time-out out in full: 400 ms leaves room for its 150 ms timer
        // to fire first.
        s.timeoutSeconds = 0.4;
        writeSmsSettings(s);
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address) VALUES "
                                    "(1, 15, 'raama', '9876543210')"));
    }
    void TearDown() override
    {
        // What a failed test left in the queue is dropped before the installation it belongs to is
        // taken down.
        smsQueue().clear();
        InstallationTest::TearDown();
    }
    HttpPeer peer;
};

TEST_F(SmsBoxesTest, TheAnswerIsShownOnlyWhileTheScreenStands)
{
    struct Case {
        const char* name;
        bool closed;
        QStringList lines;
        QStringList shown;
    };
    const QStringList sending{kInitialising, "Sending to 9876543210"};
    const Case cases[] = {
        {"screen open", false, sending + QStringList{"1 SMS processed  & 0 failed"}, {kSentMessage}},
        {"screen closed", true, sending, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageService::reset();
        MessageService::setBatchMode(true);
        peer.answerNext({200, "ok", 200});
        auto screen = std::make_unique<QWidget>();
        // Held by the callback too, so the list lives as long as anyone keeps the callback, even
        // past this round of the loop.
        const auto lines = std::make_shared<QStringList>();
        SendVoucherSms(
            db(), VoucherScreen::UchalReceipt, {"15", "05/06/2021", "x", "500"},
            [lines](const QString& s) { *lines << s; }, boxesOf(screen.get()));
        // The first two lines are expected even here, so SendVoucherSms must report them before it
        // returns; the result line and its box come too late.
        if (c.closed)
            screen.reset();
        ASSERT_TRUE(QTest::qWaitFor([] { return smsQueue().idle(); }, 5000));
        // An idle queue may still have events to deliver, so a late line or box gets its chance to
        // spoil the lists.
        QTest::qWait(100);
        EXPECT_EQ(*lines, c.lines);
        EXPECT_EQ(shownTexts(), c.shown);
    }
}

// Without a screen the boxes stand unparented, so the answer's box still shows.
TEST_F(SmsBoxesTest, WithoutAScreenTheAnswerStillShows)
{
    MessageService::reset();
    MessageService::setBatchMode(true);
    peer.answerNext({200, "ok", 0});
    SendVoucherSms(db(), VoucherScreen::UchalReceipt, {"15", "05/06/2021", "x", "500"}, {}, boxesOf(nullptr));
    ASSERT_TRUE(QTest::qWaitFor([] { return smsQueue().idle(); }, 5000));
    EXPECT_EQ(shownTexts(), QStringList{kSentMessage});
}

// The balance query waits for a silent gateway up to its time-out: the hourglass shows meanwhile, and goes
// with the answer's box.
TEST_F(SmsBoxesTest, TheBalanceQueryShowsTheHourglassWhileItWaits)
{
    SmsSettings s = readSmsSettings();
    s.balanceUrl = peer.base();
    s.authKey = QStringLiteral("key");
    writeSmsSettings(s);
    peer.setDefault({200, "", HttpPeer::kNever});
    MessageService::reset();
    MessageService::setBatchMode(true);
    QList<int> during;
    // Fires in time only if ShowSmsBalance runs an event loop while it blocks; otherwise the list
    // stays empty. -1 stands for no override cursor.
    QTimer::singleShot(150, [&] {
        const QCursor* c = QApplication::overrideCursor();
        during << (c ? int(c->shape()) : -1);
    });
    ShowSmsBalance(nullptr);
    EXPECT_EQ(during, QList<int>{int(Qt::WaitCursor)});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(kBalanceMissing)});
}

} // namespace
} // namespace kovrel::test
