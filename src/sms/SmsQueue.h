#pragma once

#include "platform/db/Database.h"
#include "platform/net/HttpGet.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace kovrel::sms {

enum class SmsOutcome {
    Accepted,    // the gateway took it: counted
    NotAccepted, // asked, but refused, empty, failed or timed out: not counted
    NotSent,     // no number, or no gateway address or account: nothing asked
    Queued,      // handed to the queue: the answer comes later
};

// The messages of one run (the bulk run, Refund To All). At the first time-out of one of them the queue
// holds the run's others and asks goOnWithoutSms (once, and only while something of the run is left);
// yes drops the rest, and every message the run hands on later, then afterDrop runs; no sends on.
struct SmsBatch {
    std::function<bool()> goOnWithoutSms; // the screen's question; none reads no
    std::function<void()> afterDrop;
    bool handingOn = false; // the run is still handing on messages
    bool timedOut = false;  // the gateway let one of the run's messages time out
    bool asking = false;    // the question is out: the run's messages wait
    bool dropped = false;   // the run goes on without SMS: what is still queued of it is not sent
    int droppedCount = 0;   // the messages not sent for that
};

// Every SMS leaves through this queue, one request at a time, while the program goes on; no save and no
// run waits for the gateway. A single message (a pouring's, a voucher's, a feed bill's) goes ahead of the
// runs' messages still queued; otherwise they go in the order queued. When a message's answer comes, an accepted one is
// counted (sentCount(), and MasterMaster.CreditsUsed in a small transaction of its own), then the
// caller's done runs. A message that is dropped, or still unanswered when the program ends, does not count.
class SmsQueue : public QObject {
public:
    using Done = std::function<void(SmsOutcome)>;

    explicit SmsQueue(QObject* parent = nullptr);
    ~SmsQueue() override;

    void push(Database& db, const QUrl& address, int timeoutMs, const QString& successText, Done done = {},
              std::shared_ptr<SmsBatch> batch = {});
    // Messages queued or under way.
    int waiting() const { return int(m_items.size()); }
    bool idle() const { return m_items.isEmpty(); }
    // The messages of the batch still queued or under way.
    int waiting(const SmsBatch& batch) const;
    // The run goes on without SMS: its messages not yet under way are dropped (no done runs for them),
    // and so are any it queues later; each counts in droppedCount. The one under way ends with its answer.
    void drop(SmsBatch& batch);
    // Drops every message; none of them counts and no done runs.
    void clear();
    // The messages accepted since the program started.
    qint64 sentCount() const { return m_sent; }
    void resetSentCount() { m_sent = 0; }

private:
    struct Item {
        Database* db;
        QUrl address;
        int timeoutMs;
        QString successText;
        Done done;
        std::shared_ptr<SmsBatch> batch;
    };
    void next();
    void askAboutTimeOut(const std::shared_ptr<SmsBatch>& batch);
    void answered(const net::HttpReply& reply);
    void writeCount();

    QList<Item> m_items; // the first is under way while m_current is set
    std::unique_ptr<net::PendingGet> m_current;
    Database* m_countDb = nullptr; // where the count still has to be written
    qint64 m_sent = 0;
};

// The program's queue, made with the first message and gone with the application object.
SmsQueue& smsQueue();

} // namespace kovrel::sms
