#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace kovrel::net {

// No gateway answer is read past this: a peer that streams without end cannot fill the memory.
inline constexpr qint64 kAnswerCap = 64 * 1024;

// What one GET gave. The network's own error text is never kept: for HTTP errors it repeats the whole
// address, query and all, and the query may carry an account's password.
struct HttpReply {
    enum class Outcome {
        Answered, // the peer answered with a status (any status)
        Failed,   // no answer: refused, unreachable, a TLS certificate that does not check out, ...
        TimedOut, // no complete answer within the time limit
        Refused,  // the address was not one we send to (not http or https); nothing was asked
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;
    QByteArray body;  // at most kAnswerCap bytes
    bool cut = false; // the answer went on past the cap; body is its beginning

    bool answered() const { return outcome == Outcome::Answered; }
    // Answered with a 2xx status.
    bool succeeded() const { return answered() && status >= 200 && status < 300; }
};

using GetDone = std::function<void(const HttpReply&)>;

// A GET under way. Deleting it cancels the request: its done never runs after that.
class PendingGet {
public:
    PendingGet() = default;
    PendingGet(const PendingGet&) = delete;
    PendingGet& operator=(const PendingGet&) = delete;
    virtual ~PendingGet() { *m_alive = false; }

protected:
    // Runs done with the reply from the event loop, unless this request is gone by then: never inside
    // the network layer's own signals, so done may delete the request.
    void deliver(GetDone done, std::function<HttpReply()> reply) const
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [alive = m_alive, done = std::move(done), reply = std::move(reply)] {
                if (*alive)
                    done(reply());
            },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A request answered from the event loop by a function.
class DeferredGet final : public PendingGet {
public:
    DeferredGet(GetDone done, std::function<HttpReply()> reply) { deliver(std::move(done), std::move(reply)); }
};

// The way a caller reaches the network; tests and benchmarks put their own in its place.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Waits for the answer.
    virtual HttpReply get(const QUrl& url, int timeoutMs) = 0;
    // Returns at once; done runs later from the event loop of this thread with the reply. By default the
    // blocking get() runs then, which suits a transport that answers at once.
    // (Defined here: the network module implements this interface without linking this library.)
    virtual std::unique_ptr<PendingGet> start(const QUrl& url, int timeoutMs, GetDone done)
    {
        return std::make_unique<DeferredGet>(std::move(done), [this, url, timeoutMs] { return get(url, timeoutMs); });
    }
};

// GET over Qt Network, in a module loaded with the first request (Failed without it). The blocking get
// waits in a local event loop that leaves user input queued (keys typed meanwhile are handled after it
// returns); start() waits for nothing. https addresses are verified as Qt does by default, never with
// errors ignored. Only http and https addresses are asked. The answer is read up to kAnswerCap.
class NetworkTransport : public HttpTransport {
public:
    HttpReply get(const QUrl& url, int timeoutMs) override;
    std::unique_ptr<PendingGet> start(const QUrl& url, int timeoutMs, GetDone done) override;
};

// The transport in use: the network, unless one was put in its place. setTransport(nullptr) goes back.
HttpTransport& transport();
void setTransport(HttpTransport* t);

// A value percent-encoded from UTF-8 as one query component: everything but letters, digits and
// "-._~" is encoded, so a blank gives %20, "+" %2B, "&" %26 and "=" %3D.
QByteArray queryComponent(const QString& value);

// base + path + "?" + key=value pairs joined by "&", every value a query component. Trailing slashes
// of base are dropped, since base is a scheme and host without a path.
QUrl addressWithQuery(const QString& base, const QString& path, const QList<QPair<QString, QString>>& pairs);

} // namespace kovrel::net
