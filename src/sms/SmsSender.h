#pragma once

#include "platform/db/Database.h"
#include "sms/SmsNotices.h"
#include "sms/SmsQueue.h"
#include "sms/SmsSettings.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kovrel::sms {

// The three switches each caller fixes.
struct SmsSwitches {
    bool countryPrefix = false;
    bool contactSuffix = false;
    bool confirm = false; // "SMS sent successfully." or "SMS failed." once the answer came
};

// Which query the caller speaks: the push query always, or the one of the gateway kind setting.
enum class SmsQuery { Push, GatewayKind };

// The one sender of every SMS: one GET to the gateway with the number and the text in its query, handed
// to the program's queue (SmsQueue). A message counts only when the gateway accepts it: a 2xx status with
// a non-empty answer that holds the success text when one is set. Then the queue's sent count goes up by
// one and MasterMaster.CreditsUsed takes it. The request address carries the account's password: it is never
// logged, shown or put in a message.
class SmsSender {
public:
    // Reads the settings now; a run keeps one sender for all its messages.
    explicit SmsSender(Database& db);
    SmsSender(Database& db, SmsSettings settings);

    // Queued, or NotSent when there is nothing to ask (then the confirming notice tells "SMS failed." at
    // once). The answer's notice and done follow the answer; the notice only while its screen stands.
    SmsOutcome send(const QString& mobile, const QString& message, const SmsSwitches& switches,
                    SmsQuery query = SmsQuery::Push, const SmsNotices& notices = {}, SmsQueue::Done done = {},
                    std::shared_ptr<SmsBatch> batch = {});

    const SmsSettings& settings() const { return m_settings; }

private:
    Database& m_db;
    SmsSettings m_settings;
};

// Whether a gateway answer is an acceptance under the settings.
bool isAccepted(int status, const QByteArray& body, const QString& successText);

// The route balance of a balance answer, wherever the key stands; none without a number behind it.
std::optional<double> routeBalanceOf(const QByteArray& answer);
// The balance shown: the route balance plus 25000, in plain decimal.
QString balanceText(double routeBalance);

// Asks the SMS service for the balance: "Your SMS balance is = " and the figure, or "SMS balance not
// available.", for the caller to show.
QString SmsBalanceText();

inline constexpr const char* kSentMessage = "SMS sent successfully.";
inline constexpr const char* kFailedMessage = "SMS failed.";
inline constexpr const char* kBalancePrefix = "Your SMS balance is = ";
inline constexpr const char* kBalanceMissing = "SMS balance not available.";
// Asked once by a run over members when the gateway let one of its messages time out.
inline constexpr const char* kGoOnWithoutSms = "The SMS gateway does not answer. Go on without SMS?";

} // namespace kovrel::sms
