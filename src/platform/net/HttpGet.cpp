#include "platform/net/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace kovrel::net {

namespace {
HttpTransport* g_transport = nullptr;
} // namespace

HttpReply NetworkTransport::get(const QUrl& url, int timeoutMs)
{
    HttpReply r;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        r.outcome = HttpReply::Outcome::Refused;
        return r;
    }
    // One manager per request, gone with it: nothing of the network layer outlives the call.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // A redirect could take the query (and the account in it) to another host or to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        timer.start(qMax(1, timeoutMs));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut) {
        r.outcome = HttpReply::Outcome::TimedOut;
    } else if (status.isValid() && reply->error() != QNetworkReply::OperationCanceledError &&
               (reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied)) {
        // An HTTP status came (errors from 201 on are the peer's answers: 4xx and 5xx).
        r.outcome = HttpReply::Outcome::Answered;
        r.status = status.toInt();
        r.body = reply->readAll();
    } else {
        r.outcome = HttpReply::Outcome::Failed;
    }
    delete reply;
    return r;
}

HttpTransport& transport()
{
    static NetworkTransport network;
    return g_transport ? *g_transport : network;
}

void setTransport(HttpTransport* t)
{
    g_transport = t;
}

QByteArray queryComponent(const QString& value)
{
    return value.toUtf8().toPercentEncoding();
}

QUrl addressWithQuery(const QString& base, const QString& path, const QList<QPair<QString, QString>>& pairs)
{
    QString b = base.trimmed();
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    QByteArray text = b.toUtf8() + path.toUtf8();
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        text += i == 0 ? '?' : '&';
        text += pairs[i].first.toUtf8() + '=' + queryComponent(pairs[i].second);
    }
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

} // namespace kovrel::net
