#include "AdvancesScreenFixture.h"

#include "platform/ui/MessageService.h"
#include "sms/SmsQueue.h"
#include "sms/SmsSender.h"
#include "sms/SmsSettings.h"
#include "support/HttpPeer.h"

namespace kovrel::test {

namespace {

// The member vouchers' SMS against a gateway on loopback.
class MemberVoucherSmsTest : public AdvancesScreenTest {
protected:
    void SetUp() override
    {
        AdvancesScreenTest::SetUp();
        member(1, QStringLiteral("gaNaoSa"), 400, 150);
        member(2, QStringLiteral("rmaoSa"), 250);
        settings.enabled = QStringLiteral("ON");
        settings.greeting = QStringLiteral("Welcome to Dudh Sanstha");
        settings.gatewayUrl = peer.base();
        settings.user = QStringLiteral("society one");
        settings.password = QStringLiteral("secret");
        settings.senderId = QStringLiteral("DUDHSS");
        settings.timeoutSeconds = 0.5;
        sms::writeSmsSettings(settings);
    }
    void TearDown() override
    {
        sms::smsQueue().clear();
        AdvancesScreenTest::TearDown();
    }
    // The messages go from the queue in the background; their counts and boxes follow the answers.
    static bool answersIn()
    {
        return QTest::qWaitFor([] { return sms::smsQueue().idle(); }, 5000);
    }
    // Whether some request carried exactly this message.
    bool sent(const QString& message) const
    {
        for (const auto& r : peer.requests())
            for (const auto& [key, value] : r.pairs())
                if (value == message)
                    return true;
        return false;
    }
    void payAdvance(MemberVoucherForm& s, const QString& amount)
    {
        enter(s.TxtCRCode, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        enter(s.txtMemberNo, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        type(s.TxtAmount, amount);
        QTest::mouseClick(s.CmdNew, Qt::LeftButton);
        settle();
    }

    // Refund To All from a fresh journal, its SMS question answered so: the vouchers written and the boxes
    // shown once every answer came.
    std::pair<int, QStringList> refundToAll(bool goOnWithout, bool report)
    {
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        peer.clear();
        MessageService::reset();
        MessageService::setBatchMode(true);
        std::pair<int, QStringList> out;
        throughMenu(entry(u"zova naavao"), [&](MemberVoucherForm& s) {
            s.chkReport->setChecked(report);
            MessageService::queueAnswer(true);
            MessageService::queueAnswer(goOnWithout);
            QTest::mouseClick(s.chkRefundAll, Qt::LeftButton);
            settle();
            out.first = rows();
            EXPECT_TRUE(QTest::qWaitFor([] { return sms::smsQueue().idle(); }, 10000));
            settle();
            out.second = shownTexts();
        });
        return out;
    }

    HttpPeer peer;
    sms::SmsSettings settings;
};

// A new voucher sends the voucher's message once it is saved; saving a change sends nothing.
TEST_F(MemberVoucherSmsTest, ANewVoucherSendsItsMessageAChangeNone)
{
    throughMenu(entry(u"]cala naavao"), [&](MemberVoucherForm& s) {
        ASSERT_TRUE(s.chkSMS->isVisible());
        ASSERT_TRUE(s.chkSMS->isChecked());
        payAdvance(s, QStringLiteral("500"));
        ASSERT_EQ(rows(), 1);
        ASSERT_TRUE(answersIn());
        ASSERT_EQ(peer.requests().size(), 1);
        EXPECT_TRUE(sent(QStringLiteral("Welcome to Dudh Sanstha Dt.19/12/2026 Uchal Rakkam Nave Rs. 500")));
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("SMS sent successfully.")));

        QTest::mouseClick(s.SrchGrid->viewport(), Qt::LeftButton, {},
                          s.SrchGrid->visualRect(s.SrchGrid->model()->index(0, 0)).center());
        settle();
        ASSERT_TRUE(s.opened());
        type(s.TxtAmount, QStringLiteral("450"));
        QTest::mouseClick(s.CmdNew, Qt::LeftButton);
        settle();
        EXPECT_EQ(Journal::find(db(), QDate(2026, 12, 19), 1)->amount, 450);
        EXPECT_EQ(peer.requests().size(), 1);
    });
}

// A gateway that cannot be reached is said, and the voucher and its balances stand.
TEST_F(MemberVoucherSmsTest, AFailingGatewayLeavesTheVoucherSaved)
{
    settings.gatewayUrl = HttpPeer::closedPortBase();
    sms::writeSmsSettings(settings);
    throughMenu(entry(u"KaV naavao"), [&](MemberVoucherForm& s) {
        enter(s.txtMemberNo, QStringLiteral("2"));
        drive::key(Qt::Key_Return);
        type(s.TxtAmount, QStringLiteral("75"));
        QTest::mouseClick(s.CmdNew, Qt::LeftButton);
        settle();
        ASSERT_TRUE(answersIn());
        EXPECT_EQ(rows(), 1);
        EXPECT_DOUBLE_EQ(stored(302), 75);
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("SMS failed.")));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("2"));
    });
}

// Refund To All sends each member's message without a box and counts them in its closing message.
TEST_F(MemberVoucherSmsTest, RefundToAllCountsItsMessages)
{
    db().exec(QStringLiteral("UPDATE MembersMaster SET Address = '' WHERE MemberNo = 2"));
    throughMenu(entry(u"zova naavao"), [&](MemberVoucherForm& s) {
        MessageService::queueAnswer(true);
        QTest::mouseClick(s.chkRefundAll, Qt::LeftButton);
        settle();
        EXPECT_EQ(rows(), 2);
        ASSERT_TRUE(answersIn());
        EXPECT_EQ(peer.requests().size(), 1);
        EXPECT_TRUE(sent(QStringLiteral("Welcome to Dudh Sanstha Dt.19/12/2026")))
            << "a deposit account's name gives the head alone";
        EXPECT_FALSE(shownTexts().contains(QStringLiteral("SMS sent successfully.")));
        EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("Vouchers written: 2. SMS sent: 1, failed: 1.")))
            << shownTexts().last().toStdString();
    });
}

// A gateway that lets a refund's message time out: at the time-out the run asks once whether to go on
// without SMS. Yes writes the remaining vouchers without messages; no keeps sending. Every voucher stands.
TEST_F(MemberVoucherSmsTest, RefundToAllAsksOnceWhenTheGatewayTimesOut)
{
    settings.timeoutSeconds = 0.3;
    sms::writeSmsSettings(settings);
    peer.setDefault({200, "late", 600000});
    // Each voucher's preview keeps the run long enough for the gateway's time limit to pass.
    ReportOutput::setPreviewHook([](QTextDocument&) { QTest::qWait(450); });
    struct Case {
        bool goOnWithout;
        int requests;
        const char* closing;
    };
    const Case cases[] = {
        {true, 1, "Vouchers written: 2. SMS sent: 0, failed: 1."},
        {false, 2, "Vouchers written: 2. SMS sent: 0, failed: 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goOnWithout ? "go on without SMS" : "keep sending");
        const auto [written, shown] = refundToAll(c.goOnWithout, true);
        EXPECT_EQ(written, 2);
        EXPECT_EQ(peer.requests().size(), c.requests);
        ASSERT_EQ(shown.size(), 3) << shown.join('/').toStdString();
        EXPECT_EQ(shown.at(1), QString::fromLatin1(sms::kGoOnWithoutSms));
        EXPECT_TRUE(shown.at(2).contains(QString::fromLatin1(c.closing))) << shown.at(2).toStdString();
    }
    ReportOutput::setPreviewHook({});
}

// A gateway that never answers and a refund to 20 members with no pause between them: the vouchers are
// all written at once; the first time-out asks once, yes drops the other 19 messages and the closing box
// says so; no sends them all. Every voucher stands.
TEST_F(MemberVoucherSmsTest, RefundToAllOverASilentGatewayAsksOnceAtTheFirstTimeOut)
{
    for (qint64 m = 3; m <= 20; ++m)
        member(m, QStringLiteral("maaNasa"), 100 + m);
    settings.timeoutSeconds = 0.15;
    sms::writeSmsSettings(settings);
    peer.setDefault({200, "", HttpPeer::kNever});
    struct Case {
        bool goOnWithout;
        int requests;
        const char* closing;
    };
    const Case cases[] = {
        {true, 1, "Vouchers written: 20. SMS sent: 0, failed: 1. SMS dropped: 19."},
        {false, 20, "Vouchers written: 20. SMS sent: 0, failed: 20."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goOnWithout ? "go on without SMS" : "keep sending");
        const auto [written, shown] = refundToAll(c.goOnWithout, false);
        EXPECT_EQ(written, 20);
        // With yes, one request only: the question came at the first time-out and held the rest.
        EXPECT_EQ(peer.requests().size(), c.requests);
        ASSERT_EQ(shown.size(), 3) << shown.join('/').toStdString();
        EXPECT_EQ(shown.at(1), QString::fromLatin1(sms::kGoOnWithoutSms));
        EXPECT_TRUE(shown.at(2).endsWith(QString::fromLatin1(c.closing))) << shown.at(2).toStdString();
    }
}

} // namespace

} // namespace kovrel::test
