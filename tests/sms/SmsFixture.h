#pragma once

#include "engine/EngineTest.h"
#include "engine/Rows.h"
#include "sms/SmsNotices.h"
#include "sms/SmsQueue.h"
#include "sms/SmsSender.h"
#include "sms/SmsSettings.h"
#include "support/HttpPeer.h"
#include "support/QueryPlan.h"

#include <QStringList>
#include <QTest>
#include <memory>
#include <optional>

namespace kovrel::test {

// A new installation with company 1 selected, a gateway on loopback and SMS settings pointing at it.
class SmsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        sms::smsQueue().resetSentCount();
        settings.enabled = QStringLiteral("ON");
        settings.greeting = QStringLiteral("Welcome to Dudh Sanstha");
        settings.gatewayUrl = peer.base();
        settings.balanceUrl = peer.base();
        settings.user = QStringLiteral("society one");
        settings.password = QStringLiteral("Se&cret+Pass=");
        settings.authKey = QStringLiteral("AuthKey-77&x");
        settings.senderId = QStringLiteral("DUDHSS");
        settings.timeoutSeconds = 0.4;
        save();
    }

    // Nothing of this test is answered in the next.
    void TearDown() override
    {
        sms::smsQueue().clear();
        EngineTest::TearDown();
    }

    void save() { sms::writeSmsSettings(settings); }

    // The screen the senders speak to: what they told it (questions too), in order, the answers it
    // gives (no once they run out), and whether it still stands.
    sms::SmsNotices notices()
    {
        sms::SmsNotices n;
        n.plain = [this](const QString& text) { told << text; };
        n.inform = [this](const QString& text) { told << text; };
        n.ask = [this](const QString& text, const QString& title) {
            told << text;
            askedAbout << title;
            return !answers.isEmpty() && answers.takeFirst();
        };
        n.standing = [this] { return standing; };
        return n;
    }

    // Sends one message and waits for its answer: the outcome the caller hears then.
    sms::SmsOutcome answered(sms::SmsSender& sender, const QString& mobile, const QString& text,
                             const sms::SmsSwitches& switches = {}, sms::SmsQuery query = sms::SmsQuery::Push)
    {
        const auto heard = std::make_shared<std::optional<sms::SmsOutcome>>();
        const sms::SmsOutcome queued =
            sender.send(mobile, text, switches, query, notices(), [heard](sms::SmsOutcome o) { *heard = o; });
        if (queued != sms::SmsOutcome::Queued)
            return queued;
        (void)QTest::qWaitFor([&] { return heard->has_value(); }, 5000);
        return heard->value_or(queued);
    }
    // Until every queued message has its answer.
    static bool answersIn()
    {
        return QTest::qWaitFor([] { return sms::smsQueue().idle(); }, 5000);
    }

    void addMember(qint64 no, const QString& mobile, const QString& name = QStringLiteral("raama"))
    {
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address) "
                                    "VALUES (1, ?, ?, ?)"),
                     {no, name, mobile});
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    const HttpPeer::Request& lastRequest() const { return peer.requests().last(); }

    HttpPeer peer;
    sms::SmsSettings settings;
    QStringList told;
    QStringList askedAbout; // the title of each question
    QList<bool> answers;
    bool standing = true;
};

} // namespace kovrel::test
