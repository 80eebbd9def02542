// HTTP GET over Qt Network, loaded by the program with the first request.

#include "platform/net/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace kovrel::net {

namespace {

// The caller has already refused every address that is not http or https.
class QtNetworkTransport final : public HttpTransport {
public:
    HttpReply get(const QUrl& url, int timeoutMs) override
    {
        HttpReply r;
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
};

} // namespace

} // namespace kovrel::net

extern "C" Q_DECL_EXPORT kovrel::net::HttpTransport* kovrel_network_transport()
{
    static kovrel::net::QtNetworkTransport network;
    return &network;
}
