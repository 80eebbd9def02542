/*
 * Tests what the queue does between a send and its answer. A send returns Queued at once; the
 * outcome callback, the sent count and CreditsUsed follow when the gateway's answer is in. The
 * first test delays the first answer to look at the state in between, and the second takes away
 * the screen, the database or the queue while an answer is pending.
 */
#include "SmsFixture.h"

#include "sms/SmsQueue.h"
#include "sms/SmsSender.h"
#include "sms/VoucherSms.h"

namespace kovrel::test {
namespace {

using namespace sms;

QVariant creditsUsed(Database& db)
{
    return db.scalar(QStringLiteral("SELECT CreditsUsed FROM MasterMaster"));
}

// One request at a time, in the order queued; nothing is counted before its answer.
TEST_F(SmsTest, MessagesGoOneAtATimeInOrderAndCountOnTheirAnswers)
{
    // A start value of 57 shows that the answers replace CreditsUsed and do not add to it: it ends
    // at 2, not at 59.
    db().execute("UPDATE MasterMaster SET CreditsUsed = 57");
    peer.answerNext({200, "ok", 300});
    peer.answerNext({500, "down", 0});
    peer.answerNext({200, "ok", 0});
    SmsSender sender(db(), settings);
    QList<SmsOutcome> heard;
    for (const char* text : {"one", "two", "three"})
        EXPECT_EQ(
            sender.send("9876543210", text, {}, SmsQuery::Push, notices(), [&heard](SmsOutcome o) { heard << o; }),
            SmsOutcome::Queued);
    EXPECT_EQ(smsQueue().waiting(), 3);

    // 150 ms lies inside the first answer's 300 ms delay, which itself stays below the fixture's
    // 400 ms timeout.
    QTest::qWait(150);
    EXPECT_EQ(peer.requests().size(), 1) << "the next message went before the first was answered";
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(smsQueue().sentCount(), 0);
    EXPECT_EQ(creditsUsed(db()), 57);

    ASSERT_TRUE(answersIn());
    QStringList texts;
    for (const auto& r : peer.requests())
        texts << r.value("msg");
    EXPECT_EQ(texts, (QStringList{"one", "two", "three"}));
    EXPECT_EQ(heard, (QList<SmsOutcome>{SmsOutcome::Accepted, SmsOutcome::NotAccepted, SmsOutcome::Accepted}));
    EXPECT_EQ(smsQueue().sentCount(), 2);
    EXPECT_EQ(creditsUsed(db()), 2);
}

// The screen may be closed, the database closed or the program ended before an answer comes: then the
// answer shows nothing, writes nothing to a closed database, and an unanswered message does not count.
TEST_F(SmsTest, AnAnswerAfterItsScreenDatabaseOrProgramIsGone)
{
    addMember(15, "9876543210");
    struct Case {
        const char* name;
        enum { Screen, Database, EventLoop, Application } gone;
        QStringList lines;
        QStringList shown;
        int counted;
        int credits; // CreditsUsed once the database is open again
    };
    const QStringList sending{kInitialising, "Sending to 9876543210"};
    // A closed screen stops the later lines and notices but not the counting. A closed database
    // stops only the CreditsUsed write.
    const Case cases[] = {
        {"screen closed", Case::Screen, sending, {}, 1, 1},
        {"database closed", Case::Database, sending + QStringList{"1 SMS processed  & 0 failed"}, {kSentMessage}, 1, 0},
        {"event loop ended", Case::EventLoop, sending, {}, 0, 0},
        {"queue gone with the application object", Case::Application, sending, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        smsQueue().resetSentCount();
        db().execute("UPDATE MasterMaster SET CreditsUsed = 0");
        peer.answerNext({200, "ok", 200});
        standing = true;
        // The callback holds its own share of the list, so a late line still has somewhere to go
        // after this round ends.
        const auto lines = std::make_shared<QStringList>();
        SendVoucherSms(
            db(), VoucherScreen::UchalReceipt, {"15", "05/06/2021", "x", "500"},
            [lines](const QString& s) { *lines << s; }, notices());
        // The notices already handed over read this member when asked, so the change reaches a
        // message that is under way.
        if (c.gone == Case::Screen)
            standing = false;
        if (c.gone == Case::Database)
            db().close();
        if (c.gone == Case::EventLoop)
            smsQueue().clear();
        if (c.gone == Case::Application)
            delete &smsQueue();
        ASSERT_TRUE(answersIn());
        // After a clear the queue is idle at once, so this wait outlasts the 200 ms answer and
        // would catch a late effect.
        QTest::qWait(300);
        if (!db().isOpen()) {
            ASSERT_TRUE(db().reopen());
        }
        EXPECT_EQ(*lines, c.lines);
        EXPECT_EQ(told, c.shown);
        EXPECT_EQ(smsQueue().sentCount(), c.counted);
        EXPECT_EQ(creditsUsed(db()), c.credits);
    }
}

} // namespace
} // namespace kovrel::test
