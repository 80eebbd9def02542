#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace kovrel::net {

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
    QByteArray body;

    bool answered() const { return outcome == Outcome::Answered; }
    // Answered with a 2xx status.
    bool succeeded() const { return answered() && status >= 200 && status < 300; }
};

// The way a caller reaches the network; tests and benchmarks put their own in its place.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpReply get(const QUrl& url, int timeoutMs) = 0;
};

// A blocking GET over Qt Network, in a module loaded with the first request (Failed without it). It
// waits in a local event loop that leaves user input queued (keys typed meanwhile are handled after it
// returns). https addresses are verified as Qt does by default, never with errors ignored. Only http
// and https addresses are asked.
class NetworkTransport : public HttpTransport {
public:
    HttpReply get(const QUrl& url, int timeoutMs) override;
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
