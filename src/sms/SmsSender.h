#pragma once

#include "platform/db/Database.h"
#include "sms/SmsSettings.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <optional>

namespace kovrel::sms {

enum class SmsOutcome {
    Accepted,    // the gateway took it: counted
    NotAccepted, // asked, but refused, empty, failed or timed out: not counted
    NotSent,     // no number, or no gateway address or account: nothing asked
};

// The three switches each caller fixes.
struct SmsSwitches {
    bool countryPrefix = false;
    bool contactSuffix = false;
    bool confirm = false; // "SMS sent successfully." or "SMS failed." after the request
};

// Which query the caller speaks: the push query always, or the one of the gateway kind setting.
enum class SmsQuery { Push, GatewayKind };

// The one sender of every SMS: one GET to the gateway with the number and the text in its query.
// A message counts only when the gateway accepts it: a 2xx status with a non-empty answer that holds the
// success text when one is set. Then gSmsSentCount goes up by one and MasterMaster.CreditsUsed takes it.
// The request address carries the account's password: it is never logged, shown or put in a message.
class SmsSender {
public:
    // Reads the settings now; a run keeps one sender for all its messages.
    explicit SmsSender(Database& db);
    SmsSender(Database& db, SmsSettings settings);

    SmsOutcome send(const QString& mobile, const QString& message, const SmsSwitches& switches,
                    SmsQuery query = SmsQuery::Push, QWidget* parent = nullptr);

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

// Asks the SMS service for the balance and shows "Your SMS balance is = " and the figure, or
// "SMS balance not available.".
void ShowSmsBalance(QWidget* parent = nullptr);

inline constexpr const char* kSentMessage = "SMS sent successfully.";
inline constexpr const char* kFailedMessage = "SMS failed.";
inline constexpr const char* kBalancePrefix = "Your SMS balance is = ";
inline constexpr const char* kBalanceMissing = "SMS balance not available.";

} // namespace kovrel::sms
