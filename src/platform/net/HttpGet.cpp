/*
 * Puts a URL check and a late-loaded network module behind one transport object. NetworkTransport
 * checks each address first, then passes the request to the module's transport, so a refused
 * address never causes the module to load. Callers reach it through transport(), which prefers the
 * replacement held in g_transport.
 */
#include "platform/net/HttpGet.h"

#include "platform/files/LateModule.h"

namespace kovrel::net {

namespace {

HttpTransport* g_transport = nullptr;

bool sendable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The network library is loaded with the first request; without it nothing can be asked.
HttpTransport* network()
{
    return lateModuleInstance<HttpTransport>("kovrel_network", "kovrel_network_transport");
}

HttpReply withOutcome(HttpReply::Outcome outcome)
{
    HttpReply r;
    r.outcome = outcome;
    return r;
}

} // namespace

HttpReply NetworkTransport::get(const QUrl& url, int timeoutMs)
{
    if (!sendable(url))
        return withOutcome(HttpReply::Outcome::Refused);
    HttpTransport* n = network();
    return n ? n->get(url, timeoutMs) : withOutcome(HttpReply::Outcome::Failed);
}

std::unique_ptr<PendingGet> NetworkTransport::start(const QUrl& url, int timeoutMs, GetDone done)
{
    // Even a refusal goes through the event loop, so done never runs before the caller holds the
    // returned request.
    if (!sendable(url))
        return std::make_unique<DeferredGet>(std::move(done), [] { return withOutcome(HttpReply::Outcome::Refused); });
    HttpTransport* n = network();
    if (!n)
        return std::make_unique<DeferredGet>(std::move(done), [] { return withOutcome(HttpReply::Outcome::Failed); });
    return n->start(url, timeoutMs, std::move(done));
}

HttpTransport& transport()
{
    static NetworkTransport network;
    return g_transport ? *g_transport : network;
}

void setTransport(HttpTransport* t)
{
    // Only the pointer is kept: the replacement must outlive its use here.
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
    // Strict parsing turns malformed text into an invalid address, which sendable() then refuses.
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

} // namespace kovrel::net
