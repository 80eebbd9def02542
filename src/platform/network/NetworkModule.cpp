// HTTP GET over Qt Network, loaded by the program with the first request.

#include "platform/net/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace kovrel::net {

namespace {

// One GET with its time limit; `ended` runs once with the reply, possibly inside the network layer's
// signals. Deleting it aborts the request and silences it.
class Exchange final : public PendingGet {
public:
    Exchange(const QUrl& url, int timeoutMs, std::function<void(const HttpReply&)> ended) : m_ended(std::move(ended))
    {
        QNetworkRequest request(url);
        // A redirect could take the query (and the account in it) to another host or to plain http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        m_reply = m_manager.get(request);
        // Qt keeps no more of the answer than we read.
        m_reply->setReadBufferSize(kAnswerCap);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, m_context.get(), [this] {
            m_timedOut = true;
            m_reply->abort();
        });
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_context.get(), [this] { take(); });
        QObject::connect(m_reply, &QNetworkReply::finished, m_context.get(), [this] { end(); });
        m_timer.start(qMax(1, timeoutMs));
    }

    ~Exchange() override
    {
        m_context.reset();
        m_timer.stop();
        if (!m_reply->isFinished())
            m_reply->abort();
        delete m_reply;
    }

    void deliverTo(GetDone done)
    {
        m_ended = [this, done = std::move(done)](const HttpReply& r) { deliver(done, [r] { return r; }); };
    }

private:
    void take()
    {
        m_body += m_reply->read(kAnswerCap - m_body.size());
        if (m_body.size() >= kAnswerCap && m_reply->bytesAvailable() > 0 && !m_cut) {
            // The rest is never read: the peer is dropped here.
            m_cut = true;
            m_reply->abort();
        }
    }

    void end()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        HttpReply r;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = m_reply->error();
        if (m_cut) {
            r.outcome = HttpReply::Outcome::Answered;
            r.status = status.toInt();
            r.body = m_body;
            r.cut = true;
        } else if (m_timedOut) {
            r.outcome = HttpReply::Outcome::TimedOut;
        } else if (status.isValid() && error != QNetworkReply::OperationCanceledError &&
                   (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied)) {
            // An HTTP status came (errors from 201 on are the peer's answers: 4xx and 5xx).
            take();
            r.outcome = HttpReply::Outcome::Answered;
            r.status = status.toInt();
            r.body = m_body;
            r.cut = m_cut;
        } else {
            r.outcome = HttpReply::Outcome::Failed;
        }
        m_body.clear();
        if (m_ended)
            m_ended(r);
    }

    // One manager per request, gone with it: nothing of the network layer outlives the request.
    QNetworkAccessManager m_manager;
    QNetworkReply* m_reply = nullptr;
    QTimer m_timer;
    // The receiver of every connection above; dropped first, so nothing runs while this is torn down.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    std::function<void(const HttpReply&)> m_ended;
    QByteArray m_body;
    bool m_timedOut = false;
    bool m_cut = false;
    bool m_finished = false;
};

// The caller has already refused every address that is not http or https.
class QtNetworkTransport final : public HttpTransport {
public:
    HttpReply get(const QUrl& url, int timeoutMs) override
    {
        HttpReply r;
        QEventLoop loop;
        bool done = false;
        Exchange exchange(url, timeoutMs, [&](const HttpReply& reply) {
            r = reply;
            done = true;
            loop.quit();
        });
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return r;
    }

    std::unique_ptr<PendingGet> start(const QUrl& url, int timeoutMs, GetDone done) override
    {
        auto exchange = std::make_unique<Exchange>(url, timeoutMs, nullptr);
        exchange->deliverTo(std::move(done));
        return exchange;
    }
};

} // namespace

} // namespace kovrel::net

extern "C" Q_DECL_EXPORT kovrel::net::HttpTransport* kovrel_network_transport()
{
    static kovrel::net::QtNetworkTransport network;
    return &network;
}
