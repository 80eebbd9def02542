#include "sms/SmsSender.h"

#include "core/Numbers.h"
#include "platform/net/HttpGet.h"

#include <QRegularExpression>
#include <cmath>

namespace kovrel::sms {

namespace {

using Pairs = QList<QPair<QString, QString>>;

const QString kPushPath = QStringLiteral("/vendorsms/pushsms.aspx");
const QString kBulkPath = QStringLiteral("/bulksms/bulksms");
const QString kBalancePath = QStringLiteral("/rest/services/sendSMS/getClientRouteBalance");

} // namespace

SmsSender::SmsSender(Database& db) : SmsSender(db, readSmsSettings()) {}

SmsSender::SmsSender(Database& db, SmsSettings settings) : m_db(db), m_settings(std::move(settings)) {}

bool isAccepted(int status, const QByteArray& body, const QString& successText)
{
    if (status < 200 || status > 299 || body.isEmpty())
        return false;
    return successText.isEmpty() || QString::fromUtf8(body).contains(successText);
}

SmsOutcome SmsSender::send(const QString& mobile, const QString& message, const SmsSwitches& switches, SmsQuery query,
                           const SmsNotices& notices, SmsQueue::Done done, std::shared_ptr<SmsBatch> batch)
{
    const SmsSettings& s = m_settings;
    if (mobile.isEmpty() || s.gatewayUrl.trimmed().isEmpty() || s.user.isEmpty()) {
        if (switches.confirm)
            notices.tell(QString::fromLatin1(kFailedMessage));
        return SmsOutcome::NotSent;
    }
    QString text = message;
    if (switches.contactSuffix)
        text += s.contactSuffix;
    const bool bulk = query == SmsQuery::GatewayKind && s.isBulkGateway();
    QUrl address;
    if (bulk) {
        address = net::addressWithQuery(s.gatewayUrl, kBulkPath,
                                        Pairs{{QStringLiteral("username"), s.user},
                                              {QStringLiteral("password"), s.password},
                                              {QStringLiteral("type"), QStringLiteral("0")},
                                              {QStringLiteral("dlr"), QStringLiteral("1")},
                                              {QStringLiteral("destination"), mobile},
                                              {QStringLiteral("source"), s.senderId},
                                              {QStringLiteral("message"), text}});
    } else {
        const QString msisdn = (switches.countryPrefix ? s.countryPrefix : QString()) + mobile;
        address = net::addressWithQuery(s.gatewayUrl, kPushPath,
                                        Pairs{{QStringLiteral("user"), s.user},
                                              {QStringLiteral("password"), s.password},
                                              {QStringLiteral("msisdn"), msisdn},
                                              {QStringLiteral("sid"), s.senderId},
                                              {QStringLiteral("msg"), text},
                                              {QStringLiteral("fl"), QStringLiteral("0")},
                                              {QStringLiteral("gwid"), QStringLiteral("2")}});
    }
    // The screen that asked may be closed by the time the answer comes; its notice goes with it.
    const bool confirm = switches.confirm;
    smsQueue().push(
        m_db, address, s.timeoutMs(), s.successText,
        [notices, confirm, done = std::move(done)](SmsOutcome outcome) {
            if (confirm && notices.stillStanding())
                notices.tell(QString::fromLatin1(outcome == SmsOutcome::Accepted ? kSentMessage : kFailedMessage));
            if (done)
                done(outcome);
        },
        std::move(batch));
    return SmsOutcome::Queued;
}

std::optional<double> routeBalanceOf(const QByteArray& answer)
{
    // The key, its quotes, a colon (or "="), and the number, quoted or not.
    static const QRegularExpression pattern(
        QStringLiteral(R"(routeBalance["']?\s*[:=]\s*["']?\s*([-+]?(?:\d+(?:\.\d*)?|\.\d+)))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(answer));
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString balanceText(double routeBalance)
{
    return QString::fromLatin1(kBalancePrefix) + numbers::plainText(routeBalance + 25000);
}

QString SmsBalanceText()
{
    const SmsSettings s = readSmsSettings();
    std::optional<double> balance;
    if (!s.balanceUrl.trimmed().isEmpty() && !s.authKey.isEmpty()) {
        const QUrl address =
            net::addressWithQuery(s.balanceUrl, kBalancePath, Pairs{{QStringLiteral("AUTH_KEY"), s.authKey}});
        const net::HttpReply reply = net::transport().get(address, s.timeoutMs());
        if (reply.succeeded())
            balance = routeBalanceOf(reply.body);
    }
    return balance ? balanceText(*balance) : QString::fromLatin1(kBalanceMissing);
}

} // namespace kovrel::sms
