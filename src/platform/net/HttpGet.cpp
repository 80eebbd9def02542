#include "platform/net/HttpGet.h"

#include "platform/files/LateModule.h"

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
    // The network library is loaded with the first request; without it nothing can be asked.
    HttpTransport* network = lateModuleInstance<HttpTransport>("kovrel_network", "kovrel_network_transport");
    if (!network)
        return r;
    return network->get(url, timeoutMs);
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
